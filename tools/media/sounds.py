"""The 17 system sound effects and the default project's own effects, synthesised: RIFF WAVE,
PCM, 22,050 Hz, 16-bit, mono."""
import math
import random
import struct

RATE = 22050

# (file under wave\, what it is), in the order of the system sound list
SYSTEM_SOUNDS = [
    ("Cursor.wav", "cursor move"), ("Decide.wav", "decide"), ("Cancel.wav", "cancel"),
    ("Error.wav", "error"), ("Menu.wav", "menu call"), ("Save.wav", "save"),
    ("Page.wav", "page switch"), ("Damage.wav", "damage"), ("PlayerDeath.wav", "player death"),
    ("EnemyDeath.wav", "enemy death"), ("BlockJump.wav", "block jump"),
    ("MessageNotice.wav", "message notice"), ("MessageNext.wav", "message advance"),
    ("Warning.wav", "warning count"), ("StageClear.wav", "stage clear"),
    ("ClearOneUp.wav", "1UP after a clear"), ("Ranking.wav", "ranking registration"),
]

# The sound effects the default project's characters and items play (the sound database).
EFFECT_SOUNDS = [("Shot.wav", "the hero's shot"), ("Coin.wav", "a coin taken"), ("Jump.wav", "a jump")]

# The file the Editor opens its sound preview on at start (a picked sound replaces it before
# anything plays): a moment of silence.
PREVIEW_SOUND = "free.wav"


def wav_bytes(samples, rate=RATE):
    """16-bit mono PCM from floats in -1..1."""
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def _osc(kind, phase):
    if kind == "square":
        return 1.0 if (phase % 1.0) < 0.5 else -1.0
    if kind == "pulse":
        return 1.0 if (phase % 1.0) < 0.25 else -1.0
    if kind == "tri":
        p = phase % 1.0
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    return math.sin(2 * math.pi * phase)


def tone(freqs, dur, kind="square", vol=0.35, attack=0.005, release=0.05, vibrato=0.0):
    """A note whose pitch glides through freqs (list of Hz, evenly over its length)."""
    n = int(dur * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        pos = t * (len(freqs) - 1)
        k = min(int(pos), len(freqs) - 2) if len(freqs) > 1 else 0
        f = freqs[0] if len(freqs) == 1 else freqs[k] + (freqs[k + 1] - freqs[k]) * (pos - k)
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * 6 * i / RATE)
        phase += f / RATE
        env = min(1.0, i / max(1, attack * RATE)) * min(1.0, (n - i) / max(1, release * RATE))
        out.append(_osc(kind, phase) * vol * env)
    return out


def noise(dur, vol=0.3, decay=8.0, seed=1, lowpass=0.5):
    rnd = random.Random(seed)
    n = int(dur * RATE)
    out, last = [], 0.0
    for i in range(n):
        last = last * lowpass + (rnd.random() * 2 - 1) * (1 - lowpass)
        out.append(last * vol * math.exp(-decay * i / RATE))
    return out


def seq(*parts):
    out = []
    for p in parts:
        out += p
    return out


def mix(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0) + (b[i] if i < len(b) else 0) for i in range(n)]


def note(name):
    """Frequency of a note name such as "C5" or "F#4"."""
    names = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}
    pitch, octave = name[:-1], int(name[-1])
    midi = 12 * (octave + 1) + names[pitch]
    return 440.0 * 2 ** ((midi - 69) / 12)


def arpeggio(names, step, kind="square", vol=0.3):
    return seq(*[tone([note(n)], step, kind, vol, release=0.02) for n in names])


def system_sounds():
    """name -> WAV bytes."""
    s = {
        "Cursor.wav": tone([note("A5")], 0.04, "pulse", 0.25, release=0.02),
        "Decide.wav": seq(tone([note("E5")], 0.05, "square", 0.3), tone([note("B5")], 0.12, "square", 0.3)),
        "Cancel.wav": seq(tone([note("E5")], 0.05, "square", 0.3), tone([note("A4")], 0.1, "square", 0.3)),
        "Error.wav": tone([110, 100], 0.25, "square", 0.3, vibrato=0.08),
        "Menu.wav": arpeggio(["C5", "E5", "G5", "C6"], 0.04, "pulse"),
        "Save.wav": seq(arpeggio(["G4", "C5", "E5"], 0.07, "tri", 0.45), tone([note("G5")], 0.3, "tri", 0.45, release=0.2)),
        "Page.wav": mix(noise(0.12, 0.25, 20, 2, 0.2), tone([300, 900], 0.1, "sine", 0.15)),
        "Damage.wav": mix(tone([420, 120], 0.18, "square", 0.3), noise(0.15, 0.3, 18, 3)),
        "PlayerDeath.wav": seq(tone([note("B4"), note("F4")], 0.15, "square", 0.3),
                               tone([note("E4"), note("C4"), note("A3"), note("E3")], 0.6, "square", 0.3,
                                    vibrato=0.03, release=0.3)),
        "EnemyDeath.wav": mix(noise(0.3, 0.45, 10, 4, 0.6), tone([600, 80], 0.2, "square", 0.2)),
        "BlockJump.wav": tone([200, 700, 500], 0.16, "square", 0.28),
        "MessageNotice.wav": seq(tone([note("E6")], 0.06, "sine", 0.35), tone([note("A6")], 0.25, "sine", 0.35, release=0.2)),
        "MessageNext.wav": tone([note("C6")], 0.03, "tri", 0.35, release=0.015),
        "Warning.wav": seq(tone([note("A5")], 0.08, "square", 0.28), [0.0] * int(0.04 * RATE),
                           tone([note("A5")], 0.08, "square", 0.28)),
        "StageClear.wav": seq(arpeggio(["C5", "E5", "G5", "C6", "G5", "C6"], 0.09, "square", 0.25),
                              mix(tone([note("E6")], 0.6, "square", 0.2, release=0.4),
                                  tone([note("C5")], 0.6, "tri", 0.35, release=0.4))),
        "ClearOneUp.wav": arpeggio(["E5", "G5", "E6", "C6", "D6", "G6"], 0.07, "pulse", 0.28),
        "Ranking.wav": seq(arpeggio(["G5", "G5", "G5"], 0.08, "square", 0.25),
                           tone([note("D#5")], 0.25, "square", 0.25), tone([note("G5")], 0.5, "square", 0.25, release=0.3)),
    }
    assert sorted(s) == sorted(n for n, _ in SYSTEM_SOUNDS)
    return {name: wav_bytes(s[name]) for name, _ in SYSTEM_SOUNDS}


def effect_sounds():
    """name -> WAV bytes."""
    s = {
        "Shot.wav": mix(tone([1200, 300], 0.09, "pulse", 0.25, release=0.03), noise(0.05, 0.12, 30, 5)),
        "Coin.wav": seq(tone([note("B5")], 0.05, "square", 0.25, release=0.01),
                        tone([note("E6")], 0.2, "square", 0.25, release=0.15)),
        "Jump.wav": tone([300, 800], 0.14, "square", 0.22, release=0.04),
    }
    assert sorted(s) == sorted(n for n, _ in EFFECT_SOUNDS)
    return {name: wav_bytes(s[name]) for name, _ in EFFECT_SOUNDS}


def preview_sound():
    """WAV bytes of PREVIEW_SOUND."""
    return wav_bytes([0.0] * int(0.05 * RATE))
