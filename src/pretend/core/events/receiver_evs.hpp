/*
 * Extends the base filter with the data a reaction needs, one struct for each kind. Every
 * VisitFields hides its parent's version instead of overriding it, so each calls the parent first
 * and then visits its own fields. Matching never looks at the added fields. The plain aliases are
 * all one type, so neither overloads nor templates can tell them apart.
 */
#pragma once

#include "audio/sfx_data.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"
#include "pretend/core/events/base_receiver_ev.hpp"
#include "pretend/core/events/sender_evs.hpp"
#include "pretend/core/events/tweenable_data.hpp"

#include <string>
#include <vector>

namespace platform {
// A declaration is enough, since only a pointer to it is held below.
class Node;
}

// The receiver filters that components carry as authored fields. Each matches through
// BaseReceiverEv::Matches; the extra fields tell the owning component how to react.
namespace Vantor::Pretend {

// Filters whose match is the whole message: the reaction is the owning component's.
using ArrayableEv = BaseReceiverEv;
using PoolableEv = BaseReceiverEv;
using RendererEv = BaseReceiverEv;
using ScreenCaptureEv = BaseReceiverEv;
using SequentialEv = BaseReceiverEv;

// Switches a component on or off.
struct ActivatorEv : BaseReceiverEv {
    // Not virtual: called through a BaseReceiverEv reference, the base version would run and
    // m_flag would be left out.
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_flag", m_flag);
    }
    // The wanted state, so a filter left at its default switches off.
    bool m_flag = false;
};

// Shows or hides a node (the owner's own when none is set).
struct VisibilityEv : ActivatorEv {
    void VisitFields(platform::FieldVisitor& v) {
        // Goes through ActivatorEv rather than the base filter; otherwise m_flag, the choice
        // between show and hide, would not be visited.
        ActivatorEv::VisitFields(v);
        platform::Field(v, "m_otherObject", m_otherObject);
    }
    // A plain pointer: the record does not delete the node.
    platform::Node* m_otherObject = nullptr;
};

struct ArrayableAnimEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_duration", m_duration);
    }
    float m_duration = 0.0f;
};

struct AudioEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_sfxs", m_sfxs);
    }
    std::vector<Audio::SfxData> m_sfxs;
};

// Holds exactly one tween, where VisualEv holds a list.
struct AudioVisualEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_tween", m_tween);
        platform::Field(v, "m_sfxs", m_sfxs);
        platform::Field(v, "m_onDoneTweenEv", m_onDoneTweenEv);
    }
    TweenableData m_tween;
    std::vector<Audio::SfxData> m_sfxs;
    TweenSenderEv m_onDoneTweenEv;
};

struct CloneableEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_nativeSizeRatio", m_nativeSizeRatio);
        platform::Field(v, "m_maxSize", m_maxSize);
    }
    float m_nativeSizeRatio = 0.0f;
    float m_maxSize = 0.0f;
};

struct CounterDeltaEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_resetFirst", m_resetFirst);
        platform::Field(v, "m_delta", m_delta);
    }
    bool m_resetFirst = false;
    // Signed, so a filter can count down as well as up; no range is checked here.
    int m_delta = 0;
};

struct CounterMaxEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_max", m_max);
    }
    int m_max = 0;
};

// Tested only against collision events.
struct DestroyerEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_anchorFromCenter", m_anchorFromCenter);
        platform::Field(v, "m_destroyTweenId", m_destroyTweenId);
        platform::Field(v, "m_onDestroyedEv", m_onDestroyedEv);
    }
    platform::Vector2 m_anchorFromCenter{};
    // Names a tween by id only; the record carries no tween data, unlike AudioVisualEv.
    std::string m_destroyTweenId;
    // Held by value as the base type, so it keeps just the two ids; the extra data of a subclass
    // assigned to it would be cut off. With both ids empty it is not sendable.
    BaseSenderEv m_onDestroyedEv;
};

struct NavigatorSceneEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_sceneId", m_sceneId);
        platform::Field(v, "m_sfxs", m_sfxs);
    }
    std::string m_sceneId;
    std::vector<Audio::SfxData> m_sfxs;
};

struct RecordEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_recordIds", m_recordIds);
        platform::Field(v, "m_isTemporary", m_isTemporary);
        platform::Field(v, "m_onRecordedEv", m_onRecordedEv);
    }
    std::vector<std::string> m_recordIds;
    // One flag for the whole list: ids that need different settings take separate filters.
    bool m_isTemporary = false;
    BaseSenderEv m_onRecordedEv;
};

// Moves the cursor of the SelectArrayEv that holds it.
struct SelectableEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_delta", m_delta);
    }
    // Signed, so 1 and -1 move the cursor in opposite directions.
    int m_delta = 0;
};

struct StickableEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_centerToParent", m_centerToParent);
        platform::Field(v, "m_offset", m_offset);
        platform::Field(v, "m_duration", m_duration);
        platform::Field(v, "m_onStickedEv", m_onStickedEv);
    }
    // Decides how PtdStickable reads the offset: when set, as a place inside the parent's area;
    // when clear, as a step from where the object was dropped.
    bool m_centerToParent = false;
    platform::Vector2 m_offset{};
    // A value near 0 becomes 0.2 for a centred stick; the other kind uses it as it stands.
    float m_duration = 0.0f;
    // Copied when the stick starts and broadcast from that copy when the glide ends.
    StickableSenderEv m_onStickedEv;
};

struct TextEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_text", m_text);
    }
    std::string m_text;
};

struct VisualEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_data", m_data);
        platform::Field(v, "m_onDoneTweenEv", m_onDoneTweenEv);
    }
    // One match can bring several tweens, but there is a single done event for the whole list.
    std::vector<TweenableData> m_data;
    TweenSenderEv m_onDoneTweenEv;
};

} // namespace Vantor::Pretend
