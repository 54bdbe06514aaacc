#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace synth {

constexpr int kSampleRate = 22050;

// Mono samples in -1..1 at kSampleRate.
using Samples = std::vector<float>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

// Scales the samples so that the loudest one reaches peak.
void Normalise(Samples& samples, float peak);

// Writes 16-bit PCM mono WAV; false when the file cannot be written.
bool WriteWav(const std::string& path, const Samples& samples);

} // namespace synth
