/*
 * Drives a running scene from outside and reads back what its probes wrote. The touch helpers
 * queue input for finger 0 and step the runtime after it, so each queued event has a frame in
 * which to be handled. Got parses the journal the probes share, and Count tallies its result.
 */
#include "play_input.hpp"

#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "pretend_rig.hpp"

#include <algorithm>

namespace Vantor::Pretend::Testing {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

void Send(PretendRig& rig, std::string_view objectPath, std::string eventId) {
    PtdObject& sender = rig.Object(objectPath);
    rig.Controller().BroadcastEvent(sender, BaseSenderEv(sender.GetObjectId(), std::move(eventId)));
}

std::vector<std::string> Got(std::string_view label) {
    const std::string prefix = std::string(label) + " got ";
    std::vector<std::string> got;
    for (const std::string& line : ProbeJournal()) {
        // The space after "got" and the full label keep similar labels apart: "Cat" does not match
        // "Cat/Head got look Internal".
        if (line.starts_with(prefix)) {
            // Cutting at the last space drops the scope, so "Hat got look Sibling" gives "look".
            got.push_back(line.substr(prefix.size(), line.rfind(' ') - prefix.size()));
        }
    }
    return got;
}

int Count(const std::vector<std::string>& got, std::string_view id) {
    return static_cast<int>(std::count(got.begin(), got.end(), id));
}

platform::Vector2 ScreenPoint(const platform::Node& node, platform::Vector2 local) {
    return node.GetRectTransform().LocalToWorld().Apply(local);
}

void Tap(platform::Runtime& runtime, platform::Vector2 at) {
    runtime.GetInput().PushTouchDown(0, at);
    runtime.Step(kFrame);
    runtime.GetInput().PushTouchUp(0, at);
    runtime.Step(kFrame);
}

void Hold(platform::Runtime& runtime, platform::Vector2 at, int frames) {
    runtime.GetInput().PushTouchDown(0, at);
    for (int i = 0; i < frames; ++i) {
        runtime.Step(kFrame);
    }
    runtime.GetInput().PushTouchUp(0, at);
    runtime.Step(kFrame);
}

void Drag(platform::Runtime& runtime, platform::Vector2 from, platform::Vector2 to, int frames) {
    runtime.GetInput().PushTouchDown(0, from);
    runtime.Step(kFrame);
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames t runs 0.25, 0.5, 0.75, 1, so the last move lands on the release point.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        runtime.GetInput().PushTouchMove(0, from + (to - from) * t);
        runtime.Step(kFrame);
    }
    runtime.GetInput().PushTouchUp(0, to);
    runtime.Step(kFrame);
}

} // namespace Vantor::Pretend::Testing
