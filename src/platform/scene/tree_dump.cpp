/*
 * Walks the children of the persistent root, then those of the active scene's root, and turns each
 * subtree into nested JSON objects by recursion. The two roots are not listed themselves; their
 * children share one array.
 */
#include "platform/scene/tree_dump.hpp"

#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/pointer_events.hpp"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

nlohmann::ordered_json DumpNode(const Node& node, const std::function<Rect(const Node&)>& rectOf) {
    const Rect r = rectOf(node);
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        children.push_back(DumpNode(node.GetChild(i), rectOf));
    }
    // Each element is a pair led by a string, which makes the library build an object; the rect's
    // four numbers become an array.
    return {{"name", node.GetName()},
            {"path", node.GetPath()},
            {"active", node.IsActiveInHierarchy()},
            {"target", IsTapTarget(node)},
            {"rect", {r.x, r.y, r.width, r.height}},
            {"children", std::move(children)}};
}

} // namespace

std::string DumpScreenTree(Runtime& runtime, const std::function<Rect(const Node&)>& rectOf) {
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    auto addTop = [&](Node& root) {
        for (std::size_t i = 0; i < root.GetChildCount(); ++i) {
            nodes.push_back(DumpNode(root.GetChild(i), rectOf));
        }
    };
    addTop(runtime.GetPersistentRoot());
    if (Scene* scene = runtime.GetActiveScene()) {
        addTop(scene->GetRoot());
    }
    // Indents by one space per level. Names must be valid UTF-8, since dump throws otherwise.
    return nlohmann::ordered_json{{"nodes", std::move(nodes)}}.dump(1);
}

} // namespace platform
