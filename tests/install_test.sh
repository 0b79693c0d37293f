#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The br-ROVKA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game as a packager would, in two layouts: the GNU default (bin/, share/brovka) from
# the test build, and the Debian games one (games/, share/games/brovka) from a build of its own.
# Each must validate (the menu entry, the AppStream metainfo, the manual page), carry its icons,
# documents and licence, and run from another folder, also after the whole prefix was moved: it
# finds its data, keeps its own files in the player's data folder and writes the files it is told
# to write where the names say, from the folder it was started in.
set -euo pipefail
build="$1"
source="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tmp="$(mktemp -d /tmp/brovka-install-XXXXXX)"
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "install ($layout): $*" >&2
  exit 1
}

# The installed game started from another folder.
runs_from_elsewhere() {
  local binary="$1" data="$tmp/data-$layout-$2" here="$tmp/elsewhere-$layout-$2"
  mkdir -p "$here"
  # Names given on the command line and in a script are the starting folder's; what the game
  # writes by itself (an F12 screenshot here) goes to the data folder.
  printf '3 key down VK_F12\n4 key up VK_F12\n5 dump state.txt\n5 screenshot shot.png\n8 quit\n' > "$here/script.txt"
  (cd "$here" && XDG_DATA_HOME="$data" XDG_CONFIG_HOME="$tmp/config" "$binary" --frame-ms 16 \
    --script script.txt --record rec.txt) >"$tmp/run.log" 2>&1 || { cat "$tmp/run.log" >&2; fail "$binary did not run"; }
  grep -q '^shell.frame 5$' "$here/state.txt" || fail "the dump is not where its name says"
  test -s "$here/shot.png" || fail "the scripted screenshot is not where its name says"
  grep -q ' quit$' "$here/rec.txt" || fail "no recording"
  ls "$data/brovka"/brovka-*.png >/dev/null || fail "F12's screenshot is not in the player's data folder"
  test ! -e "$data/brovka/state.txt" || fail "the dump went to the data folder"
  (cd "$here" && XDG_DATA_HOME="$data" "$binary" --frame-ms 16 --gallery=gallery.png) >"$tmp/run.log" 2>&1 ||
    { cat "$tmp/run.log" >&2; fail "no gallery"; }
  test -s "$here/gallery.png" || fail "the gallery is not where its name says"
}

check_layout() {
  layout="$1"
  local from="$2" bindir="$3" datadir="$4" prefix="$tmp/$1"
  cmake --install "$from" --prefix "$prefix" >/dev/null
  test -x "$prefix/$bindir/brovka" || fail "no $bindir/brovka"
  test -d "$prefix/$datadir/brovka/res/base" || fail "no $datadir/brovka/res"
  test ! -e "$prefix/$datadir/brovka/res/icons/brovka-48.png" || fail "the theme's icons are also in res/"
  local desktop="$prefix/share/applications/brovka.desktop"
  desktop-file-validate "$desktop" || fail "the menu entry does not validate"
  grep -qx "Exec=$prefix/$bindir/brovka" "$desktop" || fail "Exec= is not the installed binary: $(grep Exec= "$desktop")"
  grep -q '^Name\[ru\]=' "$desktop" && grep -q '^Comment\[ru\]=' "$desktop" || fail "no Russian name and comment"
  local metainfo
  metainfo="$(ls "$prefix"/share/metainfo/*.metainfo.xml)"
  appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 || { cat "$tmp/appstream.log" >&2; fail "the metainfo does not validate"; }
  grep -q '<screenshot' "$metainfo" || fail "no screenshots in the metainfo"
  for size in 16 32 48 64 128 256; do
    local icon="$prefix/share/icons/hicolor/${size}x${size}/apps/brovka.png"
    test -f "$icon" || fail "no ${size}x${size} icon"
    # The PNG header: width, height and colour type 6 (RGB with alpha).
    local header
    header="$(od -An -tu1 -j16 -N10 "$icon" | tr -s ' ')"
    local side=" 0 0 $((size / 256)) $((size % 256))"
    [ "$header" = "$side$side 8 6" ] || fail "the ${size}x${size} icon is not ${size}x${size} with transparency: $header"
  done
  local manual="$prefix/share/man/man6/brovka.6"
  test -f "$manual" || fail "no manual page"
  local warnings
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "the manual page: $warnings"
  local text
  text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -P cat -l "$manual" 2>/dev/null | col -b)"
  grep -q -- '--frame-ms' <<<"$text" && grep -q 'XDG_CONFIG_HOME' <<<"$text" || fail "the manual page lacks options or environment"
  test -f "$prefix/share/doc/brovka/README.md" && test -f "$prefix/share/doc/brovka/LICENSE" || fail "no README or LICENSE in the doc folder"
  runs_from_elsewhere "$prefix/$bindir/brovka" installed
  # A prefix moved as a whole: the data is found relative to the binary.
  mv "$prefix" "$prefix-moved"
  runs_from_elsewhere "$prefix-moved/$bindir/brovka" moved
  echo "install ($layout): validated and ran"
}

check_layout gnu "$build" bin share

# The games layout needs its own build: the data folder is fixed when the game is configured.
games="$source/build/install-games"
cmake -S "$source" -B "$games" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBROVKA_TESTS=OFF -DBROVKA_BENCH=OFF \
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games >/dev/null
cmake --build "$games" --target brovka --parallel "$(( $(nproc) < 6 ? $(nproc) : 6 ))" >/dev/null
check_layout games "$games" games share/games
