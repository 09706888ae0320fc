#!/usr/bin/env python3
"""Writes the game's sound clips: short 16-bit PCM mono WAV files, one per game sound, made of
synthesised tones and noise, and the sound template whose list maps each kind of sound to its
clip, channel, delay, volume and pitch. Deterministic: the same run gives the same bytes.

    python3 tools/make_sounds.py   # writes content/Resources/Sounds/*.wav and Sounds/SoundManger.prefab
"""
import json
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources", "Sounds")

# The sound list: kind -> settings. The second channel carries the long sounds (crowd, ticking)
# so that a goal and the crowd sound together and stopping that channel cuts only them.
SECOND_CHANNEL = {"Crowd", "Ticking"}
SETTINGS = {
    "Crowd": {"volume": 0.8},
    "Ticking": {"volume": 0.9},
    "CoinCollect": {"isRandomPitch": True, "pitchRandomAmplitude": 0.2},
    "Ballkick": {"isRandomPitch": True, "pitchRandomAmplitude": 0.15, "isRandomVolume": True, "volumeRandomAmplitude": 0.2},
    "HumanHit": {"isRandomPitch": True, "pitchRandomAmplitude": 0.2},
    "ClaimReward": {"delay": 0.1},
}


def envelope(i, n, attack=0.005, release=0.6):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    tail = n / RATE * release
    r = 1.0 if t < n / RATE - tail else max(0.0, (n / RATE - t) / tail)
    return a * r


def tone(freq, seconds, amp=0.6, decay=6.0, sweep=0.0):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + sweep * t / seconds)
        phase += 2 * math.pi * f / RATE
        out.append(amp * math.sin(phase) * math.exp(-decay * t) * envelope(i, n, release=0.2))
    return out


def noise(seconds, amp=0.5, decay=10.0, rng=None, smooth=0.0):
    n = int(RATE * seconds)
    out, last = [], 0.0
    for i in range(n):
        t = i / RATE
        v = rng.uniform(-1.0, 1.0)
        last = smooth * last + (1.0 - smooth) * v
        out.append(amp * last * math.exp(-decay * t) * envelope(i, n, release=0.3))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def hit(rng, freq, seconds=0.25, smooth=0.5, tone_amp=0.4, noise_amp=0.5):
    return mix(tone(freq, seconds, amp=tone_amp, decay=18.0), noise(seconds, amp=noise_amp, decay=22.0, rng=rng, smooth=smooth))


