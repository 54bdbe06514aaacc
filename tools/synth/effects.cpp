/*
 * Builds a set of short named sound clips from a table of recipes. Small helper functions fill in
 * the tones and noises that the table uses, each fixing the settings that give its kind of sound
 * and leaving the rest to the defaults of Tone and Hiss. MakeEffects then goes through the table,
 * adds the tones and noises of each recipe into one buffer, normalises it to the common peak and
 * stores it under the recipe's name. The clips come out in table order.
 */
#include "effects.hpp"

#include "voice.hpp"

namespace synth {

namespace {

// Effects peak well below full scale: they sit on top of the music and must never startle.
constexpr float kEffectPeak = 0.5f;

// Each of these arrays fills the harmonics of a Tone with four weights, the first of them 1.0.
// kPure keeps only that first one, while kBuzz gives the later ones the most weight.
constexpr std::array<float, 4> kPure{1.0f, 0.0f, 0.0f, 0.0f};
constexpr std::array<float, 4> kBell{1.0f, 0.35f, 0.12f, 0.05f};
constexpr std::array<float, 4> kWarm{1.0f, 0.25f, 0.0f, 0.0f};
constexpr std::array<float, 4> kBuzz{1.0f, 0.7f, 0.45f, 0.3f};
constexpr std::array<float, 4> kBrass{1.0f, 0.55f, 0.35f, 0.2f};

// A tone with its place in the effect. The start is measured from the beginning of the clip, in
// the same unit as the recipe's length.
struct TimedTone {
    double start;
    Tone tone;
};

// The same for noise. Tones and noises are kept in separate lists because they are added by
// different functions.
struct TimedHiss {
    double start;
    Hiss hiss;
};

// An effect is a few notes and noises laid over each other.
struct Recipe {
    // Points to a string literal, so it stays valid after the table is gone.
    const char* name;
    // Sets the size of the buffer, whatever the parts need, so it has to cover the latest start
    // plus length. In levelselect the last bell ends at 0.21 + 0.36 = 0.57, inside 0.6. Check this
    // when a part is moved or made longer.
    double length;
    // Either list may be empty: rustle has no tones and ding_low has no noise. An empty tone list
    // must still be written as {} in the table, since the fields are filled by position.
    std::vector<TimedTone> tones;
    std::vector<TimedHiss> hisses;
};

// A band of noise sweeping from one band to another: the swish of a page turning.
Hiss Swish(double length, double lowHz, double highHz, double lowHzEnd, double highHzEnd,
           std::uint32_t seed) {
    // The direction of the sweep comes from the arguments: colorpageselect goes up from 600-1500
    // to 1800-4500, and levelpageselect goes down from 1600-4200 to 500-1400. The seed is a fixed
    // number, and each noise in the table has its own.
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
    // Takes a note number and lets NoteHz turn it into a frequency. No end frequency is given,
    // unlike in the gliding tones, and the gain is left at its default.
    return {.hz = NoteHz(note), .length = length, .attack = 0.003, .decay = decay, .harmonics = kBell};
}

Tone Bubble(double hz) {
    // The pitch rises to 1.9 times its start, so Bubble(340) ends at 646. The gain is low because
    // several bubbles are laid over a wash of noise.
    return {.hz = hz, .hzEnd = hz * 1.9, .length = 0.07, .attack = 0.005, .gain = 0.22f, .harmonics = kPure};
}

// Noise whose band darkens or brightens as it fades: splashes, scrapes and breaths.
Hiss Wash(double length, double attack, double decay, double lowHz, double highHz, double lowHzEnd,
          double highHzEnd, std::uint32_t seed, float gain = 1.0f) {
    // The gain comes after the seed so that it can be left out; only yay passes its own, 0.4, to
    // keep the breath under its two voices.
    return {.length = length,
            .attack = attack,
            .decay = decay,
            .lowHz = lowHz,
            .highHz = highHz,
            .lowHzEnd = lowHzEnd,
            .highHzEnd = highHzEnd,
            .gain = gain,
            .seed = seed};
}

// A held, gliding note with vibrato: voices, growing and slurping.
Tone Warble(double hz, double hzEnd, double length, float gain, std::array<float, 4> harmonics,
            double vibratoHz, double vibratoCents) {
    // Attack and release are fixed here and no decay is given, in contrast to Blip, whose decay
    // follows its length. A very short warble would be taken up mostly by the 0.03 attack and 0.1
    // release.
    return {.hz = hz,
            .hzEnd = hzEnd,
            .length = length,
            .attack = 0.03,
            .release = 0.1,
            .gain = gain,
            .harmonics = harmonics,
            .vibratoHz = vibratoHz,
            .vibratoCents = vibratoCents};
}

// A short burst of noise in a fixed band: taps, clicks, crunches and scratches.
Hiss Burst(double length, double lowHz, double highHz, float gain, std::uint32_t seed) {
    // The decay is tied to the length, so bursts of different lengths keep the same shape: 0.12
    // gives 0.04 and 0.03 gives 0.01. No end band is given.
    return {.length = length,
            .attack = 0.002,
            .decay = length / 3.0,
            .lowHz = lowHz,
            .highHz = highHz,
            .gain = gain,
            .seed = seed};
}

// A gliding note with a quick fall: blips, thuds and the rise of a bubble.
Tone Blip(double hz, double hzEnd, double length, float gain, std::array<float, 4> harmonics) {
    // Rising or falling depends only on which frequency is larger: gulp puts a rise from 170 to
    // 420 before a fall from 320 to 130. The decay is a third of the length, as in Burst.
    return {.hz = hz,
            .hzEnd = hzEnd,
            .length = length,
            .attack = 0.004,
            .decay = length / 3.0,
            .gain = gain,
            .harmonics = harmonics};
}

// A friendly bark: a falling, buzzy note over a puff of breath.
TimedTone Bark(double start, double hz) {
    // Returns the tone together with its start, so it stands in the table without an extra pair of
    // braces. The breath is not part of it: each recipe adds a Burst at the same start, and in
    // bark_high both barks have one, at 0.0 and 0.16. Move the two together. The pitch falls to
    // 0.55 of its start, from 460 to 253 for bark_low.
    return {start,
            {.hz = hz,
             .hzEnd = hz * 0.55,
             .length = 0.13,
             .attack = 0.008,
             .decay = 0.06,
             .harmonics = kBuzz,
             .vibratoHz = 30.0,
             .vibratoCents = 40.0}};
}

Tone Brass(int note, double length) {
    // The decay is as long as the note itself, so it fades far less quickly than a Bell, whose
    // decay is about a third of its length. The gain is kept at 0.3 because tada sounds three and
    // then four of these notes together.
    return {.hz = NoteHz(note),
            .length = length,
            .attack = 0.015,
            .decay = length,
            .release = 0.08,
            .gain = 0.3f,
            .harmonics = kBrass,
            .vibratoHz = 5.5,
            .vibratoCents = 12.0};
}

// Each row gives the name, the length, the tones and the noises, in that order. To add an effect,
// add a row with a name not yet used and a seed of its own for each noise; MakeEffects needs no
// change.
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
         {{0.0, Wash(0.42, 0.015, 0.12, 300, 2600, 120, 500, 37)}}},
        // The sticker scene's sounds.
        {"pick", 0.1, {{0.0, Blip(620, 1150, 0.08, 0.5f, kWarm)}}, {}},
        {"drop", 0.18, {{0.0, Blip(420, 170, 0.15, 0.5f, kWarm)}}, {{0.0, Burst(0.08, 80, 700, 0.5f, 41)}}},
        {"stick",
         0.14,
         {{0.02, Blip(760, 1020, 0.1, 0.45f, kWarm)}},
         {{0.0, Burst(0.03, 1500, 5000, 0.6f, 43)}}},
        {"gulp",
         0.32,
         {{0.0, Blip(170, 420, 0.12, 0.5f, kWarm)}, {0.11, Blip(320, 130, 0.18, 0.5f, kWarm)}},
         {}},
        {"rustle",
         0.46,
         {},
         {{0.0, Burst(0.12, 1800, 6000, 0.5f, 47)},
          {0.08, Burst(0.12, 2200, 7000, 0.45f, 53)},
          {0.17, Burst(0.12, 1600, 5500, 0.5f, 59)},
          {0.27, Burst(0.16, 2000, 6500, 0.4f, 61)}}},
        {"apple_pop", 0.24, {{0.0, Blip(480, 1400, 0.08, 0.5f, kWarm)}, {0.05, Bell(88, 0.16, 0.05)}}, {}},
        {"plop", 0.14, {{0.0, Blip(280, 880, 0.1, 0.5f, kPure)}}, {}},
        {"splash",
         0.56,
         {{0.05, Bubble(520)}, {0.12, Bubble(700)}, {0.2, Bubble(600)}, {0.3, Bubble(820)}},
         {{0.0, Wash(0.5, 0.006, 0.14, 500, 5000, 200, 1200, 67)}}},
        {"grow",
         0.82,
         {{0.0, Warble(300, 900, 0.5, 0.35f, kWarm, 7.0, 30.0)},
          {0.44, Bell(84, 0.36, 0.12)},
          {0.5, Bell(91, 0.3, 0.1)}},
         {}},
        {"bark_low", 0.2, {Bark(0.0, 460)}, {{0.0, Burst(0.06, 300, 1800, 0.35f, 71)}}},
        {"bark_high",
         0.34,
         {Bark(0.0, 700), Bark(0.16, 760)},
         {{0.0, Burst(0.05, 500, 2500, 0.3f, 73)}, {0.16, Burst(0.05, 500, 2500, 0.3f, 79)}}},
        {"chomp",
         0.28,
         {{0.0, Blip(170, 110, 0.07, 0.4f, kWarm)}, {0.14, Blip(160, 100, 0.07, 0.4f, kWarm)}},
         {{0.0, Burst(0.07, 300, 2800, 1.0f, 83)}, {0.14, Burst(0.08, 300, 2600, 1.0f, 89)}}},
        {"ding_low", 0.62, {{0.0, Bell(79, 0.6, 0.2)}}, {}},
        {"ding_high", 0.62, {{0.0, Bell(86, 0.6, 0.2)}}, {}},
        {"yay",
         0.62,
         {{0.0, Warble(440, 660, 0.5, 0.35f, kBuzz, 6.0, 40.0)},
          {0.02, Warble(660, 990, 0.48, 0.25f, kWarm, 6.5, 40.0)}},
         {{0.0, Wash(0.55, 0.05, 0.3, 700, 3000, 0, 0, 97, 0.4f)}}},
        {"shutter",
         0.16,
         {{0.0, {.hz = 2400, .length = 0.02, .attack = 0.001, .gain = 0.3f, .harmonics = kPure}}},
         {{0.0, Burst(0.03, 2000, 8000, 0.9f, 101)}, {0.07, Burst(0.05, 900, 5000, 0.9f, 103)}}},
        {"stamp",
         0.16,
         {{0.0, Blip(220, 120, 0.12, 0.5f, kWarm)}},
         {{0.0, Burst(0.05, 200, 1500, 0.6f, 107)}}},
        {"scoop",
         0.26,
         {{0.02, Blip(360, 250, 0.14, 0.3f, kWarm)}},
         {{0.0, Wash(0.22, 0.02, 0.08, 600, 1800, 200, 800, 109)}}},
        {"slurp",
         0.44,
         {{0.0, Warble(300, 720, 0.38, 0.35f, kWarm, 22.0, 90.0)}},
         {{0.0, Swish(0.4, 500, 1500, 900, 3000, 113)}}},
        {"scribble",
         0.42,
         {},
         {{0.0, Burst(0.06, 1500, 5000, 0.7f, 127)},
          {0.08, Burst(0.05, 1800, 6000, 0.6f, 131)},
          {0.15, Burst(0.07, 1400, 4800, 0.7f, 137)},
          {0.25, Burst(0.05, 1700, 5600, 0.6f, 139)},
          {0.32, Burst(0.07, 1500, 5200, 0.7f, 149)}}},
        {"puff", 0.26, {}, {{0.0, Wash(0.22, 0.02, 0.07, 200, 1500, 150, 600, 151)}}},
        {"balloon_pop",
         0.22,
         {{0.0, Blip(130, 60, 0.12, 0.4f, kWarm)}},
         {{0.0, Burst(0.09, 300, 7000, 1.0f, 157)}}},
        {"whoosh", 0.44, {}, {{0.0, Swish(0.42, 300, 900, 1500, 4000, 163)}}},
        {"twinkle",
         0.46,
         {{0.0, Bell(96, 0.25, 0.08)},
          {0.05, Bell(100, 0.25, 0.08)},
          {0.1, Bell(103, 0.25, 0.08)},
          {0.15, Bell(108, 0.28, 0.09)}},
         {}},
        {"tada",
         0.96,
         {{0.0, Brass(67, 0.14)},
          {0.0, Brass(71, 0.14)},
          {0.0, Brass(74, 0.14)},
          {0.16, Brass(72, 0.78)},
          {0.16, Brass(76, 0.78)},
          {0.16, Brass(79, 0.78)},
          {0.16, Brass(84, 0.78)}},
         {}},
    };
}

} // namespace

std::vector<Clip> MakeEffects() {
    std::vector<Clip> clips;
    // The table is a temporary, and the range-for keeps it alive until the loop ends, so the
    // references to its recipes stay valid throughout.
    for (const Recipe& recipe : Recipes()) {
        // Each recipe gets a new buffer of its full length before anything is added, so parts can
        // be laid over each other at their own starts.
        Samples samples(SampleCount(recipe.length));
        for (const TimedTone& t : recipe.tones) {
            AddTone(samples, t.start, t.tone);
        }
        for (const TimedHiss& h : recipe.hisses) {
            AddHiss(samples, h.start, h.hiss);
        }
        // Has to come after all the parts are in, since the peak of the sum is not known earlier.
        // The gains in the table therefore set the balance between the parts of one effect, not
        // how loud it is next to the others.
        Normalise(samples, kEffectPeak);
        // The buffer is moved and not copied. It is not used again, as the next pass declares its
        // own.
        clips.push_back({recipe.name, std::move(samples)});
    }
    return clips;
}

} // namespace synth
