/*
 * Runs an update a fixed number of times and keeps what each run returned and the values read
 * right after it, so that a test can compare a whole timeline with an expected one.
 */
#pragma once

#include <functional>
#include <ostream>
#include <vector>

namespace Vantor::Tween::Testing {

// One update of a frame timeline: what the update reported and the values seen after it.
struct Frame {
    bool playing;
    std::vector<float> values;
    int index = 0;

    friend bool operator==(const Frame& a, const Frame& b) {
        if (a.playing != b.playing || a.index != b.index || a.values.size() != b.values.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.values.size(); ++i) {
            const float diff = a.values[i] - b.values[i];
            // Values up to 1e-4 apart count as equal, so float rounding does not break a match:
            // 0.50005 equals 0.5, 0.5002 does not.
            if (diff > 1e-4f || diff < -1e-4f) {
                return false;
            }
        }
        return true;
    }
    friend std::ostream& operator<<(std::ostream& os, const Frame& f) {
        os << (f.playing ? "playing" : "done") << " #" << f.index << " [";
        for (float v : f.values) {
            os << v << ' ';
        }
        return os << ']';
    }
};

// Runs `frames` updates and records each one.
inline std::vector<Frame> Record(
    int frames, const std::function<bool()>& update, const std::function<std::vector<float>()>& read,
    const std::function<int()>& index = [] { return 0; }) {
    std::vector<Frame> timeline;
    // An update that returns false does not end the loop, so the frames after the finish are
    // recorded as well.
    for (int i = 0; i < frames; ++i) {
        const bool playing = update();
        timeline.push_back({playing, read(), index()});
    }
    return timeline;
}

} // namespace Vantor::Tween::Testing
