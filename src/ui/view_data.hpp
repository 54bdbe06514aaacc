#pragma once

#include "audio/sfx_data.hpp"
#include "platform/core/fields.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Vantor::UI {

// The four phases of a panel's change of visibility, as view listeners hear them.
enum class ViewState : int { WillAppear = 0, DidAppear = 1, WillDisappear = 2, DidDisappear = 3 };

// A panel's name and whether it shows when the scene starts.
struct ViewData {
    ViewData() = default;
    ViewData(std::string id, bool isDefault) : m_viewId(std::move(id)), m_isDefault(isDefault) {}
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_viewId", m_viewId);
        platform::Field(v, "m_isDefault", m_isDefault);
    }

    std::string m_viewId;
    bool m_isDefault = false;
};

// What a navigator switches: the panel, shown (true) or hidden, and the effect played after a switch.
struct ViewNavigatorData {
    ViewNavigatorData() = default;
    ViewNavigatorData(std::string id, bool flag, Audio::SfxData sfx)
        : m_viewId(std::move(id)), m_flag(flag), m_sfx(std::move(sfx)) {}
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_viewId", m_viewId);
        platform::Field(v, "m_flag", m_flag);
        platform::Field(v, "m_sfx", m_sfx);
    }

    std::string m_viewId;
    bool m_flag = false;
    Audio::SfxData m_sfx;
};

} // namespace Vantor::UI

template <> struct platform::EnumNames<Vantor::UI::ViewState> {
    static constexpr std::array<std::string_view, 4> names{"WillAppear", "DidAppear", "WillDisappear",
                                                           "DidDisappear"};
};
