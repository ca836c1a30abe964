#!/usr/bin/env python3
"""The game's four interface sounds, synthesised from sine partials and envelopes.

    python3 tools/art/gen_sounds.py [--out DIR]

Writes 44.1 kHz 16-bit mono:
    Popping.wav   a soft pop
    Tone.wav      a soft chime, about 0.6 s
    pelomra.mp3   a short plucked-string phrase on a pentatonic scale, about 1.5 s
    Tone2.mp3     the button click: a short, quiet wooden tick

The two .mp3 files are made as WAV here and then encoded with the `lame`
command (Debian package `lame`), which is needed only to remake them.
Python 3 standard library only; a fixed seed gives the same sound every run.
"""

import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
TAU = 2 * math.pi


# --------------------------------------------------------------------------
# Building blocks


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, sig, at):
    """Add sig into buf starting at time `at` seconds, growing buf if needed."""
    start = int(round(at * RATE))
    end = start + len(sig)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(sig):
        buf[start + i] += v


def smooth_attack(t, attack):
    """Raised-cosine rise: no corner at the start, so no click."""
    if t >= attack:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * t / attack)


def partial(freq, amp, decay, seconds, attack=0.004, phase=0.0, glide=None, vibrato=None):
    """One decaying sine. decay is the time constant in seconds.

    glide=(ratio, time): start at freq*ratio and settle to freq over `time`.
    vibrato=(depth, rate, delay): a slow pitch sway in parts of a semitone-ish ratio."""
    n = int(seconds * RATE)
    out = [0.0] * n
    ph = phase
    for i in range(n):
        t = i / RATE
        f = freq
        if glide:
            ratio, gt = glide
            f *= 1 + (ratio - 1) * math.exp(-t / gt)
        if vibrato:
            depth, rate, delay = vibrato
            if t > delay:
                f *= 1 + depth * math.sin(TAU * rate * (t - delay)) * min(1.0, (t - delay) / 0.15)
        ph += TAU * f / RATE
        out[i] = amp * math.sin(ph) * math.exp(-t / decay) * smooth_attack(t, attack)
    return out


def lowpass(sig, cutoff):
    """One-pole low-pass, to take the edge off noise."""
    a = math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = []
    for v in sig:
        y = (1 - a) * v + a * y
        out.append(y)
    return out


