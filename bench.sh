#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The br-ROVKA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and the benchmarks in Release, runs the glass engine's benchmarks (costs per
# frame and landing), then measures the whole game process under Xvfb and prints one table:
# start-up, peak memory, CPU per wall second on the title screen, in play and minimised, frame
# times at two window sizes and the frame rate of a normal run.
#   ./bench.sh                 everything
#   ./bench.sh --process-only  only the whole-process table
#   ./bench.sh --engine-only [Google Benchmark options]
#   ./bench.sh --startup-only [RUNS]  only the start-up rows, the median of RUNS runs (5)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$here/build/release"
mode=all
runs=5
case "${1:-}" in
  --process-only) mode=process; shift ;;
  --engine-only) mode=engine; shift ;;
  --startup-only) mode=startup; runs="${2:-5}"; shift $(( $# > 1 ? 2 : 1 )) ;;
esac
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBROVKA_TESTS=OFF -DBROVKA_BENCH=ON > /dev/null
cmake --build "$build" --target brovka brovka_bench -j8 > /dev/null

if [ "$mode" = all ] || [ "$mode" = engine ]; then "$build/brovka_bench" "$@"; fi
if [ "$mode" = engine ]; then exit 0; fi

if [ -z "${BROVKA_BENCH_INNER:-}" ]; then
  # One X server for every run below.
  export BROVKA_BENCH_INNER=1
  if [ "$mode" = startup ]; then exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --startup-only "$runs"; fi
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --process-only
fi

game="$build/brovka"
work="$(mktemp -d /tmp/brovka-bench-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export ALSOFT_DRIVERS=null
ticks="$(getconf CLK_TCK)"

# The title screen's first variant button at 800 x 600 starts a game; then the figure is moved,
# turned and dropped again and again so that the glass fills, collects and settles.
play_script() {  # $1 first frame of play input, $2 last frame
  echo "5 move 179 483"; echo "10 button left down"; echo "12 button left up"
  local f="$1" keys=(VK_LEFT VK_UP VK_RIGHT VK_RIGHT VK_UP VK_LEFT VK_DOWN)
  local i=0
  while [ "$f" -lt "$2" ]; do
    local k="${keys[$((i % ${#keys[@]}))]}"
    if [ "$k" = VK_DOWN ]; then echo "$f key down $k"; echo "$((f + 40)) key up $k"; f=$((f + 60))
    else echo "$f key down $k"; echo "$((f + 2)) key up $k"; f=$((f + 15)); fi
    i=$((i + 1))
  done
}

# CPU seconds of process $1 (all its threads) per wall second between $2 and $3 seconds after now.
cpu_per_second() {
  local pid="$1" from="$2" to="$3"
  sleep "$from"
  local a t0 b t1
  a=$(awk '{print $14 + $15}' "/proc/$pid/stat"); t0=$(date +%s.%N)
  sleep "$(echo "$to - $from" | bc)"
  b=$(awk '{print $14 + $15}' "/proc/$pid/stat"); t1=$(date +%s.%N)
  echo "scale=3; ($b - $a) / $ticks / ($t1 - $t0)" | bc
}

wsize() {  # $1 width, $2 height: the game opens at this size without asking
  printf 'window size\n1\n%s %s\n800 600\n' "$1" "$2" > wsize.txt
}

value() {  # a figure from --stats output: $1 file, $2 line start, $3 word after which the number stands
  awk -v s="$2" -v w="$3" 'index($0, s) == 1 { for (i = 1; i < NF; i++) if ($i == w) { print $(i + 1); exit } }' "$1"
}

# 1. Start-up: --stats times the first presented frame from the start of main; the whole process
# (exec, libraries, X connection) is timed by a run that quits after its first frame.
wsize 800 600
startups=()
wholes=()
: > steps.txt
for _ in $(seq "$runs"); do
  echo "1 quit" > quit.txt
  t0=$(date +%s%N)
  "$game" --script quit.txt --stats > stats.txt 2>&1
  t1=$(date +%s%N)
  startups+=("$(value stats.txt "first frame" frame)")
  wholes+=("$(( (t1 - t0) / 1000000 ))")
  grep '^start-up steps' stats.txt >> steps.txt || true
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
startup="$(median "${startups[@]}")"
# The median of each start-up step over the runs ("name ms name ms ..." after the colon).
steps=""
for name in $(head -n 1 steps.txt | cut -d: -f2 | awk '{ for (i = 1; i < NF; i += 2) print $i }'); do
  m="$(median $(awk -v n="$name" -F': ' '{ k = split($2, f, " "); for (i = 1; i < k; i += 2) if (f[i] == n) print f[i + 1] }' steps.txt))"
  steps="$steps $name $m"
done
whole="$(median "${wholes[@]}")"

row() { printf '%-46s %12s   %s\n' "$1" "$2" "$3"; }
if [ "$mode" = startup ]; then
  echo
  echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), median of $runs runs"
  row "start-up to first frame (--stats), ms" "$startup" "< 150"
  row "whole process, exec to exit after frame 1, ms" "$whole" "-"
  echo "  start-up steps, median ms: $steps"
  echo "  each run, ms: ${startups[*]}"
  exit 0
fi

# 2. Title screen and play in a normal run (real clock, the 10 ms sleep): CPU per wall second
# sampled from /proc while the screen runs, the frame rate from --stats, peak RSS from time(1).
echo "1200 quit" > title.txt
start=$(date +%s.%N)
/usr/bin/time -f "%M" -o title-rss.txt "$game" --script title.txt --stats > title-stats.txt 2>&1 &
timer=$!
sleep 0.3
title_cpu="$(cpu_per_second "$(pgrep -P "$timer")" 2 8)"
wait
end=$(date +%s.%N)
title_fps="$(echo "scale=1; 1200 / ($end - $start - $(value title-stats.txt "first frame" frame) / 1000)" | bc)"
# The design's pace: a 10 ms sleep on top of each frame and its swap, so the rate the sleep allows
# is 1000 / (10 + frame and swap); the run must come within 10 % of it.
allowed() { echo "scale=1; 1000 / (10 + $(value "$1" "frame and swap" mean))" | bc; }
title_allowed="$(allowed title-stats.txt)"
play_script 60 1500 > play.txt
echo "1500 quit" >> play.txt
start=$(date +%s.%N)
/usr/bin/time -f "%M" -o play-rss.txt "$game" --script play.txt --stats > play-stats.txt 2>&1 &
timer=$!
sleep 0.3
play_cpu="$(cpu_per_second "$(pgrep -P "$timer")" 3 10)"
wait
end=$(date +%s.%N)
frames="$(awk '$1 == "frames" { print $2 }' play-stats.txt)"
first="$(value play-stats.txt "first frame" frame)"
fps="$(echo "scale=1; $frames / ($end - $start - $first / 1000)" | bc)"
play_allowed="$(allowed play-stats.txt)"
rss_kb="$(sort -n title-rss.txt play-rss.txt | tail -n 1)"
rss="$(echo "scale=1; $rss_kb / 1024" | bc)"

# 3. Minimised: the window is minimised at frame 60 and the game naps; CPU and wake-ups counted.
printf '60 minimise\n80 quit\n' > min.txt
start=$(date +%s.%N)
"$game" --script min.txt --stats > min-stats.txt 2>&1 &
pid=$!
sleep 0.3
min_cpu="$(cpu_per_second "$pid" 2 8)"
wait
end=$(date +%s.%N)
# The 20 naps are what is left of the run after its start-up and 60 title frames.
nap_ms="$(echo "scale=0; (($end - $start) * 1000 - $(value min-stats.txt "first frame" frame) - 60000 / $title_fps) / 20" | bc)"

# The campaign screen: the first hero card, the warm-up glass lost with Down held and left with
# Enter; then an item picked (it blinks), the pointer put aside and rounds played with the keys at
# a player's pace, each result fading in. $1 width, $2 height; $3 the frame of the last round's end.
campaign_script() {
  local w="$1" h="$2"
  echo "10 move $(( 219 * w / 1000 )) $(( h - 565 * h / 1000 ))"; echo "12 button left down"; echo "14 button left up"
  echo "50 key down VK_DOWN"; echo "2600 key up VK_DOWN"; echo "2650 key down VK_RETURN"; echo "2652 key up VK_RETURN"
  echo "2750 move $(( 640 * w / 1000 )) $(( h - 435 * h / 1000 ))"; echo "2751 button left down"
  echo "2752 button left up"; echo "2800 move $(( w - 10 )) $(( h - 10 ))"; echo "2820 key down VK_UP"; echo "2822 key up VK_UP"
  local f=2900
  while [ "$f" -lt "$3" ]; do echo "$f key down VK_RETURN"; echo "$((f + 2)) key up VK_RETURN"; f=$((f + 150)); done
  echo "$f quit"
}

# 4. Frame times without the sleep and the swap (--stats p99), exact frames (--frame-ms).
frame_p99() {  # $1 width, $2 height, $3 screen (campaign = the title screen, glass = play)
  wsize "$1" "$2"
  local x=$(( 179 * $1 / 800 )) y=$(( 483 * $2 / 600 ))
  if [ "$3" = campaign ]; then echo "800 quit" > frames.txt
  else
    # The title screen scales with the window: the first variant button keeps its place.
    { play_script 60 1500 | sed "1s/.*/5 move $x $y/"; echo "1500 quit"; } > frames.txt
  fi
  "$game" --frame-ms 10 --script frames.txt --stats > frames-stats.txt 2>&1
  value frames-stats.txt "$3 frames" p99
}
title_p99="$(frame_p99 800 600 campaign)"
play_p99="$(frame_p99 800 600 glass)"
title_p99_big="$(frame_p99 1920 1080 campaign)"
play_p99_big="$(frame_p99 1920 1080 glass)"
mb() { echo "scale=1; $1 / 1024" | bc; }
rss_big="$(mb "$(awk '/^peak RSS/ { print $3 }' frames-stats.txt)")"
campaign_p99() {  # $1 width, $2 height: the campaign frames (the title's first frames among them)
  wsize "$1" "$2"
  campaign_script "$1" "$2" 6500 > frames.txt
  "$game" --frame-ms 10 --script frames.txt --stats > frames-stats.txt 2>&1
  value frames-stats.txt "campaign frames" p99
}
campaign_p99_small="$(campaign_p99 800 600)"
campaign_p99_big="$(campaign_p99 1920 1080)"
# CPU per wall second on the campaign screen in a normal run (real clock, the 10 ms sleep): the
# warm-up glass fills in some 25 s of play, so the sample is taken from 40 s to 46 s, in the rounds.
wsize 800 600
campaign_script 800 600 6000 > campaign-cpu.txt
"$game" --script campaign-cpu.txt > /dev/null 2>&1 &
pid=$!
campaign_cpu="$(cpu_per_second "$pid" 40 46)"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

echo
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
row "figure (release build, Xvfb, llvmpipe)" "measured" "target"
row "start-up to first frame (--stats), ms" "$startup" "< 150"
row "whole process, exec to exit after frame 1, ms" "$whole" "-"
echo "  start-up steps, median ms: $steps"
row "peak RSS, MB" "$rss" "< 100"
row "  title run / play run, MB" "$(mb "$(cat title-rss.txt)") / $(mb "$(cat play-rss.txt)")" "-"
row "  play at 1920x1080 (--frame-ms run), MB" "$rss_big" "-"
row "CPU s per wall s, title screen" "$title_cpu" "< 0.5"
row "CPU s per wall s, in play" "$play_cpu" "< 0.6"
row "CPU s per wall s, minimised" "$min_cpu" "~ 0"
row "minimised: ms per wake-up" "$nap_ms" "500"
row "frame rate on the title screen, normal run, fps" "$title_fps" ">= 90% of $title_allowed (10 ms + frame + swap)"
row "frame rate in play, normal run, fps" "$fps" ">= 90% of $play_allowed (10 ms + frame + swap)"
row "play frames put back / part drawn / drawn" "$(awk '/^still picture/ { print $3 " / " $9 " / " $7 }' play-stats.txt)" "-"
row "frame p99 title screen 800x600, ms" "$title_p99" "< 3"
row "frame p99 in play 800x600, ms" "$play_p99" "< 4"
row "frame p99 title screen 1920x1080, ms" "$title_p99_big" "< 8"
row "frame p99 in play 1920x1080, ms" "$play_p99_big" "< 8"
row "frame p99 campaign screen 800x600, ms" "$campaign_p99_small" "< 3"
row "frame p99 campaign screen 1920x1080, ms" "$campaign_p99_big" "< 6"
row "CPU s per wall s, campaign screen" "$campaign_cpu" "<= title screen"
