// Every key a pretend object's record holds is one its components declare, so the component reference,
// which prints those declarations, lists every key a save can hold.
#include "platform/core/component.hpp"
#include "platform/core/node.hpp"
#include "platform/core/save_key.hpp"
#include "play_input.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "pretend_rig.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

// A declared key matches the keys it stands for: the name, then the component's id where the form says
// "<id>", then anything the form goes on with.
bool Declares(const platform::Component& component, const std::string& id, const std::string& key) {
    for (const platform::SaveKey* declared : component.GetSaveKeys()) {
        std::string written(declared->GetName());
        std::string_view rest = declared->GetForm();
        if (rest.starts_with("<id>")) {
            written += id;
            rest.remove_prefix(4);
        }
        if (rest.empty() ? key == written : key.starts_with(written)) {
            return true;
        }
    }
    return false;
}

bool DeclaredOn(PtdObject& object, const std::string& key) {
    if (Declares(object, "", key)) {
        return true;
    }
    for (IComponent* part : object.GetComponentSystem().Components()) {
        const auto* component = dynamic_cast<const platform::Component*>(part);
        if (component != nullptr && Declares(*component, part->GetComponentId(), key)) {
            return true;
        }
    }
    return false;
}

// Every event id a component of the scene names, in a filter or in a report.
class EventIds final : public platform::PassingFieldVisitor {
public:
    using PassingFieldVisitor::Visit;
    void Visit(std::string_view name, std::string& value) override {
        if (name == "m_eventId" && !value.empty()) {
            ids.insert(value);
        }
    }
    void VisitRecord(std::string_view, RecordRef& record) override { record.VisitFields(*this); }
    void VisitList(std::string_view, ListRef& list) override {
        for (std::size_t i = 0; i < list.Size(); ++i) {
            list.VisitElement(*this, i);
        }
    }

    std::set<std::string> ids;
};

class SaveKeys : public ::testing::TestWithParam<const char*> {};

// Each object of the scene is tapped, dragged a little and sends every event id the scene names, which
// sets most of what the scene can save.
TEST_P(SaveKeys, EveryKeyAPlayedSceneSavesIsDeclaredByAComponentOfItsObject) {
    PretendRig rig;
    rig.Load(GetParam());
    EventIds events;
    for (PtdObject* object : rig.Controller().GetObjects()) {
        for (IComponent* part : object->GetComponentSystem().Components()) {
            dynamic_cast<platform::Component&>(*part).VisitFields(events);
        }
    }
    for (PtdObject* object : rig.Controller().GetObjects()) {
        if (object->IsLeaving() || !object->GetNode().IsActiveInHierarchy()) {
            continue;
        }
        const platform::Vector2 at = ScreenPoint(object->GetNode());
        Tap(rig.Runtime(), at);
        Drag(rig.Runtime(), at, at + platform::Vector2{60.0f, -40.0f}, 10);
        for (const std::string& id : events.ids) {
            if (!object->IsLeaving()) {
                rig.Controller().BroadcastEvent(*object, BaseSenderEv(object->GetObjectId(), id));
            }
        }
        rig.Step(30);
    }
    std::size_t keys = 0;
    for (PtdObject* object : rig.Controller().GetObjects()) {
        object->OnSave();
        for (const KVData& pair : object->GetObjectData().kv) {
            ++keys;
            EXPECT_TRUE(DeclaredOn(*object, pair.k)) << object->GetNode().GetPath() << ": " << pair.k;
        }
    }
    EXPECT_GT(keys, 0u);
}

INSTANTIATE_TEST_SUITE_P(FixtureScenes, SaveKeys,
                         ::testing::Values("Input", "Drop", "Logic", "Presentation", "Records", "Vanish"));

} // namespace
} // namespace Vantor::Pretend::Testing
