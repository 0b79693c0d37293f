#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed game: it must find its data,
# keep its own files in the player's data folder and write the files it is told to write where
# the names say, from the directory it was started in.
set -euo pipefail
build="$1"
tmp="$(mktemp -d /tmp/brovka-install-XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
test -x "$tmp/prefix/games/brovka"
test -f "$tmp/prefix/share/applications/brovka.desktop"
test -f "$tmp/prefix/share/icons/hicolor/256x256/apps/brovka.png"
test -d "$tmp/prefix/share/brovka/res/base"
mkdir -p "$tmp/elsewhere"
cd "$tmp/elsewhere"
# Names given on the command line and in a script are the working directory's; what the game
# writes by itself (an F12 screenshot here) goes to the data folder.
printf '3 key down VK_F12\n4 key up VK_F12\n5 dump state.txt\n5 screenshot shot.png\n8 quit\n' > script.txt
XDG_DATA_HOME="$tmp/data" "$tmp/prefix/games/brovka" --frame-ms 16 --script script.txt --record rec.txt
grep -q '^shell.frame 5$' state.txt
test -s shot.png
grep -q ' quit$' rec.txt
ls "$tmp/data/brovka"/brovka-*.png >/dev/null
test ! -e "$tmp/data/brovka/state.txt"
XDG_DATA_HOME="$tmp/data" "$tmp/prefix/games/brovka" --frame-ms 16 --gallery=gallery.png
test -s gallery.png
echo "installed game ran"
