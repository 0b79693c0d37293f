#!/usr/bin/env bash
# Runs one libFuzzer target for a while: ./fuzz.sh TARGET SECONDS (TARGET is a file name of fuzz/
# without .cpp: tga, lists, texture_list, fonts, soundlist, wav, top20_load, script, script_file,
# files, prefetch). Built with clang
# in build/fuzz; the corpus found so far stays in build/fuzz/corpus/TARGET and grows run by run,
# and a crash leaves its input in build/fuzz/crashes/. Fails on any crash, leak or sanitizer report.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
target="${1:-}"
seconds="${2:-60}"
if [ -z "$target" ] || [ ! -f "$here/fuzz/$target.cpp" ]; then
  echo "usage: $0 TARGET SECONDS; targets: $(cd "$here/fuzz" && ls -- *.cpp | sed 's/\.cpp$//' | tr '\n' ' ')" >&2
  exit 2
fi
"$here/tools/ensure-packages.sh" clang libclang-rt-14-dev cmake ninja-build pkg-config libsdl2-dev libgl-dev \
  libglu1-mesa-dev libgl1-mesa-dri libopenal-dev libopenal1 libfreetype-dev fonts-dejavu-core libpng-dev xvfb xauth

build="$here/build/fuzz"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBROVKA_FUZZ=ON -DBROVKA_SANITIZE=ON -DBROVKA_TESTS=OFF -DBROVKA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build "$build" --parallel "${FUZZ_JOBS:-$(nproc)}" --target "fuzz_$target" assets >/dev/null

# Seeds: the hand-made cases of fuzz/corpus/TARGET and the matching files of the generated res/.
res="$build/res"
seeds="$build/seeds/$target"
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus/$target" "$build/crashes"
if [ -d "$here/fuzz/corpus/$target" ]; then cp "$here/fuzz/corpus/$target"/* "$seeds/"; fi
prefixed() {  # prefixed BYTE FILE NAME: the file behind a selector byte
  { printf "\\x$1"; head -c 4000 "$2"; } >"$seeds/$3"
}
case "$target" in
  tga) find "$res" -name '*.tga' -size -6k | sort | head -n 24 | while read -r f; do cp "$f" "$seeds/"; done ;;
  lists)
    prefixed 00 "$res/base/sig.txt" sig
    prefixed 01 "$res/base/hand1.txt" hand1
    prefixed 02 "$res/base/msgbase.txt" msgbase
    printf '\x03size\n1\n1024 768\n800 600\n' >"$seeds/wsize" ;;
  soundlist) cp "$res/base/zvu_start.txt" "$seeds/" ;;
  wav) for f in "$res"/snd/*.wav; do head -c 2000 "$f" >"$seeds/$(basename "$f")"; done ;;
  texture_list) head -c 4000 "$res/base/pix_start.txt" >"$seeds/pix_start" ;;
  prefetch)
    head -c 4000 "$res/base/pix_start.txt" >"$seeds/pix_start"
    { cat "$here/fuzz/corpus/texture_list/three"; printf '\0'; cat "$res/base/_tfonts.txt"; } >"$seeds/with_fonts" ;;
  files)
    for f in "$res/base/sig.txt" "$res/base/zvu_start.txt" "$here/tests/audio/fixtures/pack.wav"; do
      head -c 4000 "$f" >"$seeds/$(basename "$f")"
    done ;;
  top20_load) cp "$here/tests/top20/fixtures/rovkav4-0201" "$seeds/table" ;;
  script_file) cp "$here/fuzz/corpus/script/every_command" "$seeds/" ;;
  fonts)
    prefixed 00 "$res/base/_tfonts.txt" table
    prefixed 01 "$res/base/font00_600.txt" metrics ;;
esac

# The targets write their files under TMPDIR: a directory of this run's own, gone when it ends.
scratch="$(mktemp -d "${TMPDIR:-/tmp}/brovka-fuzz-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
log="$build/$target.log"
echo "fuzzing $target for ${seconds}s"
if ! (cd "$build" && xvfb-run -a -s "-screen 0 1024x768x24" "./fuzz_$target" -max_total_time="$seconds" \
  -max_len=4096 -timeout=20 -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" \
  "$build/corpus/$target" "$seeds") >"$log" 2>&1; then
  tail -n 80 "$log"
  echo "fuzz_$target FAILED; the input is in $build/crashes/" >&2
  exit 1
fi
grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+[[:space:]]+DONE' "$log" | tr '\n' ' '
echo
