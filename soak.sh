#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The br-ROVKA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The long soak: ./soak.sh [MINUTES] lets the bot of tests/soak play each of the six variants for
# MINUTES of game time (default 60, at 16 ms a frame) under AddressSanitizer and LeakSanitizer,
# the six in parallel. Each prints its games, stages, Top-20 entries and the resident memory after
# the first game and at the end; a crash, a leak, memory growth or an unreadable Top-20 file fails.
# Drawing runs in software at about 20 ms of CPU a frame: an hour of game time is over an hour of
# CPU per variant.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
minutes="${1:-60}"
"$here/tools/ensure-packages.sh" g++ cmake ninja-build pkg-config libsdl2-dev libgl-dev libglu1-mesa-dev \
  libgl1-mesa-dri libopenal-dev libopenal1 libfreetype-dev fonts-dejavu-core libpng-dev \
  xvfb xauth libgtest-dev
build="$here/build/test"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBROVKA_SANITIZE=ON -DBROVKA_WERROR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target test_soak brovka assets

export ALSOFT_DRIVERS=null
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
export BROVKA_SOAK_FRAMES=$((minutes * 60000 / 16))
echo "soaking each variant for $minutes minutes of game time ($BROVKA_SOAK_FRAMES frames)"
logs="$build/soak"
mkdir -p "$logs"
pids=()
for variant in 1 2 3 4 5 6; do
  (cd "$build" && xvfb-run -a -s "-screen 0 1024x768x24" ./test_soak --gtest_filter="Variants/Soak.*/$((variant - 1))" \
    >"$logs/variant$variant.log" 2>&1) &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  variant=$((i + 1))
  if wait "${pids[$i]}"; then
    grep -E '^soak variant|^  ' "$logs/variant$variant.log" || true
  else
    failed=1
    tail -n 60 "$logs/variant$variant.log"
    echo "soak of variant $variant FAILED (log: $logs/variant$variant.log)" >&2
  fi
done
exit "$failed"
