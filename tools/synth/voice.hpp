#pragma once

#include "wave.hpp"

#include <array>
#include <cstdint>

namespace synth {

// A pitched note: a few harmonics of a (possibly gliding) frequency under a soft envelope.
struct Tone {
    double hz = 440.0;
    double hzEnd = 0.0;  // frequency at the end of the note; 0 keeps hz
    double length = 0.2; // seconds until the note is silent
    double attack = 0.005;
    double decay = 0.0;    // time constant of the exponential fall; 0 holds the level
    double release = 0.03; // fade to silence at the end of the note
    float gain = 0.5f;
    std::array<float, 4> harmonics{1.0f, 0.0f, 0.0f, 0.0f};
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
};

// Band-limited noise whose band glides from [lowHz, highHz] to [lowHzEnd, highHzEnd].
struct Hiss {
    double length = 0.2;
    double attack = 0.01;
    double decay = 0.0;
    double lowHz = 500.0;
    double highHz = 3000.0;
    double lowHzEnd = 0.0;  // 0 keeps lowHz
    double highHzEnd = 0.0; // 0 keeps highHz
    float gain = 0.3f;
    std::uint32_t seed = 1;
};

// Adds the sound starting at start seconds; with wrap the part past the end continues at the beginning,
// which makes a buffer loop seamlessly, otherwise it is cut off at the end.
void AddTone(Samples& into, double start, const Tone& tone, bool wrap = false);
void AddHiss(Samples& into, double start, const Hiss& hiss, bool wrap = false);

// Frequency of a MIDI note number (69 = A 440 Hz).
double NoteHz(int note);

} // namespace synth
