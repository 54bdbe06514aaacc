/*
 * Composes looping tunes from small tables: a chord and a melody rhythm for each bar, plus tempo,
 * key and a seed. Render walks the bars and mixes a sustained chord, a bass line, optional
 * off-beat or broken chords and a semi-random melody into one buffer through AddTone and AddHiss,
 * wrapping past the end. Pitches stay scale steps until ScaleNote and NoteHz turn them into
 * frequencies. The melody position and the dice carry over from bar to bar, so changing an early
 * bar can alter the later ones.
 */
#include "music.hpp"

#include "voice.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace synth {

namespace {

constexpr float kMusicPeak = 0.6f;
// Each rhythm string needs exactly this many characters, because the melody loop indexes it from 0
// to 7.
constexpr int kEighthsPerBar = 8;
constexpr std::array<int, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};

// Rhythms of one bar in eighths: 'x' starts a note, '-' holds it, '.' rests.
constexpr const char* kRhythms[] = {"x-x-x-x-", "x--xx-x-", "x-xxx---", "x---x-x-", "x-------", "xx-x-xx-"};

// degrees sets the number of bars, and rhythms needs an entry for each of them because both are
// read with the same index. The bar count should be a multiple of four, since the final cadence is
// only played when the last bar also ends a phrase.
struct Song {
    const char* name;
    double bpm;
    int key;                  // MIDI note of the tonic the chords are built on
    std::vector<int> degrees; // chord of each bar, as a degree of the major scale (0 = tonic)
    std::vector<int> rhythms; // melody rhythm of each bar, an index into kRhythms
    std::uint32_t seed;
    double leadDecay; // how long the melody notes ring
    bool bouncy;      // off-beat chords and a shaker, for the livelier menu tune
    bool arpeggio;    // a quiet broken chord in eighths, for the calmer tune
};

// A small linear congruential generator so the tunes come out the same on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_state(seed) {}
    // Returns 0 to sides - 1; sides must be positive. The upper half of the state is used because
    // the low bits of such a generator repeat after short periods.
    int Roll(int sides) {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 16) % static_cast<std::uint32_t>(sides));
    }

private:
    std::uint32_t m_state;
};

// Turns a scale step into a MIDI note, seven steps to the octave. Subtracting 6 from negative
// steps makes the division round down, which keeps the table index in 0..6: step -1 gives octave
// -1 and index 6, so key - 1, while step 9 gives octave 1 and index 2, so key + 16.
int ScaleNote(int key, int step) {
    const int octave = (step >= 0 ? step : step - 6) / 7;
    return key + 12 * octave + kMajorScale[static_cast<std::size_t>(step - 7 * octave)];
}

// Scale steps of the triad on a degree.
std::array<int, 3> Triad(int degree) {
    return {degree, degree + 2, degree + 4};
}

bool IsChordStep(int step, int degree) {
    // The second modulo brings negative remainders back into 0..6, so steps below the degree work
    // too.
    const int within = ((step - degree) % 7 + 7) % 7;
    return within == 0 || within == 2 || within == 4;
}

// The chord tone nearest to a scale step (ties go up).
int NearestChordStep(int step, int degree) {
    // Needs no upper bound: chord tones are at most three steps apart, so one is found at distance
    // 0 or 1. Step 9 on degree 4 is no chord tone, nor is 10, so the result is 8.
    for (int distance = 0;; ++distance) {
        if (IsChordStep(step + distance, degree)) {
            return step + distance;
        }
        if (IsChordStep(step - distance, degree)) {
            return step - distance;
        }
    }
}

