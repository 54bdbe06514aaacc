#include "drop_scene.hpp"
#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace Vantor::Pretend::Testing {
namespace {

constexpr const char* kBear = "Canvas/Main/Layer/Bear";
constexpr const char* kBunny = "Canvas/Main/Layer/Bear/Head/Bunny";
constexpr const char* kBow = "Canvas/Main/Layer/Bear/Head/Bunny/Head/Bow";

struct ScopeCase {
    const char* name;
    const char* sender;
    const char* receiver;
    const char* heardAs;
};

// The bear carries the bunny, the bunny the bow: three generations, each with a probe that notes the
// scope of every "hello" it hears.
class EventScopes : public DropScene, public ::testing::WithParamInterface<ScopeCase> {
protected:
    EventScopes()
        : DropScene(1.0f / 60.0f, [](PretendRig& rig) {
              for (const char* path : {kBear, kBunny, kBow}) {
                  auto& probe = rig.Node(path).AddComponent<EventProbe>();
                  probe.m_label = rig.Node(path).GetName();
                  for (EventScope scope : {EventScope::Internal, EventScope::Sibling, EventScope::Global}) {
                      BaseReceiverEv filter;
                      filter.m_type = scope;
                      filter.m_eventId = "hello";
                      filter.m_compareSenderType = ComparisonType::Contain;
                      probe.m_listenEvs.push_back(filter);
                  }
              }
          }) {}
};

// A parent and its child hear each other as siblings; two generations apart, or a child hearing a parent
// that has a parent of its own, it is global.
TEST_P(EventScopes, EachObjectHearsAnotherUnderTheScopeOfTheirRelation) {
    const ScopeCase& c = GetParam();
    Rig().Controller().BroadcastEvent(Rig().Object(c.sender), BaseSenderEv("hello"));
    const std::string heard = std::string(Rig().Node(c.receiver).GetName()) + " got hello " + c.heardAs;
    EXPECT_EQ(std::count(ProbeJournal().begin(), ProbeJournal().end(), heard), 1)
        << ::testing::PrintToString(ProbeJournal());
}

INSTANTIATE_TEST_SUITE_P(Relations, EventScopes,
                         ::testing::Values(ScopeCase{"ItselfInternal", kBunny, kBunny, "Internal"},
                                           ScopeCase{"ParentHearsChild", kBunny, kBear, "Sibling"},
                                           ScopeCase{"ChildHearsParentWithoutParent", kBear, kBunny,
                                                     "Sibling"},
                                           ScopeCase{"ChildHearsParentWithParent", kBunny, kBow, "Global"},
                                           ScopeCase{"ParentWithParentHearsChild", kBow, kBunny, "Sibling"},
                                           ScopeCase{"GrandparentHearsGrandchild", kBow, kBear, "Global"},
                                           ScopeCase{"GrandchildHearsGrandparent", kBear, kBow, "Global"}),
                         [](const ::testing::TestParamInfo<ScopeCase>& param) { return param.param.name; });

} // namespace
} // namespace Vantor::Pretend::Testing
