"""Music for the five default slots: Standard MIDI Files (format 1 for four of them,
format 0 for the stage tune) and, for the title, an OGG Vorbis file rendered from the same
score through `oggenc`.

A score is a tempo, a length in beats and parts; a part is a General MIDI program, a
channel and notes (start beat, length in beats, MIDI key, velocity). Every tune loops
cleanly: all notes end by the last beat.
"""
import math
import os
import shutil
import struct
import subprocess
import tempfile

import sounds

PPQ = 480
SLOTS = ["Title", "WorldMap", "Challenge", "Option", "Stage"]

KEY = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def k(name):
    """MIDI key of a name like "C4", "F#3" or "Bb4"."""
    pitch, octave = name[:-1], int(name[-1])
    v = KEY[pitch[0]] + (1 if "#" in pitch else 0) - (1 if "b" in pitch[1:] else 0)
    return 12 * (octave + 1) + v


def _vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


def _track(events):
    """events: (tick, order, bytes); returns an MTrk chunk ending with FF 2F 00."""
    data, last = bytearray(), 0
    for tick, _, ev in sorted(events, key=lambda e: (e[0], e[1])):
        data += _vlq(tick - last) + ev
        last = tick
    data += b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def _part_events(part):
    ch = part["channel"]
    evs = [(0, 0, bytes((0xC0 | ch, part["program"]))),
           (0, 0, bytes((0xB0 | ch, 7, part.get("volume", 100)))),
           (0, 0, bytes((0xB0 | ch, 10, part.get("pan", 64))))]
    for start, length, key, vel in part["notes"]:
        on, off = int(round(start * PPQ)), int(round((start + length) * PPQ)) - 1
        evs.append((on, 2, bytes((0x90 | ch, key, vel))))
        evs.append((off, 1, bytes((0x80 | ch, key, 0))))
    return evs


def midi_bytes(score, fmt=1):
    tempo = int(60_000_000 / score["bpm"])
    end = int(score["beats"] * PPQ)
    meta = [(0, 0, b"\xff\x03" + _vlq(len(score["name"])) + score["name"].encode("ascii")),
            (0, 0, b"\xff\x51\x03" + struct.pack(">I", tempo)[1:]),
            (0, 0, b"\xff\x58\x04\x04\x02\x18\x08"),
            (end, 3, b"\xff\x01\x03end")]
    if fmt == 0:
        events = list(meta)
        for part in score["parts"]:
            events += _part_events(part)
        tracks = [_track(events)]
    else:
        tracks = [_track(meta)] + [_track(_part_events(p)) for p in score["parts"]]
    header = b"MThd" + struct.pack(">IHHH", 6, fmt, len(tracks), PPQ)
    return header + b"".join(tracks)


# ---- the scores -------------------------------------------------------------------
def _chords_to_parts(prog, bass_prog, chords, beats_per_chord, melody, drums, bpm, name,
                     lead_ch=0, arp=True):
    bass, pad = [], []
    for i, chord in enumerate(chords):
        t = i * beats_per_chord
        root = k(chord[0])
        for b in range(beats_per_chord):
            bass.append((t + b, 0.9 if b % 2 == 0 else 0.45, root - 12 + (7 if b % 4 == 2 else 0), 96))
        if arp:
            keys = [k(n) for n in chord]
            for s in range(beats_per_chord * 2):
                pad.append((t + s * 0.5, 0.45, keys[s % len(keys)] + 12, 60))
        else:
            for n in chord:
                pad.append((t, beats_per_chord - 0.05, k(n), 55))
    beats = len(chords) * beats_per_chord
    parts = [{"program": prog, "channel": lead_ch, "notes": melody, "volume": 110},
             {"program": bass_prog, "channel": 1, "notes": bass, "volume": 100},
             {"program": 4 if arp else 48, "channel": 2, "notes": pad, "volume": 70, "pan": 40}]
    if drums:
        dn = []
        for b in range(beats):
            dn.append((b, 0.2, 36 if b % 2 == 0 else 38, 100))
            dn.append((b + 0.5, 0.2, 42, 70))
            dn.append((b, 0.2, 42, 80))
        parts.append({"program": 0, "channel": 9, "notes": dn, "volume": 90})
    return {"name": name, "bpm": bpm, "beats": beats, "parts": parts}


def _melody(line, start=0.0):
    """line: "C5:1 E5:0.5 -:0.5 ..." (a dash is a rest)."""
    notes, t = [], start
    for tok in line.split():
        n, d = tok.split(":")
        d = float(d)
        if n != "-":
            notes.append((t, d * 0.92, k(n), 104))
        t += d
    return notes, t


