#!/usr/bin/env bash
# Lays out a runnable project folder: the programs beside the project's folders.
set -euo pipefail
bin=$1; project=$2
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mkdir -p "$project"
for f in Editor.exe Game.exe Vox.dll; do
  [ -f "$bin/bin/$f" ] && cp -u "$bin/bin/$f" "$project/"
done
for d in default user_data e_data bmp wave bgm e_bmp; do
  mkdir -p "$project/$d"
done
# No empty data\: the programs make it from default\ at their first start (the Game reads its
# database from data\ only).
rmdir "$project/data" 2>/dev/null || true
# The media of the default project (bitmaps, blend tables, sounds, music, toolbar strips): the
# native build's (its target media), generated here when that build has not made them yet; the
# generator returns at once when they are up to date.
media=${BUILD_ROOT:-$TOP/build}/native/media
PYTHONDONTWRITEBYTECODE=1 python3 "$TOP/tools/media/generate.py" "$media" --contact-sheet "$media-contact.png"
cp -ru "$media/." "$project/"
# The factory copy default\ of the default project, written through the project's own records
# by make_factory of the native build (only that target is built).
"$TOP/tools/build.sh" native make_factory
factory=${BUILD_ROOT:-$TOP/build}/factory
rm -rf "$factory"
"${BUILD_ROOT:-$TOP/build}/native/bin/make_factory" "$factory"
# The factory's Editor configuration only where the project has none: never over an author's.
for entry in "$factory"/*; do
  [ "$(basename "$entry")" = e_data ] || cp -r "$entry" "$project/"
done
mkdir -p "$project/e_data"
cp -rn "$factory/e_data/." "$project/e_data/"
if [ -d "$TOP/project" ]; then
  cp -ru "$TOP/project/." "$project/"
fi
