#pragma once

#include "platform/core/math.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Node;
class Runtime;
} // namespace platform

namespace Vantor::Pretend::Testing {

class PretendRig;

// Sends the event from the object at the path, as one of its components would.
void Send(PretendRig& rig, std::string_view objectPath, std::string eventId);
// The event ids the probe of that label got, in order.
std::vector<std::string> Got(std::string_view label);
// How often id occurs in got.
int Count(const std::vector<std::string>& got, std::string_view id);

// The screen point of a point given in the node's own coordinates (relative to its pivot).
platform::Vector2 ScreenPoint(const platform::Node& node, platform::Vector2 local = {});
// One finger down and up again at the point, a frame each.
void Tap(platform::Runtime& runtime, platform::Vector2 at);
// One finger held at the point for the given frames of 1/60 s, then lifted.
void Hold(platform::Runtime& runtime, platform::Vector2 at, int frames);
// One finger pressed at from, moved to to in even steps over the given frames, then lifted.
void Drag(platform::Runtime& runtime, platform::Vector2 from, platform::Vector2 to, int frames);

} // namespace Vantor::Pretend::Testing
