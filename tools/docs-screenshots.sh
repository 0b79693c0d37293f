#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The br-ROVKA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshots under docs/ from the game itself: recorded golden sessions are
# replayed with screenshot commands added at chosen frames.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBROVKA_TESTS=OFF >/dev/null
cmake --build "$build" --target brovka -j8 >/dev/null
work="$(mktemp -d /tmp/brovka-docs-XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$here/docs"

# shot SESSION "FRAME NAME ..." : replays tests/golden/SESSION.rec, saving docs/NAME.png at FRAME.
shot() {
  local session="$1" rec="$here/tests/golden/$1.rec" dir="$work/$1"
  shift
  mkdir -p "$dir"
  grep -v ' quit$' "$rec" > "$dir/script.txt"
  local last=0
  while [ $# -gt 1 ]; do
    echo "$1 screenshot $here/docs/$2.png" >> "$dir/script.txt"
    last="$1"
    shift 2
  done
  echo "$((last + 1)) quit" >> "$dir/script.txt"
  (cd "$dir" && ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1920x1080x24" "$build/brovka" --frame-ms 10 \
    --script script.txt >/dev/null 2>&1) || echo "docs: replay of $session failed" >&2
}

shot variant1 30 title 1250 game-over
shot stage 2500 play 4049 stage-done
shot menu_pause 240 settings-menu
shot variant3 400 variant3
shot variant6 400 variant6
shot campaign 2850 campaign-smith 3335 campaign 3450 campaign-round 3595 campaign-result
# The victory is drawn by the campaign screen test from a campaign set up as won (no short session
# plays that far); it needs the test build.
tests="$here/build/test/test_campaign_screen"
if [ -x "$tests" ]; then
  (cd "$here/build/test" && BROVKA_DOCS_DIR="$here/docs" ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$tests" --gtest_filter='Victory.*' >/dev/null 2>&1) || echo "docs: the victory picture failed" >&2
else
  echo "docs: build the tests (build/test) for the victory picture" >&2
fi
ls -l "$here/docs"/*.png
