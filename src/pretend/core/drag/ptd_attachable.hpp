#pragma once

#include "pretend/core/events/attach_ev.hpp"
#include "pretend/core/objects/parent_area_data.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"
#include "pretend/core/save/save_keys.hpp"

#include <vector>

namespace Vantor::Pretend {

// Attaches its object to a configured parent on a configured event, and puts it back there on load.
class PtdAttachable final : public PtdComponentActive, public IDataProviderOf<ParentAreaData> {
public:
    std::string_view TypeName() const override { return "PtdAttachable"; }
    void VisitFields(platform::FieldVisitor& v) override;

    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The area of the filter whose event id a record of this object names under "stick_to_other".
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;
    // A filter whose parent goes attaches to nothing any more.
    void ForgetObject(PtdObject& obj) override;

private:
    std::vector<AttachEv> m_attachEvs;
    platform::SaveKey m_attachKey{*this, SaveKeys::StickToOther, "",
                                  "the event id of the filter in `m_attachEvs` that placed it"};
};

} // namespace Vantor::Pretend
