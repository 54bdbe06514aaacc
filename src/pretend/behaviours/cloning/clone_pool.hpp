#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Image;
class Node;
class Resources;
class Runtime;
class Sprite;
} // namespace platform

namespace Vantor::Pretend {

// The sprites a cloner can show and its fixed set of copies, made once: hidden ones wait on a stack
// (the last copy made is handed out first, the template last), shown ones on another, latest on top.
class ClonePool {
public:
    // Every sprite of each folder, by name; a name seen before keeps its first sprite.
    void LoadSprites(platform::Resources& resources, std::span<const std::string> folders);
    // count copies: the template itself, then new instances named after it with their index, under parent
    // with their local placement unchanged; all hidden.
    void Prepare(platform::Runtime& runtime, platform::Image* reference, platform::Node* parent, int count);

    // The sprite of that name, or null.
    std::shared_ptr<platform::Sprite> FindSprite(std::string_view name) const;
    bool HasFree() const { return !m_items.empty(); }
    // Takes a hidden copy out (null when none is left) and counts it as shown.
    platform::Image* TakeFree();
    // Hides the latest shown copy and gives it back; false when none is shown.
    bool UndoLatest();
    // Hides a shown copy and gives it back.
    void GiveBack(platform::Image& copy);

    // Copies on gone or below it leave the pool, shown or not: gone is being destroyed.
    void ForgetUnder(const platform::Node& gone);

    const std::vector<platform::Image*>& GetShown() const { return m_released; }

    // A shown copy as saved fields: its sprite's name, its width, its height and its anchored position.
    static std::vector<std::string> Describe(const platform::Image& copy);
    // Shows a hidden copy as fields from Describe describe it; null when none is left or the fields do not
    // name a sprite of the pool, a size and a place.
    platform::Image* Restore(const std::vector<std::string>& fields);

private:
    std::vector<std::shared_ptr<platform::Sprite>> m_sprites;
    std::vector<platform::Image*> m_items;
    std::vector<platform::Image*> m_released;
};

} // namespace Vantor::Pretend
