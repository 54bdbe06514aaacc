/*
 * Gives the scene a root node of its own, marked before it is used.
 */
#include "platform/scene/scene.hpp"

namespace platform {

Scene::Scene(std::string name, int buildIndex)
    : m_name(std::move(name)), m_buildIndex(buildIndex), m_root(std::make_unique<Node>("SceneRoot")) {
    m_root->MarkSceneRoot(nullptr);
}

} // namespace platform
