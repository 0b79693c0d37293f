#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The br-ROVKA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Records the golden sessions of tests/golden/ again after a change of behaviour made on purpose:
# each NAME.play is played with --record into NAME.rec and its replay's dumps become NAME.dump.
# Review the result with git diff before committing it.
#   tools/record-golden.sh            every session
#   tools/record-golden.sh variant3   the sessions whose name matches (a gtest pattern)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BROVKA_BUILD:-$here/build/test}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBROVKA_SANITIZE=ON -DBROVKA_WERROR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build "$build" --target test_golden brovka -j8 >/dev/null
cd "$build"
# Four shards side by side, each under its own X server.
shards=4
pids=()
for ((i = 0; i < shards; i++)); do
  BROVKA_GOLDEN_RECORD=1 GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i ALSOFT_DRIVERS=null \
    LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0" \
    xvfb-run -a -s "-screen 0 1920x1080x24" ./test_golden --gtest_filter="Sessions/Golden.*/${1:-*}" \
    > "golden-record-$i.log" 2>&1 &
  pids+=($!)
done
status=0
for ((i = 0; i < shards; i++)); do
  wait "${pids[$i]}" || { status=1; cat "golden-record-$i.log"; }
done
git -C "$here" status --short tests/golden
git -C "$here" diff --stat tests/golden
exit $status
