#!/usr/bin/env python3
"""Writes the seed files of the MIDI and WAV fuzz targets (small valid files of our own)."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
corpus = os.path.join(here, '..', 'corpus')


def track(events):
    return b'MTrk' + struct.pack('>I', len(events)) + events


def header(fmt, ntracks, division=480):
    return b'MThd' + struct.pack('>IHHH', 6, fmt, ntracks, division)


EOT = b'\x00\xff\x2f\x00'
tempo = b'\x00\xff\x51\x03\x07\xa1\x20'
notes = b'\x00\x90\x3c\x64\x60\x3e\x64\x60\x80\x3c\x00\x00\x3e\x00'
sysex = b'\x00\xf0\x05\x7e\x7f\x09\x01\xf7'
text = b'\x00\xff\x03\x04song'
midi = {
    'format0.mid': header(0, 1) + track(tempo + text + notes + EOT),
    'format1.mid': header(1, 3, 96) + track(tempo + EOT) + track(b'\x00\xc0\x05' + notes + EOT)
    + track(sysex + b'\x00\x91\x40\x64\x83\x60\x81\x40\x00' + EOT),
    'pitchbend.mid': header(0, 1, 120) + track(b'\x00\xe0\x00\x40\x10\x00\x50\x10\x7f\x7f' + b'\x81\x00\xff\x2f\x00'),
}


def wave(tag, channels, rate, bits, samples, extra=b''):
    align = channels * bits // 8
    fmt = struct.pack('<HHIIHH', tag, channels, rate, rate * align, align, bits)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + extra
    body += b'data' + struct.pack('<I', len(samples)) + samples + (b'\x00' if len(samples) % 2 else b'')
    return b'RIFF' + struct.pack('<I', len(body)) + body


waves = {
    'mono8.wav': wave(1, 1, 22050, 8, bytes([128, 160, 192, 160, 128, 96, 64, 96, 128])),
    'stereo16.wav': wave(1, 2, 44100, 16, struct.pack('<8h', 0, 0, 1000, -1000, 2000, -2000, 1000, -1000),
                         b'LIST' + struct.pack('<I', 3) + b'abc\x00'),
}

for folder, files in (('midi', midi), ('wave', waves)):
    os.makedirs(os.path.join(corpus, folder), exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(corpus, folder, name), 'wb') as f:
            f.write(data)
