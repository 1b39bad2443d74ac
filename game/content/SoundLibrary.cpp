/*
 * Synthesises the game's sound clips as 16-bit mono samples from waveforms, noise and envelopes. A
 * table of names and lengths drives it: SynthesizeSound looks a name up, sizes a Mixer for that
 * length, lets Bgm or Effect add layers of notes, then has Finish turn the sum into samples. The
 * loop flag must be set while layers are being added, because Finish reads it. RegisterSounds
 * hands only names and lengths to the audio library, with the same rounding the Mixer uses.
 */
#include "game/content/SoundLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLibrary.h"

namespace content {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSoundSampleRate;

// Clip lengths, seconds. The music is 8 bars of 4 beats at 128 beats per minute.
constexpr double kBeat = 60.0 / 128.0;
constexpr double kBgmSeconds = 32 * kBeat;

struct ClipDef {
  const char* name;
  double seconds;
};
// A new clip needs a row here and, unless it is "bgm", a branch in Effect; with the row alone it
// renders as silence and still reports success. Several branches have timings that assume the
// length given here.
constexpr ClipDef kSpecs[] = {{"bgm", kBgmSeconds}, {"coin", 0.16},  {"jump", 0.2},       {"slide", 0.35},
                           {"power", 0.5},       {"highscore", 1.3}, {"letter", 0.5},  {"click", 0.06},
                           {"footsteps", 2 * kBeat}, {"death", 0.9}, {"hit", 0.3}, {"horn", 0.9},
                           {"power_low", 0.5}};

// A deterministic noise source in -1..1.
struct Noise {
  // The fixed seed makes each new Noise repeat the same sequence, so a clip renders identically
  // every time.
  uint32_t state = 0x12345678u;
  double Next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits, 0 to 16777215, divided by 2^23 give 0 to just under 2, hence -1 to just
    // under 1.
    return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
  }
};

double Square(double phase) { return std::fmod(phase, 1.0) < 0.5 ? 1.0 : -1.0; }
double Triangle(double phase) { return 4 * std::fabs(std::fmod(phase, 1.0) - 0.5) - 1; }
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
// Attack-decay envelope: rises over `a` seconds, then falls exponentially with time constant `d`.
double Env(double t, double a, double d) { return t < a ? t / a : std::exp(-(t - a) / d); }

class Mixer {
 public:
  explicit Mixer(double seconds) : buf_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0) {}
  size_t size() const { return buf_.size(); }
  // Adds fn(t) for t in [start, start + length), wrapping past the end (for loops).
  template <class Fn>
  void Add(double start, double length, Fn fn, bool wrap = false) {
    // Truncates, so a fractional last sample is dropped: 0.05 s is 1102.5 samples and gives 1102.
    const size_t n = static_cast<size_t>(length * kRate);
    const size_t s0 = static_cast<size_t>(start * kRate);
    for (size_t i = 0; i < n; ++i) {
      size_t k = s0 + i;
      if (k >= buf_.size()) {
        if (!wrap) break;
        k %= buf_.size();
      }
      // Layers sum without a limit here; Finish does the limiting. fn gets the time since the
      // layer's own start, and is called once per sample in order, which the filtered noise
      // lambdas rely on to carry their state.
      buf_[k] += fn(static_cast<double>(i) / kRate);
    }
  }
  void Finish(PcmClip& out, double gain) {
    // Short fades at both ends keep a one-shot from clicking.
    const size_t fade = std::min<size_t>(buf_.size() / 4, 64);
    out.samples.resize(buf_.size());
    for (size_t i = 0; i < buf_.size(); ++i) {
      double v = buf_[i] * gain;
      if (fade > 0 && !loop && i < fade) v *= static_cast<double>(i) / fade;
      if (fade > 0 && !loop && i >= buf_.size() - fade) v *= static_cast<double>(buf_.size() - 1 - i) / fade;
      v = std::tanh(v);  // soft limit
      // tanh stays within -1 to 1, so the result stays within 32000 and fits int16_t.
      out.samples[i] = static_cast<int16_t>(std::lround(v * 32000));
    }
  }
  bool loop = false;

 private:
  std::vector<double> buf_;
};

