#!/usr/bin/env python3
"""Writes the game's sound effects and music loops to assets/Sounds/*.wav.

Everything is synthesised from fixed formulas (and a fixed noise seed), so running it again gives the same
files. Mono, 16-bit, 44.1 kHz: the rate the mixer plays at, so loading a sound converts nothing (resampling
a 16 kHz music loop cost the start-up some 10 ms).

    python3 tools/make_sounds.py [output folder]
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100


def tone(freq, seconds, volume=0.5, attack=0.005, decay=None, harmonics=(1.0,)):
    """A note: a sum of harmonics under a short attack and an exponential (or given) decay."""
    n = int(seconds * RATE)
    decay = decay if decay is not None else seconds / 4
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay) if attack > 0 else math.exp(-t / decay)
        # Fade the last 5 ms to zero so notes never click at their end.
        env *= min(1.0, (n - i) / (0.005 * RATE))
        s = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        out.append(volume * env * s / sum(harmonics))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def place(track, sound, at_seconds):
    start = int(at_seconds * RATE)
    if len(track) < start + len(sound):
        track.extend([0.0] * (start + len(sound) - len(track)))
    for i, s in enumerate(sound):
        track[start + i] += s
    return track


def note(name):
    """'A4' -> frequency in Hz (equal temperament, A4 = 440)."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semis / 12)


def click():
    return tone(1800, 0.05, 0.6, attack=0.001, decay=0.01, harmonics=(1.0, 0.3))


def click_item():
    # A soft rising "pop": a short sine glide.
    n = int(0.09 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * (500 + 5000 * t) / RATE
        out.append(0.55 * math.sin(phase) * math.exp(-t / 0.03) * min(1.0, t / 0.002))
    return out


def camera():
    # Shutter: two clicks of filtered noise.
    rng = random.Random(7)
    out = [0.0] * int(0.22 * RATE)
    for start, length in ((0.0, 0.04), (0.11, 0.07)):
        prev = 0.0
        for i in range(int(length * RATE)):
            t = i / RATE
            prev = 0.6 * prev + 0.4 * rng.uniform(-1, 1)
            out[int(start * RATE) + i] += 0.8 * prev * math.exp(-t / (length / 3))
    return out


def save_doll():
    chime = []
    for k, name in enumerate(("C5", "E5", "G5", "C6")):
        place(chime, tone(note(name), 0.5, 0.35, decay=0.18, harmonics=(1.0, 0.4, 0.15)), k * 0.09)
    return chime


def music(chords, melody, beat, bass_octave=3):
    """A seamless loop: one chord per bar of four beats, a melody note per beat, nothing past the end."""
    length = int(len(chords) * 4 * beat * RATE)
    track = [0.0] * length
    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        place(track, tone(note(chord[0] + str(bass_octave)), 4 * beat * 0.95, 0.22, attack=0.02, decay=1.2), t0)
        for b in range(4):
            for name in chord[1:]:
                place(track, tone(note(name), beat * 0.9, 0.08, attack=0.01, decay=0.25, harmonics=(1.0, 0.5)),
                      t0 + b * beat)
    for i, name in enumerate(melody):
        if name:
            place(track, tone(note(name), beat * 0.95, 0.18, attack=0.01, decay=0.35, harmonics=(1.0, 0.3, 0.1)),
                  i * beat)
    return track[:length]


def write(folder, name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = min(1.0, 0.9 / peak)
    with wave.open(str(folder / name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * gain * 32767))) for s in samples))


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "Sounds"
    folder.mkdir(parents=True, exist_ok=True)
    write(folder, "ClickButton.wav", click())
    write(folder, "ClickItem.wav", click_item())
    write(folder, "Camera.wav", camera())
    write(folder, "SaveDoll.wav", save_doll())
    home_chords = [("C", "E4", "G4"), ("A", "C4", "E4"), ("F", "A4", "C5"), ("G", "B4", "D5")]
    home_melody = ["E5", "G5", "E5", "D5", "C5", "E5", "A4", None, "A4", "C5", "F5", "E5", "D5", "B4", "G4", None]
    write(folder, "MusicHome.wav", music(home_chords, home_melody, beat=0.3))
    play_chords = [("F", "A4", "C5"), ("G", "B4", "D5"), ("E", "G#4", "B4"), ("A", "C5", "E5")]
    play_melody = ["C5", "A4", "C5", "F5", "D5", "B4", "G4", "B4", "G#4", "B4", "E5", "B4", "A4", "C5", "E5", None]
    write(folder, "MusicGameplay.wav", music(play_chords, play_melody, beat=0.28))


if __name__ == "__main__":
    main()
