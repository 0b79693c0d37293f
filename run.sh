#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The br-ROVKA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game (Release) and starts it with the options given.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/ensure-packages.sh" g++ cmake ninja-build pkg-config libsdl2-dev libgl-dev libglu1-mesa-dev \
  libgl1-mesa-dri libopenal-dev libopenal1 libfreetype-dev fonts-dejavu-core libpng-dev
build="$here/build/release"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBROVKA_TESTS=OFF -DBROVKA_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"
exec "$build/brovka" "$@"