Samples Render(const Song& song) {
    const double beat = 60.0 / song.bpm;
    const double eighth = beat / 2.0;
    const double bar = 4.0 * beat;
    const int bars = static_cast<int>(song.degrees.size());
    // The buffer covers exactly the bars and no tail, because ringing notes wrap to the start. At
    // 80 bpm a bar lasts 3 s, so twelve bars make 36 s.
    Samples s(SampleCount(bar * bars));
    Dice dice(song.seed);

    constexpr std::array<float, 4> bell{1.0f, 0.3f, 0.1f, 0.04f};
    constexpr std::array<float, 4> warm{1.0f, 0.22f, 0.06f, 0.0f};
    constexpr std::array<float, 4> round{1.0f, 0.0f, 0.08f, 0.0f};

    int melodyStep = 9; // two scale steps above the tonic, an octave up
    for (int b = 0; b < bars; ++b) {
        const double barStart = b * bar;
        const int degree = song.degrees[static_cast<std::size_t>(b)];
        const bool lastOfPhrase = b % 4 == 3;

        // Each chord lasts 0.6 s into the next bar and fades over its final 0.5 s, while the next
        // one rises over 0.35 s, so the changes overlap without a gap.
        for (int step : Triad(degree)) {
            AddTone(s, barStart,
                    {.hz = NoteHz(ScaleNote(song.key, step)),
                     .length = bar + 0.6,
                     .attack = 0.35,
                     .decay = 2.5,
                     .release = 0.5,
                     .gain = 0.07f,
                     .harmonics = warm,
                     .vibratoHz = 4.5,
                     .vibratoCents = 6.0},
                    true);
        }

        const int bassRoot = ScaleNote(song.key - 24, degree);
        const int bassFifth = ScaleNote(song.key - 24, degree + 4);
        // Root on the first beat and fifth on the third. At 1.8 beats each note ends before the
        // next one starts.
        for (int beatIndex : {0, 2}) {
            AddTone(s, barStart + beatIndex * beat,
                    {.hz = NoteHz(beatIndex == 0 ? bassRoot : bassFifth),
                     .length = 1.8 * beat,
                     .attack = 0.01,
                     .decay = 0.7,
                     .release = 0.15,
                     .gain = 0.32f,
                     .harmonics = round},
                    true);
        }

        if (song.bouncy) {
            // Odd eighths fall halfway between the beats.
            for (int e = 1; e < kEighthsPerBar; e += 2) {
                for (int step : Triad(degree)) {
                    AddTone(s, barStart + e * eighth,
                            {.hz = NoteHz(ScaleNote(song.key, step)),
                             .length = 0.25,
                             .attack = 0.004,
                             .decay = 0.07,
                             .gain = 0.045f,
                             .harmonics = bell},
                            true);
                }
                // The seed differs for each hit, so the shaker does not repeat one identical noise
                // burst.
                AddHiss(s, barStart + e * eighth,
                        {.length = 0.08,
                         .attack = 0.005,
                         .decay = 0.025,
                         .lowHz = 5000,
                         .highHz = 9000,
                         .gain = 0.12f,
                         .seed = static_cast<std::uint32_t>(b * 8 + e + 1)},
                        true);
            }
        }
        if (song.arpeggio) {
            const auto triad = Triad(degree);
            constexpr int order[kEighthsPerBar] = {0, 1, 2, 3, 2, 1, 0, 1};
            for (int e = 0; e < kEighthsPerBar; ++e) {
                // Order value 3 stands for the root an octave higher, seven scale steps up,
                // because the triad itself has only indices 0 to 2.
                const int step = order[e] == 3 ? triad[0] + 7 : triad[static_cast<std::size_t>(order[e])];
                AddTone(s, barStart + e * eighth,
                        {.hz = NoteHz(ScaleNote(song.key, step)),
                         .length = 0.6,
                         .attack = 0.005,
                         .decay = 0.2,
                         .release = 0.1,
                         .gain = 0.06f,
                         .harmonics = bell},
                        true);
            }
        }

        // The melody: chord tones on the strong eighths, scale steps between them, a long chord tone to
        // close every four-bar phrase.
        const char* rhythm = lastOfPhrase ? "x---x---" : kRhythms[song.rhythms[static_cast<std::size_t>(b)]];
        // Each started note takes exactly one roll, so an added or removed note shifts the random
        // sequence for the rest of the tune.
        for (int e = 0; e < kEighthsPerBar; ++e) {
            if (rhythm[e] != 'x') {
                continue;
            }
            // Counts the eighths the note lasts, itself included: "x--xx-x-" gives 3, 1, 2 and 2.
            // A note does not carry over the bar line.
            int held = 1;
            while (e + held < kEighthsPerBar && rhythm[e + held] == '-') {
                ++held;
            }
            // Strong eighths are 0 and 4: the melody moves by -2 to 2 steps and then snaps to the
            // chord. Elsewhere it moves one step up or down.
            if (e % 4 == 0) {
                melodyStep = NearestChordStep(melodyStep + dice.Roll(5) - 2, degree);
            } else {
                melodyStep += dice.Roll(2) == 0 ? -1 : 1;
            }
            // Keeps the random walk within steps 5 to 14 by restarting it near 9; the nearest
            // chord tone there is between 8 and 10, so always in range.
            if (melodyStep < 5 || melodyStep > 14) {
                melodyStep = NearestChordStep(9, degree);
            }
            // The last bar aims for step 7, the tonic an octave up: on degree 0 it is kept, on
            // degree 4 the nearest chord tone is 8. In earlier phrases the step is already a chord
            // tone and stays as it is.
            if (lastOfPhrase && e == 4) {
                melodyStep = NearestChordStep(b == bars - 1 ? 7 : melodyStep, degree);
            }
            AddTone(s, barStart + e * eighth,
                    {.hz = NoteHz(ScaleNote(song.key, melodyStep)),
                     .length = held * eighth + song.leadDecay,
                     .attack = 0.006,
                     .decay = song.leadDecay,
                     .release = 0.12,
                     .gain = 0.3f,
                     .harmonics = bell,
                     .vibratoHz = 5.0,
                     .vibratoCents = 4.0},
                    true);
        }
    }
    return s;
}

} // namespace

std::vector<Clip> MakeMusic() {
    const Song songs[] = {
        {.name = "bg_kids_menu",
         .bpm = 104.0,
         .key = 60,
         .degrees = {0, 4, 5, 3, 0, 3, 4, 0, 5, 3, 0, 4, 3, 4, 0, 0},
         .rhythms = {0, 1, 2, 0, 0, 1, 5, 0, 3, 1, 2, 0, 0, 1, 5, 0},
         .seed = 7,
         .leadDecay = 0.22,
         .bouncy = true,
         .arpeggio = false},
        {.name = "bg_kids_gameplay",
         .bpm = 80.0,
         .key = 65,
         .degrees = {0, 5, 3, 4, 0, 2, 3, 4, 5, 3, 0, 4},
         .rhythms = {3, 4, 3, 0, 3, 1, 3, 0, 4, 3, 1, 0},
         .seed = 19,
         .leadDecay = 0.45,
         .bouncy = false,
         .arpeggio = true},
    };
    std::vector<Clip> clips;
    for (const Song& song : songs) {
        Samples samples = Render(song);
        // Summed voices can exceed 1 in the float buffer, and WriteWav would clip them, so the
        // level is set once the whole mix is finished.
        Normalise(samples, kMusicPeak);
        clips.push_back({song.name, std::move(samples)});
    }
    return clips;
}

} // namespace synth
