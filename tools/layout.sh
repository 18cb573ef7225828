#!/usr/bin/env bash
# Lays out a runnable project folder: the programs beside the project's folders.
set -euo pipefail
bin=$1; project=$2
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mkdir -p "$project"
for f in Editor.exe Game.exe; do
  [ -f "$bin/bin/$f" ] && cp -u "$bin/bin/$f" "$project/"
done
for d in data default user_data e_data bmp wave bgm e_bmp; do
  mkdir -p "$project/$d"
done
if [ -d "$TOP/project" ]; then
  cp -ru "$TOP/project/." "$project/"
fi
