#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The br-ROVKA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Valgrind's memcheck over a short scripted game: the title screen, a click on the first variant,
# a few moves, turns and a drop, a dump, quit. A build without sanitizers in build/valgrind; real
# GL from Mesa (llvmpipe on one thread: far faster under valgrind than the softpipe interpreter)
# under Xvfb and OpenAL's null back-end. Any invalid read or write, or a jump on uninitialised memory, outside
# what memcheck.supp names for the system libraries fails the run. Leaks are the job of
# LeakSanitizer in the other tests. Usage: tests/valgrind/memcheck.sh [FRAMES]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
frames="${1:-60}"
"$here/tools/ensure-packages.sh" valgrind
build="$here/build/valgrind"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DBROVKA_TESTS=OFF -DBROVKA_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target brovka >/dev/null

work="$(mktemp -d /tmp/brovka-memcheck-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cat >"$work/script.txt" <<SCRIPT
5 move 179 483
10 button left down
12 button left up
20 key down VK_LEFT
24 key up VK_LEFT
28 key down VK_UP
30 key up VK_UP
34 key down VK_DOWN
$((frames - 4)) key up VK_DOWN
$((frames - 2)) dump dump.txt
$frames quit
SCRIPT
log="$build/memcheck.log"
echo "memcheck over $frames frames of a scripted game"
status=0
(cd "$work" && ALSOFT_DRIVERS=null LP_NUM_THREADS=0 LIBGL_ALWAYS_SOFTWARE=1 \
  xvfb-run -a -s "-screen 0 1024x768x24" valgrind --tool=memcheck --error-exitcode=3 --leak-check=no \
  --num-callers=40 --child-silent-after-fork=yes --suppressions="$here/tests/valgrind/memcheck.supp" \
  "$build/brovka" --seed 1 --frame-ms 16 --script script.txt) >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || [ ! -s "$work/dump.txt" ]; then
  grep -v '^--' "$log" | tail -n 120
  echo "memcheck FAILED (exit $status; log: $log)" >&2
  exit 1
fi
grep -E 'ERROR SUMMARY|suppressed:' "$log" | tail -n 2
