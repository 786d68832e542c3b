#!/usr/bin/env python3
"""Writes the game's short sound effects and its looping melody to assets/sounds/.

Every sound is synthesised here from plain tones, so the output is the same on
every run and the repository needs no recorded audio:

    tools/make_sounds.py [output-folder]

Files: 16-bit mono PCM WAV at 22050 Hz.
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.6 * 32767  # headroom, so overlapping effects do not clip at once


def tone(frequency, seconds, attack=0.005, decay=None, overtone=0.0):
    """One note: a sine (plus an optional octave overtone) under a short attack
    and an exponential decay, or a flat level with a short release when decay is None."""
    count = int(seconds * RATE)
    samples = []
    for i in range(count):
        t = i / RATE
        level = min(1.0, t / attack) if attack > 0 else 1.0
        if decay is not None:
            level *= math.exp(-t / decay)
        else:
            release = min(1.0, (seconds - t) / 0.02)
            level *= max(0.0, release)
        wave_value = math.sin(2 * math.pi * frequency * t)
        if overtone:
            wave_value = (wave_value + overtone * math.sin(4 * math.pi * frequency * t)) / (1 + overtone)
        samples.append(level * wave_value)
    return samples


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(*tracks):
    length = max(len(track) for track in tracks)
    return [sum(track[i] for track in tracks if i < len(track)) / len(tracks) for i in range(length)]


def note(name):
    """Frequency of a note such as "A4" or "C#5" (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitones = steps[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semitones / 12)


def tap():
    return tone(1400, 0.05, attack=0.001, decay=0.012)


def coin():
    return tone(note("B5"), 0.07, decay=0.05, overtone=0.3) + tone(note("E6"), 0.22, decay=0.08, overtone=0.3)


def level_up():
    samples = []
    for name in ("C5", "E5", "G5"):
        samples += tone(note(name), 0.11, decay=0.12, overtone=0.2)
    return samples + tone(note("C6"), 0.4, decay=0.18, overtone=0.2)


def melody():
    """Two bars that loop seamlessly: every note ends at zero before the next starts."""
    beat = 0.25
    lead = ["E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5"]
    bass = ["C3", "C3", "A2", "A2", "F2", "F2", "G2", "G2"]
    lead_track, bass_track = [], []
    for lead_note, bass_note in zip(lead, bass):
        lead_track += tone(note(lead_note), beat, attack=0.01)
        bass_track += tone(note(bass_note), beat, attack=0.01)
    return mix(lead_track, bass_track)


def write(path, samples):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * PEAK))) for s in samples)
    with wave.open(str(path), "wb") as output:
        output.setnchannels(1)
        output.setsampwidth(2)
        output.setframerate(RATE)
        output.writeframes(frames)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in (("tap", tap), ("coin", coin), ("level_up", level_up), ("melody", melody)):
        path = folder / f"{name}.wav"
        write(path, make())
        print(f"wrote {path}")


if __name__ == "__main__":
    main()
