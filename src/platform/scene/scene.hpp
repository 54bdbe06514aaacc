#pragma once

#include "platform/core/node.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// One loaded scene: its name, its index in the build list and the hidden root its top-level nodes hang under.
class Scene {
public:
    Scene(std::string name, int buildIndex);

    const std::string& GetName() const { return m_name; }
    // The index in assets/scenes/build.json; -1 for the empty scene a runtime starts with.
    int GetBuildIndex() const { return m_buildIndex; }
    Node& GetRoot() const { return *m_root; }
    std::size_t GetRootCount() const { return m_root->GetChildCount(); }
    Node& GetRootNode(std::size_t index) const { return m_root->GetChild(index); }
    // The node at a '/'-separated path of names from the scene's top ("Canvas/Frame"), or null.
    Node* Find(std::string_view path) const { return m_root->Find(path); }

private:
    std::string m_name;
    int m_buildIndex;
    std::unique_ptr<Node> m_root;
};

} // namespace platform
