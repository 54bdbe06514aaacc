/*
 * Loads sprites and moves a fixed set of image copies between two vectors, m_items for the hidden
 * and m_released for the shown. TakeFree and GiveBack carry a copy from one to the other, and
 * undoing is giving back the newest. Describe and Restore turn a shown copy into strings and back,
 * and Restore draws on the same hidden stack. Both vectors hold plain pointers, so ForgetUnder has
 * to drop those whose nodes are going away.
 */
#include "pretend/behaviours/cloning/clone_pool.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/image.hpp"
#include "pretend/behaviours/cloning/clone_sizing.hpp"
#include "pretend/core/save/saved_fields.hpp"
#include "util/image_extensions.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void ClonePool::LoadSprites(platform::Resources& resources, std::span<const std::string> folders) {
    for (const std::string& folder : folders) {
        for (std::shared_ptr<platform::Sprite>& sprite : resources.LoadAllSprites(folder)) {
            if (FindSprite(sprite->name) == nullptr) {
                m_sprites.push_back(std::move(sprite));
            }
        }
    }
}

void ClonePool::Prepare(platform::Runtime& runtime, platform::Image* reference, platform::Node* parent,
                        int count) {
    // Without a template the pool stays empty, and TakeFree then returns null.
    if (reference == nullptr) {
        return;
    }
    platform::Node& templateNode = reference->GetNode();
    // With a template named "a" and a count of 3 the stack is a, a1, a2, so a2 is handed out
    // first. A count of 0 leaves the template untouched, not even hidden.
    for (int i = 0; i < count; ++i) {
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

// Only moves the copy between the vectors; the caller still has to give it a sprite and activate
// it.
platform::Image* ClonePool::TakeFree() {
    if (m_items.empty()) {
        return nullptr;
    }
    platform::Image* copy = m_items.back();
    m_items.pop_back();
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

std::vector<std::string> ClonePool::Describe(const platform::Image& copy) {
    const platform::Vector2 size = RectTransformExtensions::Size(copy.GetRectTransform());
    const platform::Vector2 at = copy.GetRectTransform().GetAnchoredPosition();
    return {ImageExtensions::SpriteName(copy), SavedFields::FromFloat(size.x), SavedFields::FromFloat(size.y),
            SavedFields::FromFloat(at.x), SavedFields::FromFloat(at.y)};
}

// All fields are checked before a copy is taken, so a bad entry uses none up. Width and height
// must be above 0, while the position may be negative.
platform::Image* ClonePool::Restore(const std::vector<std::string>& fields) {
    int numbers[4] = {};
    bool whole = fields.size() == 5;
    // `whole` in the condition keeps fields[i + 1] from being read when there are not exactly five
    // fields.
    for (std::size_t i = 0; whole && i < 4; ++i) {
        whole = SavedFields::ToInt(fields[i + 1], numbers[i]);
    }
    if (!whole || numbers[0] <= 0 || numbers[1] <= 0) {
        return nullptr;
    }
    std::shared_ptr<platform::Sprite> sprite = FindSprite(fields[0]);
    if (sprite == nullptr || !HasFree()) {
        return nullptr;
    }
    platform::Image& copy = *TakeFree();
    RectTransformExtensions::SetSize(
        copy.GetRectTransform(),
        platform::Vector2{static_cast<float>(numbers[0]), static_cast<float>(numbers[1])});
    copy.GetRectTransform().SetAnchoredPosition(
        {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])});
    // Zero for both ratio and maximum asks for no sizing from the sprite, so the saved size set
    // above stays.
    ShowClone(copy, std::move(sprite), 0.0f, 0.0f);
    return &copy;
}

void ClonePool::ForgetUnder(const platform::Node& gone) {
    const auto under = [&gone](const platform::Image* copy) {
        return &copy->GetNode() == &gone || copy->GetNode().IsDescendantOf(gone);
    };
    // erase_if keeps the order of what remains, so the next copy handed out or undone is still the
    // right one.
    std::erase_if(m_items, under);
    std::erase_if(m_released, under);
}

// The copy may lie anywhere among the shown ones, and it becomes the next to be handed out. It
// must be a shown one: a hidden copy would enter m_items twice and could then be handed out twice.
void ClonePool::GiveBack(platform::Image& copy) {
    std::erase(m_released, &copy);
    copy.GetNode().SetActive(false);
    m_items.push_back(&copy);
}

} // namespace Vantor::Pretend
