/*
 * Keeps a set of image copies in two stacks of plain pointers, hidden and shown, and a list of
 * sprites to show on them. Prepare fills the hidden stack once; after that TakeFree moves a copy
 * to the shown stack, and UndoLatest or GiveBack moves it back. The nodes themselves are not owned
 * here.
 */
#include "pretend/behaviours/cloning/clone_pool.hpp"

#include "platform/core/node.hpp"
#include "platform/media/sprite.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/image.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void ClonePool::LoadSprites(platform::Resources& resources, std::span<const std::string> folders) {
    for (const std::string& folder : folders) {
        for (std::shared_ptr<platform::Sprite>& sprite : resources.LoadAllSprites(folder)) {
            // Checked against the growing list, so a repeated name is dropped within a folder as
            // well as across folders.
            if (FindSprite(sprite->name) == nullptr) {
                m_sprites.push_back(std::move(sprite));
            }
        }
    }
}

void ClonePool::Prepare(platform::Runtime& runtime, platform::Image* reference, platform::Node* parent,
                        int count) {
    if (reference == nullptr) {
        return;
    }
    platform::Node& templateNode = reference->GetNode();
    for (int i = 0; i < count; ++i) {
        // The template serves as copy 0 and stays under its own parent. A count of 3 on a template
        // named "A" gives A, A1 and A2, with A2 on top of the stack.
        platform::Node& copy = i == 0 ? templateNode : runtime.Instantiate(templateNode, parent);
        if (i > 0) {
            copy.SetName(templateNode.GetName() + std::to_string(i));
        }
        copy.SetActive(false);
        m_items.push_back(copy.GetComponent<platform::Image>());
    }
}

std::shared_ptr<platform::Sprite> ClonePool::FindSprite(std::string_view name) const {
    const auto found =
        std::find_if(m_sprites.begin(), m_sprites.end(),
                     [name](const std::shared_ptr<platform::Sprite>& s) { return s->name == name; });
    return found != m_sprites.end() ? *found : nullptr;
}

platform::Image* ClonePool::TakeFree() {
    if (m_items.empty()) {
        return nullptr;
    }
    platform::Image* copy = m_items.back();
    m_items.pop_back();
    // The copy is counted as shown but is still inactive; the caller has to activate it.
    m_released.push_back(copy);
    return copy;
}

bool ClonePool::UndoLatest() {
    if (m_released.empty()) {
        return false;
    }
    GiveBack(*m_released.back());
    return true;
}

void ClonePool::GiveBack(platform::Image& copy) {
    // Removes the copy from any depth and keeps the order of the rest. It must be a shown one,
    // since it is pushed onto the hidden stack either way.
    std::erase(m_released, &copy);
    copy.GetNode().SetActive(false);
    m_items.push_back(&copy);
}

} // namespace Vantor::Pretend
