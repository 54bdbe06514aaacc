#include "effects.hpp"

#include "voice.hpp"

namespace synth {

namespace {

// Effects peak well below full scale: they sit on top of the music and must never startle.
constexpr float kEffectPeak = 0.5f;

constexpr std::array<float, 4> kPure{1.0f, 0.0f, 0.0f, 0.0f};
constexpr std::array<float, 4> kBell{1.0f, 0.35f, 0.12f, 0.05f};
constexpr std::array<float, 4> kWarm{1.0f, 0.25f, 0.0f, 0.0f};

Samples Pop() {
    Samples s(SampleCount(0.12));
    AddTone(s, 0.0,
            {.hz = 380, .hzEnd = 900, .length = 0.1, .attack = 0.004, .decay = 0.035, .harmonics = kWarm});
    return s;
}

Samples PickColor() {
    Samples s(SampleCount(0.26));
    AddTone(s, 0.0, {.hz = NoteHz(88), .length = 0.16, .attack = 0.003, .decay = 0.05, .harmonics = kBell});
    AddTone(s, 0.07, {.hz = NoteHz(95), .length = 0.18, .attack = 0.003, .decay = 0.06, .harmonics = kBell});
    return s;
}

Samples ColorPageSelect() {
    Samples s(SampleCount(0.24));
    AddHiss(s, 0.0,
            {.length = 0.22,
             .attack = 0.06,
             .lowHz = 600,
             .highHz = 1500,
             .lowHzEnd = 1800,
             .highHzEnd = 4500,
             .gain = 0.9f,
             .seed = 11});
    AddTone(s, 0.04, {.hz = 660, .hzEnd = 990, .length = 0.14, .attack = 0.01, .decay = 0.05, .gain = 0.25f});
    return s;
}

Samples LevelSelect() {
    Samples s(SampleCount(0.6));
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        AddTone(s, 0.07 * i,
                {.hz = NoteHz(notes[i]), .length = 0.36, .attack = 0.004, .decay = 0.12, .harmonics = kBell});
    }
    return s;
}

Samples LevelPageSelect() {
    Samples s(SampleCount(0.26));
    AddHiss(s, 0.0,
            {.length = 0.24,
             .attack = 0.05,
             .lowHz = 1600,
             .highHz = 4200,
             .lowHzEnd = 500,
             .highHzEnd = 1400,
             .gain = 0.9f,
             .seed = 23});
    AddTone(s, 0.03, {.hz = 520, .hzEnd = 390, .length = 0.16, .attack = 0.01, .decay = 0.06, .gain = 0.25f});
    return s;
}

Samples Toggle() {
    Samples s(SampleCount(0.14));
    AddTone(s, 0.0, {.hz = 1175, .length = 0.05, .attack = 0.002, .decay = 0.015, .harmonics = kWarm});
    AddTone(s, 0.045, {.hz = 1568, .length = 0.07, .attack = 0.002, .decay = 0.02, .harmonics = kWarm});
    return s;
}

Samples PopupOpen() {
    Samples s(SampleCount(0.34));
    AddTone(s, 0.0,
            {.hz = 330, .hzEnd = 700, .length = 0.2, .attack = 0.02, .decay = 0.12, .harmonics = kWarm});
    AddTone(
        s, 0.15,
        {.hz = NoteHz(91), .length = 0.18, .attack = 0.003, .decay = 0.05, .gain = 0.3f, .harmonics = kBell});
    return s;
}

Samples PopupClose() {
    Samples s(SampleCount(0.26));
    AddTone(s, 0.0,
            {.hz = 700, .hzEnd = 300, .length = 0.22, .attack = 0.01, .decay = 0.09, .harmonics = kWarm});
    return s;
}

// A soft splash: a darkening wash of noise with a few bubbles rising through it.
Samples Fill() {
    Samples s(SampleCount(0.45));
    AddHiss(s, 0.0,
            {.length = 0.42,
             .attack = 0.015,
             .decay = 0.12,
             .lowHz = 300,
             .highHz = 2600,
             .lowHzEnd = 120,
             .highHzEnd = 500,
             .gain = 1.0f,
             .seed = 37});
    const double bubbles[][2] = {{0.02, 340}, {0.08, 460}, {0.15, 400}, {0.22, 560}};
    for (const auto& bubble : bubbles) {
        AddTone(s, bubble[0],
                {.hz = bubble[1],
                 .hzEnd = bubble[1] * 1.9,
                 .length = 0.07,
                 .attack = 0.005,
                 .gain = 0.22f,
                 .harmonics = kPure});
    }
    return s;
}

} // namespace

std::vector<Clip> MakeEffects() {
    struct Recipe {
        const char* name;
        Samples (*make)();
    };
    const Recipe recipes[] = {{"pop", Pop},
                              {"pickcolor", PickColor},
                              {"colorpageselect", ColorPageSelect},
                              {"levelselect", LevelSelect},
                              {"levelpageselect", LevelPageSelect},
                              {"toggle", Toggle},
                              {"popup_open", PopupOpen},
                              {"popup_close", PopupClose},
                              {"fill", Fill}};
    std::vector<Clip> clips;
    for (const Recipe& recipe : recipes) {
        Samples samples = recipe.make();
        Normalise(samples, kEffectPeak);
        clips.push_back({recipe.name, std::move(samples)});
    }
    return clips;
}

} // namespace synth
