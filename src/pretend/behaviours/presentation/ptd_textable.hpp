#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string>
#include <vector>

namespace platform {
class Text;
}

namespace Vantor::Pretend {

// Shows the text of the first matching filter, then reports it.
class PtdTextable final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdTextable"; }
    void VisitFields(platform::FieldVisitor& v) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The text last shown, without the report.
    void OnLoaded() override;

    void SetText(const std::string& txt);

private:
    std::vector<TextEv> m_textEvs;
    platform::Text* m_text = nullptr;
    bool m_hasShowEv = false;
    BaseSenderEv m_onShowEv;
    platform::SaveKey m_saveKey{*this, "text", "<id>", "the text it shows"};
};

} // namespace Vantor::Pretend
