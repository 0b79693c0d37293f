#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed game once: it must find its
# data and keep its files in the player's data folder.
set -euo pipefail
build="$1"
tmp="$(mktemp -d /tmp/brovka-install-XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
test -x "$tmp/prefix/games/brovka"
test -f "$tmp/prefix/share/applications/brovka.desktop"
test -f "$tmp/prefix/share/icons/hicolor/256x256/apps/brovka.png"
test -d "$tmp/prefix/share/brovka/res/base"
printf '5 dump state.txt\n8 quit\n' > "$tmp/script.txt"
mkdir -p "$tmp/elsewhere"
cd "$tmp/elsewhere"
XDG_DATA_HOME="$tmp/data" "$tmp/prefix/games/brovka" --frame-ms 16 --script "$tmp/script.txt"
grep -q '^shell.frame 5$' "$tmp/data/brovka/state.txt"
test ! -e "$tmp/elsewhere/state.txt"
echo "installed game ran"