def scores():
    out = {}
    mel, _ = _melody("E5:1 G5:1 C6:2 B5:1 G5:1 E5:2 F5:1 A5:1 D6:1 C6:1 B5:2 G5:2 "
                     "E5:1 G5:1 C6:2 D6:1 E6:1 D6:2 C6:1 B5:1 A5:1 B5:1 C6:4")
    out["Title"] = _chords_to_parts(80, 33, [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]] * 2,
                                    4, mel, False, 112, "Title", arp=True)
    mel, _ = _melody("G4:1 A4:1 B4:1 D5:1 C5:2 A4:2 B4:1 G4:1 A4:1 B4:1 A4:4 "
                     "G4:1 A4:1 B4:1 D5:1 E5:2 D5:2 C5:1 B4:1 A4:1 B4:1 G4:4")
    out["WorldMap"] = _chords_to_parts(73, 32, [["G3", "B3", "D4"], ["C4", "E4", "G4"], ["D4", "F#4", "A4"], ["G3", "B3", "D4"]] * 2,
                                       4, mel, True, 100, "WorldMap", arp=False)
    mel, _ = _melody("A4:0.5 C5:0.5 E5:0.5 A5:0.5 G5:1 E5:1 F5:0.5 E5:0.5 D5:0.5 C5:0.5 D5:2 "
                     "E5:0.5 D5:0.5 C5:0.5 B4:0.5 C5:1 A4:1 B4:1 G#4:1 A4:2 "
                     "A4:0.5 C5:0.5 E5:0.5 A5:0.5 G5:1 E5:1 F5:0.5 G5:0.5 A5:0.5 B5:0.5 C6:2 "
                     "B5:0.5 A5:0.5 G#5:0.5 E5:0.5 A5:4")
    out["Challenge"] = _chords_to_parts(81, 38, [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["D4", "F4", "A4"], ["E4", "G#4", "B4"]] * 2,
                                        4, mel, True, 140, "Challenge")
    mel, _ = _melody("E5:2 D5:1 C5:1 D5:2 G4:2 C5:2 B4:1 A4:1 B4:4 "
                     "A4:2 B4:1 C5:1 D5:2 E5:2 F5:1 E5:1 D5:1 B4:1 C5:4")
    out["Option"] = _chords_to_parts(11, 32, [["C4", "E4", "G4"], ["G3", "B3", "D4"], ["A3", "C4", "E4"], ["E3", "G3", "B3"],
                                              ["F3", "A3", "C4"], ["C4", "E4", "G4"], ["D4", "F4", "A4"], ["G3", "B3", "D4"]],
                                     4, mel, False, 84, "Option", arp=False)
    mel, _ = _melody("C5:0.5 C5:0.5 -:0.5 C5:0.5 -:0.5 A4:0.5 C5:1 E5:1 -:1 G4:2 "
                     "C5:1 -:0.5 G4:1 -:0.5 E4:1 -:0.5 A4:1 B4:0.5 A#4:0.5 A4:1 "
                     "G4:0.66 E5:0.67 G5:0.67 A5:1 F5:0.5 G5:0.5 -:0.5 E5:1 C5:0.5 D5:0.5 B4:1.5")
    out["Stage"] = _chords_to_parts(80, 38, [["C4", "E4", "G4"], ["C4", "E4", "G4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"],
                                             ["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]],
                                    3, mel, True, 150, "Stage")
    for name, sc in out.items():
        end = sc["beats"]
        for part in sc["parts"]:
            part["notes"] = [n for n in part["notes"] if n[0] < end]
            part["notes"] = [(s, min(l, end - s), key, v) for s, l, key, v in part["notes"]]
    return out


def midi_files():
    """name (under bgm\\) -> bytes."""
    sc = scores()
    return {name + ".mid": midi_bytes(sc[name], fmt=0 if name == "Stage" else 1) for name in SLOTS}


# ---- rendering a score for the OGG ----------------------------------------------
def render(score, loops=1):
    """A simple synthesiser over the score: square lead, triangle bass, soft pad, noise drums."""
    spb = 60.0 / score["bpm"]
    total = int(score["beats"] * spb * loops * sounds.RATE) + 1
    buf = [0.0] * total
    for part in score["parts"]:
        drums = part["channel"] == 9
        for loop in range(loops):
            for start, length, key, vel in part["notes"]:
                t0 = int((start + loop * score["beats"]) * spb * sounds.RATE)
                dur = length * spb
                if drums:
                    if key == 36:
                        samp = sounds.tone([110, 45], 0.12, "sine", 0.5, release=0.05)
                    elif key == 38:
                        samp = sounds.noise(0.12, 0.25, 25, key, 0.3)
                    else:
                        samp = sounds.noise(0.04, 0.1, 60, key, 0.0)
                else:
                    f = 440.0 * 2 ** ((key - 69) / 12)
                    kind = {1: "tri", 2: "sine"}.get(part["channel"], "pulse")
                    vol = {1: 0.3, 2: 0.08}.get(part["channel"], 0.12) * vel / 100
                    samp = sounds.tone([f], dur, kind, vol, attack=0.01, release=min(0.08, dur / 2))
                for i, s in enumerate(samp):
                    if t0 + i < total:
                        buf[t0 + i] += s
    peak = max(1e-6, max(abs(s) for s in buf))
    return [s * 0.8 / peak for s in buf]


def ogg_file(name, oggenc="oggenc"):
    """Encode the named score as OGG Vorbis; returns the bytes. Needs `oggenc`."""
    exe = shutil.which(oggenc)
    if exe is None:
        raise RuntimeError("oggenc not found (Debian package vorbis-tools)")
    wav = sounds.wav_bytes(render(scores()[name], loops=2))
    with tempfile.TemporaryDirectory() as tmp:
        src, dst = os.path.join(tmp, "in.wav"), os.path.join(tmp, "out.ogg")
        with open(src, "wb") as f:
            f.write(wav)
        subprocess.run([exe, "-Q", "-q", "3", "--serial", "1", "-t", name, "-o", dst, src], check=True)
        with open(dst, "rb") as f:
            return f.read()
