/*
 * Finds nodes by the end of their path and measures where they are on the screen. The search goes
 * depth first and tests a node before its children.
 */
#include "testing/scene_queries.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"

#include <string>

namespace testsupport {
namespace {

platform::Node* FindBelow(platform::Node& node, std::string_view path) {
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        platform::Node& child = node.GetChild(i);
        // Skipping an inactive node skips everything below it, even children that are active
        // themselves.
        if (!child.IsActiveSelf()) {
            continue;
        }
        const std::string full = child.GetPath();
        // The added slash keeps matches to whole names: "Cat" finds "Tray/Cat" but not
        // "Tray/BigCat".
        if (full == path || full.ends_with("/" + std::string(path))) {
            return &child;
        }
        if (platform::Node* found = FindBelow(child, path)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

platform::Node* FindActiveNode(platform::Runtime& runtime, std::string_view path) {
    if (platform::Node* kept = FindBelow(runtime.GetPersistentRoot(), path)) {
        return kept;
    }
    return FindBelow(runtime.GetActiveScene()->GetRoot(), path);
}

platform::Vector2 ScreenCentre(const platform::Node& node) {
    platform::Vector2 corners[4];
    node.GetRectTransform().GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (0, 0) and (100, 40)
    // give (50, 20).
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

} // namespace testsupport
