#pragma once

#include "audio/sfx_data.hpp"
#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"
#include "pretend/core/objects/resizeable_image.hpp"
#include "ui/swipe_event_data.hpp"

namespace Vantor::Audio {
class SfxManager;
}

namespace Vantor::Pretend {

// Moves its object with one finger. The start and the end of a drag are announced to the interaction
// controllers, which then check the dropped object for collisions and let it fall.
class PtdDraggable : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdDraggable"; }
    void VisitFields(platform::FieldVisitor& v) override;

    // Sizes the touch area and listens to the object's swipes.
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    // A swipe that starts while the object is busy, this component is inactive or what the object sits in
    // claims the swipe is ignored to its end.
    void OnStartSwipe(UI::SwipeEventData ev);
    virtual void OnSwiping(UI::SwipeEventData ev);
    virtual void OnEndSwipe(UI::SwipeEventData ev);

    bool GetHasDragged() const { return m_hasDragged; }

protected:
    // Moves the object by the finger's step.
    void Follow(const UI::SwipeEventData& ev) const;

    bool m_hasDragged = false;
    platform::RectTransform* m_dragTarget = nullptr;

private:
    void Play(const Audio::SfxData& sfx) const;

    bool m_hasBeginEv = false;
    BaseSenderEv m_beginEv;
    bool m_hasEndEv = false;
    BaseSenderEv m_endEv;
    Audio::SfxData m_beginDragSfx;
    Audio::SfxData m_endDragSfx;
    ResizeableImage m_tapArea;
    bool m_parentRemains = false;
    bool m_siblingRemains = false;
    Audio::SfxManager* m_sfxManager = nullptr;
};

} // namespace Vantor::Pretend
