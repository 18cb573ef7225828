#!/usr/bin/env bash
# Makes tone.ogg, the OGG Vorbis file of the sound tests: half a second (11,025 frames) of a
# 440 Hz sine at 22,050 Hz, mono, synthesized here and encoded with oggenc (Debian's vorbis-tools).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
python3 - <<'PY' > tone.raw
import math, struct, sys
frames = 11025
out = bytearray()
for i in range(frames):
    out += struct.pack('<h', int(12000 * math.sin(2 * math.pi * 440 * i / 22050)))
sys.stdout.buffer.write(out)
PY
oggenc -Q -r -B 16 -C 1 -R 22050 -q 0 --serial 4242 -o tone.ogg tone.raw
rm -f tone.raw