def sounds():
    rng = random.Random(20261229)
    s = {}
    s["Goal"] = mix(tone(523.25, 0.6, decay=3.0), tone(659.25, 0.6, amp=0.4, decay=3.0), tone(783.99, 0.6, amp=0.3, decay=3.0))
    s["Crowd"] = noise(2.0, amp=0.35, decay=0.6, rng=rng, smooth=0.85)
    s["Ticking"] = concat(*[concat(tone(1800.0, 0.03, amp=0.5, decay=60.0), silence(0.47)) for _ in range(4)])
    s["TreeHit"] = hit(rng, 180.0, smooth=0.7)
    s["SnowmanHit"] = hit(rng, 260.0, smooth=0.9, tone_amp=0.2)
    s["SnowTreeHit"] = hit(rng, 200.0, smooth=0.8)
    s["GatesHit"] = mix(tone(880.0, 0.5, amp=0.5, decay=7.0), tone(1320.0, 0.5, amp=0.25, decay=9.0))
    s["HumanHit"] = hit(rng, 120.0, seconds=0.2, smooth=0.6, tone_amp=0.5)
    s["SurfHit"] = hit(rng, 320.0, smooth=0.4)
    s["StoneHit"] = hit(rng, 90.0, seconds=0.2, smooth=0.3, tone_amp=0.6)
    s["ChristmasTreeHit"] = mix(hit(rng, 190.0, smooth=0.7), tone(2093.0, 0.4, amp=0.2, decay=8.0))
    s["SnowboardHit"] = hit(rng, 400.0, smooth=0.5)
    s["CarHit"] = mix(hit(rng, 140.0, seconds=0.35, smooth=0.2), tone(620.0, 0.35, amp=0.2, decay=10.0))
    s["HydrantHit"] = mix(tone(460.0, 0.3, amp=0.5, decay=12.0), noise(0.3, amp=0.2, rng=rng))
    s["BuildingHit"] = hit(rng, 70.0, seconds=0.35, smooth=0.6, tone_amp=0.6)
    s["BarricadeHit"] = hit(rng, 240.0, smooth=0.5)
    s["ConeHit"] = hit(rng, 350.0, seconds=0.15, smooth=0.6)
    s["DeckChairHit"] = hit(rng, 300.0, seconds=0.2, smooth=0.4)
    s["UmbrellaHit"] = hit(rng, 420.0, seconds=0.2, smooth=0.8)
    s["PalmHit"] = hit(rng, 160.0, smooth=0.75)
    s["GiftHit"] = mix(hit(rng, 280.0, seconds=0.2, smooth=0.7), tone(1567.98, 0.3, amp=0.2, decay=10.0))
    s["CoinCollect"] = concat(tone(987.77, 0.06, amp=0.5, decay=8.0), tone(1318.51, 0.18, amp=0.5, decay=10.0))
    s["BeamHit"] = mix(tone(700.0, 0.45, amp=0.5, decay=6.0), tone(1050.0, 0.45, amp=0.3, decay=8.0))
    s["Ballkick"] = mix(tone(110.0, 0.12, amp=0.7, decay=30.0, sweep=-0.5), noise(0.08, amp=0.4, decay=40.0, rng=rng, smooth=0.3))
    s["OpenReward"] = concat(tone(392.0, 0.1, decay=4.0), tone(523.25, 0.1, decay=4.0), tone(659.25, 0.25, decay=5.0))
    s["ClaimReward"] = concat(tone(659.25, 0.08, decay=4.0), tone(783.99, 0.08, decay=4.0), tone(1046.5, 0.3, decay=5.0))
    s["TrafficLightHit"] = hit(rng, 520.0, seconds=0.25, smooth=0.3)
    s["ButtonPress"] = tone(1200.0, 0.05, amp=0.4, decay=40.0)
    return s


def write(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def sound_template(names):
    entries = []
    for name in names:
        entry = {"soundType": name, "audioClip": "Sounds/" + name}
        if name in SECOND_CHANNEL:
            entry["isSecondChenal"] = True
        entry.update(SETTINGS.get(name, {}))
        entries.append(entry)
    return {
        "name": "SoundManger",
        "components": [
            {"type": "SoundManger", "fields": {
                "soundList": entries,
                "audioSource1": "#Channel1:AudioSource",
                "audioSource2": "#Channel2:AudioSource",
                "audioSourceButton": "#ButtonChannel:AudioSource"}},
            {"type": "SoundChecker", "fields": {"coinDelay": 0.14, "crowdDelay": 0.1}},
            {"type": "Taptics", "fields": {
                "buttonTapticSettings": "Selection", "giftOpenTapticSettings": "Success",
                "collisionTapticSettings": "LightImpact", "coinTapticSettings": "LightImpact",
                "shotTapticSettings": "MediumImpact", "goalTapticSettings": "Success",
                "fireTapticSettings": "HeavyImpact", "delayOnFireTaptic": 0.25}},
        ],
        "children": [
            {"name": "Channel1", "components": [{"type": "AudioSource"}]},
            {"name": "Channel2", "components": [{"type": "AudioSource"}]},
            {"name": "ButtonChannel", "components": [{"type": "AudioSource", "fields": {"clip": "Sounds/ButtonPress"}}]},
        ],
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    made = sounds()
    for name, samples in made.items():
        write(os.path.join(OUT, name + ".wav"), samples)
        print(f"{name}.wav {len(samples) / RATE:.2f} s")
    with open(os.path.join(OUT, "SoundManger.prefab"), "w") as f:
        json.dump(sound_template(made.keys()), f, indent=2)
        f.write("\n")
    print("SoundManger.prefab")


if __name__ == "__main__":
    main()