void Bgm(Mixer& m) {
  m.loop = true;
  Noise noise;
  // I - vi - IV - V in C, two bars each.
  const int roots[4] = {48, 45, 41, 43};
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const int melody[32] = {72, 0, 76, 79, 76, 0, 74, 72, 69, 0, 72, 76, 74, 0, 72, 69,
                          65, 0, 69, 72, 74, 72, 69, 0, 67, 71, 74, 0, 79, 77, 74, 71};
  for (int beat = 0; beat < 32; ++beat) {
    // Index of the two-bar chord section, 0 to 3: beats 8 to 15 give 1, the chord on root 45.
    const int bar = beat / 8;
    const double t0 = beat * kBeat;
    // Kick on every beat, hat on the off-beats.
    m.Add(t0, 0.25, [](double t) { return 0.9 * std::sin(2 * kPi * (55 * t + 90 * (1 - std::exp(-t * 30)) / 30)) * Env(t, 0.002, 0.08); });
    m.Add(t0 + kBeat / 2, 0.06, [&](double t) { return 0.12 * noise.Next() * Env(t, 0.001, 0.015); });
    // Bass: root, then octave on the off-beat.
    const double fb = Midi(roots[bar]);
    m.Add(t0, kBeat * 0.45, [=](double t) { return 0.35 * Triangle(fb * t) * Env(t, 0.005, 0.15); });
    m.Add(t0 + kBeat / 2, kBeat * 0.45, [=](double t) { return 0.25 * Triangle(2 * fb * t) * Env(t, 0.005, 0.1); });
    // Soft chord stabs on beats 2 and 4 of each bar.
    if (beat % 2 == 1)
      for (int k = 0; k < 3; ++k) {
        const double f = Midi(chords[bar][k]);
        m.Add(t0, kBeat * 0.8, [=](double t) { return 0.08 * Square(f * t) * Env(t, 0.01, 0.12); });
      }
    // A zero in the melody is a rest.
    if (melody[beat] != 0) {
      const double f = Midi(melody[beat]);
      m.Add(t0, kBeat * 0.9, [=](double t) {
        return 0.16 * (std::sin(2 * kPi * f * t) + 0.3 * Square(f * t)) * Env(t, 0.01, 0.18);
      }, true);
    }
  }
}

