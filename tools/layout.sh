#!/usr/bin/env bash
# Lays out a runnable project folder: the programs beside the project's folders.
set -euo pipefail
bin=$1; project=$2
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mkdir -p "$project"
for f in Editor.exe Game.exe Vox.dll; do
  [ -f "$bin/bin/$f" ] && cp -u "$bin/bin/$f" "$project/"
done
for d in data default user_data e_data bmp wave bgm e_bmp; do
  mkdir -p "$project/$d"
done
# The media of the default project (bitmaps, blend tables, sounds, music, toolbar strips),
# generated once per build root; the generator returns at once when it is up to date.
media=${BUILD_ROOT:-$TOP/build}/media
PYTHONDONTWRITEBYTECODE=1 python3 "$TOP/tools/media/generate.py" "$media" --contact-sheet "$media-contact.png"
cp -ru "$media/." "$project/"
if [ -d "$TOP/project" ]; then
  cp -ru "$TOP/project/." "$project/"
fi