def fade(sig, fade_in=0.002, fade_out=0.02):
    """Raised-cosine fades at both ends and an exact zero at the first and last sample."""
    n = len(sig)
    fi = max(1, int(fade_in * RATE))
    fo = max(1, int(fade_out * RATE))
    out = list(sig)
    for i in range(min(fi, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(min(fo, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    if n:
        out[0] = out[-1] = 0.0
    return out


def normalise(sig, peak_db):
    peak = max(abs(v) for v in sig) or 1.0
    g = 10 ** (peak_db / 20) / peak
    return [v * g for v in sig]


def write_wav(path, sig):
    frames = bytearray()
    for v in sig:
        s = int(round(max(-1.0, min(1.0, v)) * 32767))
        frames += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def levels(sig):
    peak = max(abs(v) for v in sig)
    rms = math.sqrt(sum(v * v for v in sig) / len(sig))
    db = lambda x: 20 * math.log10(x) if x > 0 else -120.0
    return db(peak), db(rms)


# --------------------------------------------------------------------------
# The sounds


def pop(rng):
    """A soft pop: a round low blip that drops in pitch, with a breath of filtered air."""
    dur = 0.16
    body = [0.0] * int(dur * RATE)
    ph = 0.0
    for i in range(len(body)):
        t = i / RATE
        f = 190 + 520 * math.exp(-t / 0.018)
        ph += TAU * f / RATE
        env = smooth_attack(t, 0.003) * math.exp(-t / 0.032)
        body[i] = math.sin(ph) * env + 0.25 * math.sin(2 * ph) * env * math.exp(-t / 0.01)
    air = lowpass(lowpass([rng.uniform(-1, 1) for _ in range(int(0.03 * RATE))], 1800), 1800)
    air = [v * 0.5 * smooth_attack(i / RATE, 0.002) * math.exp(-(i / RATE) / 0.006) for i, v in enumerate(air)]
    mix_into(body, air, 0.0)
    return fade(normalise(body, -7.0), 0.001, 0.03)


def chime(rng):
    """A soft chime: a small bell's inharmonic partials, the high ones fading first."""
    dur = 0.62
    f0 = 880.0
    buf = silence(dur)
    parts = [(1.0, 1.0, 0.26), (2.0, 0.34, 0.16), (2.76, 0.22, 0.11), (5.40, 0.07, 0.05), (8.93, 0.03, 0.03)]
    for ratio, amp, decay in parts:
        mix_into(buf, partial(f0 * ratio, amp, decay, dur, attack=0.003, phase=rng.uniform(0, TAU)), 0.0)
    # A slow shimmer from a slightly detuned twin of the fundamental.
    mix_into(buf, partial(f0 * 1.004, 0.25, 0.3, dur, attack=0.006), 0.0)
    return fade(normalise(buf, -7.0), 0.001, 0.08)


def pluck(freq, hold, amp=1.0, bright=1.0, glide=None, vibrato=None, rng=None, release=0.15):
    """A plucked silk string: harmonics weighted by where it was plucked, upper ones dying fast.

    After `hold` seconds a finger damps the string over `release` seconds."""
    seconds = hold + release
    buf = [0.0] * int(seconds * RATE)
    p = 0.17            # pluck point along the string
    B = 0.00015         # a touch of stiffness: partials sit a little sharp
    for n in range(1, 11):
        f = freq * n * math.sqrt(1 + B * n * n)
        if f > 9000:
            break
        a = amp * abs(math.sin(math.pi * n * p)) / n ** (1.25 / bright)
        decay = 0.9 / (1 + 0.7 * (n - 1))
        ph = rng.uniform(0, TAU) if rng else 0.0
        mix_into(buf, partial(f, a, decay, seconds, attack=0.0035, phase=ph, glide=glide, vibrato=vibrato), 0.0)
    # The finger on the string: a very short soft thump.
    thump = partial(freq * 0.5, amp * 0.12, 0.012, 0.05, attack=0.002)
    mix_into(buf, thump, 0.0)
    start = int(hold * RATE)
    for i in range(start, len(buf)):
        x = (i - start) / (len(buf) - start)
        buf[i] *= 0.5 + 0.5 * math.cos(math.pi * x)
    return buf


def phrase(rng):
    """A short rising phrase on D pentatonic that settles, with a slide into the last note."""
    D4, E4, Fs4, A4, B4, D5 = 293.66, 329.63, 369.99, 440.0, 493.88, 587.33
    notes = [
        # start, pitch, held for, loudness, slide, sway
        (0.00, A4, 0.50, 0.75, None, None),
        (0.15, B4, 0.45, 0.7, None, None),
        (0.30, D5, 0.50, 0.8, None, None),
        (0.48, B4, 0.40, 0.6, None, None),
        (0.70, A4, 0.80, 0.7, (B4 / A4, 0.05), None),
        (0.70, D4, 0.80, 0.45, None, None),
        (0.98, Fs4, 0.52, 0.35, None, (0.004, 5.0, 0.12)),
    ]
    buf = silence(1.5)
    for at, f, hold, amp, glide, vib in notes:
        hold = min(hold, 1.5 - at - 0.15)
        mix_into(buf, pluck(f, hold, amp, glide=glide, vibrato=vib, rng=rng), at)
    buf = buf[: int(1.5 * RATE)]
    return fade(normalise(buf, -5.0), 0.002, 0.25)


def tick(rng):
    """The button click: a small wooden tap, short and quiet, its edge rounded off."""
    dur = 0.075
    buf = silence(dur)
    for f, amp, decay in ((1180, 1.0, 0.011), (2650, 0.35, 0.005), (620, 0.45, 0.016)):
        mix_into(buf, partial(f, amp, decay, dur, attack=0.0015, phase=rng.uniform(0, TAU)), 0.0)
    knock = lowpass(lowpass([rng.uniform(-1, 1) for _ in range(int(0.012 * RATE))], 2500), 2500)
    knock = [v * 0.3 * smooth_attack(i / RATE, 0.0015) * math.exp(-(i / RATE) / 0.003) for i, v in enumerate(knock)]
    mix_into(buf, knock, 0.0)
    return fade(normalise(buf, -15.0), 0.0008, 0.02)


SOUNDS = [
    ("Popping.wav", pop),
    ("Tone.wav", chime),
    ("pelomra.mp3", phrase),
    ("Tone2.mp3", tick),
]


def encode_mp3(wav_path, mp3_path):
    lame = shutil.which("lame")
    if not lame:
        sys.exit("the .mp3 sounds need the `lame` encoder: apt-get install -y lame")
    # Constant 128 kb/s mono at the same rate, no tag: the file is only the sound.
    subprocess.run([lame, "--quiet", "-m", "m", "-b", "128", "--resample", "44.1", "-q", "2",
                    wav_path, mp3_path], check=True)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "Audio"))
    a = ap.parse_args(argv)
    os.makedirs(a.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for i, (name, make) in enumerate(SOUNDS):
            sig = make(random.Random(1000 + i))
            pk, rms = levels(sig)
            path = os.path.join(a.out, name)
            if name.endswith(".mp3"):
                wav = os.path.join(tmp, name[:-4] + ".wav")
                write_wav(wav, sig)
                encode_mp3(wav, path)
            else:
                write_wav(path, sig)
            print(f"{os.path.normpath(path)}: {len(sig) / RATE:.3f} s, peak {pk:.1f} dBFS, rms {rms:.1f} dBFS")


if __name__ == "__main__":
    main(sys.argv[1:])