void Effect(std::string_view name, Mixer& m) {
  Noise noise;
  const double len = static_cast<double>(m.size()) / kRate;
  if (name == "coin") {
    m.Add(0, 0.05, [](double t) { return 0.5 * Square(988 * t) * Env(t, 0.002, 0.05); });
    m.Add(0.05, 0.11, [](double t) { return 0.5 * Square(1319 * t) * Env(t, 0.002, 0.05); });
  } else if (name == "jump") {
    // Phase 300t + 1200t² means a pitch of 300 + 2400t Hz, rising from 300 to 780 Hz over 0.2 s.
    m.Add(0, len, [](double t) { return 0.6 * Triangle(300 * t + 1200 * t * t) * Env(t, 0.005, 0.08); });
  } else if (name == "slide") {
    double low = 0;
    m.Add(0, len, [&](double t) {
      // A one-pole low-pass whose coefficient grows from 0.05 to 0.19 over the clip, letting more
      // high noise through. The sine below spans exactly 0.35 s, so it must change together with
      // the clip's length in the table.
      low += (noise.Next() - low) * (0.05 + 0.4 * t);  // the swoosh opens up
      return 0.9 * low * std::sin(kPi * t / 0.35);
    });
  } else if (name == "power") {
    const int notes[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
      const double f = Midi(notes[i]);
      m.Add(i * 0.1, 0.2, [=](double t) { return 0.4 * Square(f * t) * Env(t, 0.003, 0.08); });
    }
  } else if (name == "highscore") {
    const int notes[6] = {67, 72, 76, 79, 76, 84};
    const double at[6] = {0, 0.12, 0.24, 0.36, 0.55, 0.7};
    for (int i = 0; i < 6; ++i) {
      const double f = Midi(notes[i]);
      // The last note is held: 0.7 + 0.6 ends exactly at the clip's 1.3 s.
      const double d = i == 5 ? 0.6 : 0.15;
      m.Add(at[i], d, [=](double t) {
        return 0.3 * (Square(f * t) * 0.5 + std::sin(2 * kPi * f * t)) * Env(t, 0.005, d * 0.6);
      });
    }
  } else if (name == "letter") {
    for (double f : {1568.0, 2093.0, 3136.0})
      m.Add(0, len, [=](double t) { return 0.25 * std::sin(2 * kPi * f * t) * Env(t, 0.002, 0.15); });
  } else if (name == "click") {
    m.Add(0, len, [&](double t) { return (0.5 * std::sin(2 * kPi * 1800 * t) + 0.3 * noise.Next()) * Env(t, 0.001, 0.012); });
  } else if (name == "footsteps") {
    m.loop = true;
    for (double at : {0.0, kBeat}) {
      // The filter restarts for each step while the noise runs on, so the two steps differ
      // slightly.
      double low = 0;
      m.Add(at, 0.12, [&](double t) {
        low += (noise.Next() - low) * 0.15;
        return (0.7 * low + 0.4 * std::sin(2 * kPi * 90 * t)) * Env(t, 0.003, 0.03);
      });
    }
  } else if (name == "death") {
    // The pitch is 440 - 360t Hz, falling to 116 Hz at 0.9 s.
    m.Add(0, len, [](double t) { return 0.5 * Square(440 * t - 180 * t * t) * Env(t, 0.005, 0.35); });
    m.Add(0, 0.3, [&](double t) { return 0.5 * noise.Next() * Env(t, 0.002, 0.08); });
  } else if (name == "horn") {
    // Two reedy tones a minor third apart, swelling in and held: a train's horn.
    for (double f : {311.1, 370.0})
      m.Add(0, len, [=](double t) {
        // Rises over the first 0.06 s and falls to zero over the last 0.12 s, measured from the
        // real buffer length.
        const double swell = std::min(1.0, t / 0.06) * std::min(1.0, (len - t) / 0.12);
        return 0.22 * (Square(f * t) * 0.6 + Triangle(f * 2 * t) * 0.4) * swell;
      });
  } else if (name == "power_low") {
    // Three falling beeps: a power is about to run out.
    const int notes[3] = {84, 81, 77};
    for (int i = 0; i < 3; ++i) {
      const double f = Midi(notes[i]);
      m.Add(i * 0.15, 0.12, [=](double t) { return 0.35 * Square(f * t) * Env(t, 0.003, 0.05); });
    }
  } else if (name == "hit") {
    double low = 0;
    m.Add(0, len, [&](double t) {
      low += (noise.Next() - low) * 0.3;
      return (0.9 * low + 0.5 * std::sin(2 * kPi * 70 * t)) * Env(t, 0.002, 0.07);
    });
  }
}

}  // namespace

float SoundLength(std::string_view name) {
  // Rounds to whole samples as the Mixer does, so the length matches the audio: "footsteps" is
  // 20671.875 samples, becomes 20672 and lasts slightly over 0.9375 s.
  for (const ClipDef& s : kSpecs)
    if (name == s.name) return static_cast<float>(std::lround(s.seconds * kRate) / kRate);
  return 0;
}

bool SynthesizeSound(std::string_view name, PcmClip& out) {
  for (const ClipDef& s : kSpecs) {
    if (name != s.name) continue;
    Mixer m(s.seconds);
    if (name == "bgm") Bgm(m);
    else Effect(name, m);
    out.sampleRate = kSoundSampleRate;
    // The music stacks drums, bass, chords and melody, so a lower gain keeps their sum further
    // from the flattened part of tanh.
    m.Finish(out, name == "bgm" ? 0.8 : 1.0);
    return true;
  }
  // For an unknown name, out is left untouched.
  return false;
}

void RegisterSounds(eng::AudioLibrary& library) {
  for (const ClipDef& s : kSpecs) library.Add(s.name, SoundLength(s.name));
}

}  // namespace content
