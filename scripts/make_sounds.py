#!/usr/bin/env python3
"""Writes the program's short sounds into data/DATAFILE/ (16-bit mono PCM, 22050 Hz).

ReceiveData.wav        a measurement was received and saved: two rising beeps
ReceivedDataError.wav  handling a received measurement failed: a low double buzz
Connect.wav            the analyser answered: three quick rising notes

Run from anywhere: python3 scripts/make_sounds.py
"""
import math
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "data" / "DATAFILE"


def tone(freq, seconds, volume=0.5, harmonics=(1.0,)):
    n = int(RATE * seconds)
    fade = max(1, int(RATE * 0.01))
    samples = []
    for i in range(n):
        envelope = min(1.0, i / fade, (n - 1 - i) / fade)
        value = sum(a * math.sin(2 * math.pi * freq * (k + 1) * i / RATE) for k, a in enumerate(harmonics))
        samples.append(volume * envelope * value / sum(harmonics))
    return samples


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def write(name, samples):
    with wave.open(str(OUT / name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write("ReceiveData.wav", tone(880, 0.12) + silence(0.04) + tone(1320, 0.16))
    buzz = (1.0, 0.5, 0.33)
    write("ReceivedDataError.wav", tone(220, 0.18, 0.6, buzz) + silence(0.06) + tone(196, 0.26, 0.6, buzz))
    write("Connect.wav", tone(660, 0.08) + silence(0.02) + tone(880, 0.08) + silence(0.02) + tone(1100, 0.12))


if __name__ == "__main__":
    main()
