#pragma once

#include "platform/core/math.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"
#include "ui/c_scrollable.hpp"
#include "ui/swipe_event_data.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Image;
class RectTransform;
class Sprite;
} // namespace platform

namespace Vantor::Pretend {

// A strip that shows every sprite of a resource folder and scrolls with a finger. A tap picks the item
// nearest to the finger (within 200 units; the earlier of two equally near ones) and sends its name as the
// event id. Taps work whether or not the component is active. The strip's layout is the scene's.
class PtdSelectionBase : public PtdComponentActive, public IUpdateableComponent {
public:
    static constexpr float kPickDistance = 200.0f;

    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    void OnTap(platform::Vector2 pos);
    void OnBeginScroll(UI::SwipeEventData ev);
    void OnScroll(UI::SwipeEventData ev);
    void OnEndScroll(UI::SwipeEventData ev);

protected:
    virtual void VisitReference(platform::FieldVisitor& v) = 0;
    // Builds one item per sprite, the template being the first, and lists them with AddItem.
    virtual void MakeItems(const std::vector<std::shared_ptr<platform::Sprite>>& sprites) = 0;

    void AddItem(std::string id, platform::RectTransform& rect);
    bool HasItem(const std::string& id) const;
    // The sprite on the image, which stops taking touches; its larger side capped when asked.
    void ShowSprite(platform::Image& image, std::shared_ptr<platform::Sprite> sprite) const;
    platform::RectTransform& GetSelectionArea() const { return *m_selectionArea; }

private:
    struct Item {
        std::string id;
        platform::RectTransform* rect;
    };

    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    platform::Vector2 m_limit{};
    std::string m_spriteFolder;
    float m_maxSize = 0.0f;
    bool m_hasSelectedEv = false;
    std::string m_senderId;

    platform::RectTransform* m_selectionArea = nullptr;
    std::vector<Item> m_items;
    std::optional<UI::CScrollable> m_scrollable;
};

// Items are copies of a template image, named after it with their number; one item per sprite name.
class PtdSelection final : public PtdSelectionBase {
public:
    std::string_view TypeName() const override { return "PtdSelection"; }

protected:
    void VisitReference(platform::FieldVisitor& v) override;
    void MakeItems(const std::vector<std::shared_ptr<platform::Sprite>>& sprites) override;

private:
    platform::Image* m_reference = nullptr;
};

// Items are copies of a template node whose first child shows the sprite; each is named after its sprite.
class PtdSelectionWithContainer final : public PtdSelectionBase {
public:
    std::string_view TypeName() const override { return "PtdSelectionWithContainer"; }

protected:
    void VisitReference(platform::FieldVisitor& v) override;
    void MakeItems(const std::vector<std::shared_ptr<platform::Sprite>>& sprites) override;

private:
    platform::Node* m_reference = nullptr;
};

} // namespace Vantor::Pretend
