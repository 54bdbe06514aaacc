/*
 * Synthesises pitched notes and filtered noise and adds them to a shared sample buffer. AddTone
 * and AddHiss compute one sample at a time, shape it with Envelope, let frequencies move through
 * Glide and hand the result to Put, which mixes it in and decides what happens past the end.
 * Because Put adds to what is there, sounds can overlap in any number.
 */
#include "voice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kNyquist = kSampleRate / 2.0;
constexpr double kHissRelease = 0.03;

// Level of a note at time t: a smooth rise, an optional exponential fall and a short fade to silence at the
// end, so that no note starts or stops with a step.
double Envelope(double t, double length, double attack, double decay, double release) {
    double level = 1.0;
    if (attack > 0.0 && t < attack) {
        const double x = t / attack;
        level = x * x * (3.0 - 2.0 * x);
    }
    if (decay > 0.0) {
        level *= std::exp(-t / decay);
    }
    // Limiting the fade to half the length keeps it inside short notes. With a release of 0 the
    // branch below is not entered, since the callers keep t below length, so nothing is divided by
    // zero.
    const double fade = std::min(release, length / 2.0);
    if (t > length - fade) {
        level *= 0.5 + 0.5 * std::cos(std::numbers::pi * (t - (length - fade)) / fade);
    }
    return level;
}

// Moves by equal ratios, hence equal musical intervals: from 500 to 2000 Hz, the halfway point is
// 1000 Hz. from must be positive when to is.
double Glide(double from, double to, double fraction) {
    return to > 0.0 ? from * std::pow(to / from, fraction) : from;
}

// The buffer must not be empty, or the modulo would divide by zero; both callers return early in
// that case.
void Put(Samples& into, std::size_t first, std::size_t i, double value, bool wrap) {
    std::size_t at = first + i;
    if (at >= into.size()) {
        if (!wrap) {
            return;
        }
        at %= into.size();
    }
    into[at] += static_cast<float>(value);
}

// White noise from a 32-bit xorshift generator, in -1..1, the same on every machine.
class Noise {
public:
    // Xorshift never leaves a state of 0, so a zero seed is replaced.
    explicit Noise(std::uint32_t seed) : m_state(seed == 0 ? 0x9E3779B9u : seed) {}
    double Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t m_state;
};

// Smoothing factor of a one-pole low-pass filter, between 0 and 1; 5000 Hz gives about 0.76.
double LowPassCoefficient(double hz) {
    return 1.0 - std::exp(-kTwoPi * std::min(hz, kNyquist) / kSampleRate);
}

} // namespace

double NoteHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void AddTone(Samples& into, double start, const Tone& tone, bool wrap) {
    if (into.empty()) {
        return;
    }
    const std::size_t first = SampleCount(start);
    const std::size_t count = SampleCount(tone.length);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double hz = Glide(tone.hz, tone.hzEnd, t / tone.length);
        if (tone.vibratoHz > 0.0) {
            hz *= std::pow(2.0, tone.vibratoCents / 1200.0 * std::sin(kTwoPi * tone.vibratoHz * t));
        }
        // Summing the phase keeps the wave continuous while glide and vibrato change the
        // frequency.
        phase += kTwoPi * hz / kSampleRate;
        double value = 0.0;
        for (std::size_t k = 0; k < tone.harmonics.size(); ++k) {
            const double multiple = static_cast<double>(k + 1);
            // Harmonics at or above half the sample rate would fold back as false lower tones, so
            // they are left out.
            if (tone.harmonics[k] != 0.0f && hz * multiple < kNyquist) {
                value += tone.harmonics[k] * std::sin(multiple * phase);
            }
        }
        Put(into, first, i,
            value * tone.gain * Envelope(t, tone.length, tone.attack, tone.decay, tone.release), wrap);
    }
}

void AddHiss(Samples& into, double start, const Hiss& hiss, bool wrap) {
    if (into.empty()) {
        return;
    }
    const std::size_t first = SampleCount(start);
    const std::size_t count = SampleCount(hiss.length);
    Noise noise(hiss.seed);
    double low = 0.0;
    double high = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double fraction = t / hiss.length;
        const double white = noise.Next();
        // Both filters must receive the same noise sample: subtracting the lower low-pass from the
        // higher one leaves the band between them.
        low += LowPassCoefficient(Glide(hiss.lowHz, hiss.lowHzEnd, fraction)) * (white - low);
        high += LowPassCoefficient(Glide(hiss.highHz, hiss.highHzEnd, fraction)) * (white - high);
        Put(into, first, i,
            (high - low) * hiss.gain * Envelope(t, hiss.length, hiss.attack, hiss.decay, kHissRelease), wrap);
    }
}

} // namespace synth
