#include "effects.hpp"

#include "voice.hpp"

namespace synth {

namespace {

// Effects peak well below full scale: they sit on top of the music and must never startle.
constexpr float kEffectPeak = 0.5f;

constexpr std::array<float, 4> kPure{1.0f, 0.0f, 0.0f, 0.0f};
constexpr std::array<float, 4> kBell{1.0f, 0.35f, 0.12f, 0.05f};
constexpr std::array<float, 4> kWarm{1.0f, 0.25f, 0.0f, 0.0f};

struct TimedTone {
    double start;
    Tone tone;
};

struct TimedHiss {
    double start;
    Hiss hiss;
};

// An effect is a few notes and noises laid over each other.
struct Recipe {
    const char* name;
    double length;
    std::vector<TimedTone> tones;
    std::vector<TimedHiss> hisses;
};

// A band of noise sweeping from one band to another: the swish of a page turning.
Hiss Swish(double length, double lowHz, double highHz, double lowHzEnd, double highHzEnd,
           std::uint32_t seed) {
    return {.length = length,
            .attack = 0.05,
            .lowHz = lowHz,
            .highHz = highHz,
            .lowHzEnd = lowHzEnd,
            .highHzEnd = highHzEnd,
            .gain = 0.9f,
            .seed = seed};
}

Tone Bell(int note, double length, double decay) {
    return {.hz = NoteHz(note), .length = length, .attack = 0.003, .decay = decay, .harmonics = kBell};
}

Tone Bubble(double hz) {
    return {.hz = hz, .hzEnd = hz * 1.9, .length = 0.07, .attack = 0.005, .gain = 0.22f, .harmonics = kPure};
}

std::vector<Recipe> Recipes() {
    return {
        {"pop",
         0.12,
         {{0.0,
           {.hz = 380, .hzEnd = 900, .length = 0.1, .attack = 0.004, .decay = 0.035, .harmonics = kWarm}}},
         {}},
        {"pickcolor", 0.26, {{0.0, Bell(84, 0.16, 0.05)}, {0.07, Bell(91, 0.18, 0.06)}}, {}},
        {"colorpageselect",
         0.24,
         {{0.04, {.hz = 660, .hzEnd = 990, .length = 0.14, .attack = 0.01, .decay = 0.05, .gain = 0.25f}}},
         {{0.0, Swish(0.22, 600, 1500, 1800, 4500, 11)}}},
        {"levelselect",
         0.6,
         {{0.0, Bell(72, 0.36, 0.12)},
          {0.07, Bell(76, 0.36, 0.12)},
          {0.14, Bell(79, 0.36, 0.12)},
          {0.21, Bell(84, 0.36, 0.12)}},
         {}},
        {"levelpageselect",
         0.26,
         {{0.03, {.hz = 520, .hzEnd = 390, .length = 0.16, .attack = 0.01, .decay = 0.06, .gain = 0.25f}}},
         {{0.0, Swish(0.24, 1600, 4200, 500, 1400, 23)}}},
        {"toggle",
         0.14,
         {{0.0, {.hz = 1175, .length = 0.05, .attack = 0.002, .decay = 0.015, .harmonics = kWarm}},
          {0.045, {.hz = 1568, .length = 0.07, .attack = 0.002, .decay = 0.02, .harmonics = kWarm}}},
         {}},
        {"popup_open",
         0.34,
         {{0.0, {.hz = 330, .hzEnd = 700, .length = 0.2, .attack = 0.02, .decay = 0.12, .harmonics = kWarm}},
          {0.15,
           {.hz = NoteHz(91),
            .length = 0.18,
            .attack = 0.003,
            .decay = 0.05,
            .gain = 0.3f,
            .harmonics = kBell}}},
         {}},
        {"popup_close",
         0.26,
         {{0.0,
           {.hz = 700, .hzEnd = 300, .length = 0.22, .attack = 0.01, .decay = 0.09, .harmonics = kWarm}}},
         {}},
        // A soft splash: a darkening wash of noise with a few bubbles rising through it.
        {"fill",
         0.45,
         {{0.02, Bubble(340)}, {0.08, Bubble(460)}, {0.15, Bubble(400)}, {0.22, Bubble(560)}},
         {{0.0,
           {.length = 0.42,
            .attack = 0.015,
            .decay = 0.12,
            .lowHz = 300,
            .highHz = 2600,
            .lowHzEnd = 120,
            .highHzEnd = 500,
            .gain = 1.0f,
            .seed = 37}}}},
    };
}

} // namespace

std::vector<Clip> MakeEffects() {
    std::vector<Clip> clips;
    for (const Recipe& recipe : Recipes()) {
        Samples samples(SampleCount(recipe.length));
        for (const TimedTone& t : recipe.tones) {
            AddTone(samples, t.start, t.tone);
        }
        for (const TimedHiss& h : recipe.hisses) {
            AddHiss(samples, h.start, h.hiss);
        }
        Normalise(samples, kEffectPeak);
        clips.push_back({recipe.name, std::move(samples)});
    }
    return clips;
}

} // namespace synth
