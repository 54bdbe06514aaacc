// The shipped sticker scene as its file and templates build it: names, draw order, ground, targets a finger
// can hit, and events that reach someone and end.
#include "app/components.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/field_dump.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/pointer_events.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "testing/scene_queries.hpp"
#include "testing/test_runtime.hpp"
#include "util/string_ext.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace Vantor::Pretend {
namespace {

using nlohmann::json;

// A condition some part of the scene listens with: compare decides how a sent id is held against
// eventId.
struct Filter {
    std::string eventId;
    ComparisonType compare;
};

// Every report the scene can send, with the families numbered events and picked sprites make, read from a
// dump that writes every field: a filter is a record with an event id and a way to compare it, and one whose
// id is empty is a field the scene leaves unused.
struct EventCatalogue {
    // A set, so an id sent from several places counts once, and NoReportIsAnsweredForever
    // broadcasts each id a single time.
    std::set<std::string> sent;
    std::vector<Filter> filters;

    void Walk(const json& value) {
        if (value.is_array()) {
            for (const json& item : value) {
                Walk(item);
            }
            return;
        }
        if (!value.is_object()) {
            return;
        }
        if (value.contains("type") && value["type"].is_string()) {
            CollectFamilies(value);
        }
        if (value.contains("m_eventId") && value["m_eventId"].is_string()) {
            const std::string id = value["m_eventId"];
            if (value.contains("m_compareEvType")) {
                if (!id.empty()) {
                    filters.push_back({id, CompareOf(value["m_compareEvType"])});
                }
            } else if (!id.empty()) {
                sent.insert(id);
            }
        }
        for (const auto& [key, item] : value.items()) {
            Walk(item);
        }
    }

    // The position of the name in the list becomes the enum value, so the list has to keep the
    // order of ComparisonType: "StartsWith" is at index 2 and yields the enumerator with value 2.
    static ComparisonType CompareOf(const json& name) {
        static const std::vector<std::string> names{"Match", "Contain", "StartsWith", "EndsWith", "NotEqual"};
        const auto found = std::find(names.begin(), names.end(), name.get<std::string>());
        return static_cast<ComparisonType>(found - names.begin());
    }

    void CollectFamilies(const json& c) {
        const std::string type = c["type"];
        if (type == "PtdCounter" && !c["m_onCountedEv"]["m_eventId"].get<std::string>().empty()) {
            for (int n = 0; n <= c.value("m_maxCounter", 9); ++n) {
                sent.insert(c["m_onCountedEv"]["m_eventId"].get<std::string>() + std::to_string(n));
            }
        }
        if (type == "PtdRandomNumber") {
            for (const json& ev : c.value("m_randomNumberEvs", json::array())) {
                const json& out = ev["m_onRandomNumberEv"];
                for (int n = out["m_minNumber"]; n <= out["m_maxNumber"]; ++n) {
                    sent.insert(out["m_eventId"].get<std::string>() + std::to_string(n));
                }
            }
            if (c.value("m_randomOnStart", false)) {
                for (int n = c["m_minNumber"]; n <= c["m_maxNumber"]; ++n) {
                    sent.insert("ev_startrandom" + std::to_string(n));
                }
            }
        }
        if (type == "PtdSelection" || type == "PtdSelectionWithContainer") {
            const auto folder =
                testsupport::BuiltAssetsPath() / "resources" / c["m_spriteFolder"].get<std::string>();
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                if (entry.path().extension() == ".png") {
                    sent.insert(entry.path().stem().string());
                }
            }
        }
    }
};

class StickerRun : public ::testing::Test {
protected:
    StickerRun() : runtime(testsupport::BuiltAssetsPath()) {
        app::RegisterGameComponents(runtime->GetRegistry());
        const auto loaded = runtime->LoadScene("Sticker");
        EXPECT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        runtime.Step(2);
    }
    PtdGameController& Controller() {
        return *runtime->GetActiveScene()->Find("Controllers/Game")->GetComponent<PtdGameController>();
    }
    // The reports and filters of the scene as built, its templates' instances among them.
    EventCatalogue Catalogue() {
        EventCatalogue catalogue;
        catalogue.Walk(json::parse(platform::DumpTree(runtime->GetActiveScene()->GetRoot())));
        return catalogue;
    }

    testsupport::TestRuntime runtime;
};

TEST_F(StickerRun, EveryFilterCanBeReachedBySomeReport) {
    const EventCatalogue catalogue = Catalogue();
    ASSERT_FALSE(catalogue.filters.empty());
    for (const Filter& filter : catalogue.filters) {
        const bool reached =
            std::any_of(catalogue.sent.begin(), catalogue.sent.end(), [&](const std::string& id) {
                return StringExt::Matches(id, filter.eventId, filter.compare);
            });
        EXPECT_TRUE(reached) << "no report reaches a filter on \"" << filter.eventId << "\"";
    }
}

TEST_F(StickerRun, StartsWithoutAnErrorWithUniqueNamesAndTheBridgesLast) {
    EXPECT_FALSE(runtime->GetLog().HasErrors());
    const auto& objects = Controller().GetObjects();
    ASSERT_FALSE(objects.empty());
    EXPECT_EQ(objects.back()->GetObjectId(), "Bridges");
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Starting j at i + 1 compares each pair once and no object with itself.
        for (std::size_t j = i + 1; j < objects.size(); ++j) {
            EXPECT_FALSE(StringExt::IsEqual(objects[i]->GetObjectId(), objects[j]->GetObjectId()))
                << objects[i]->GetObjectId();
        }
    }
}

TEST_F(StickerRun, TheGroundReachesTheScreenBottomAcrossTheWholeWidth) {
    const platform::Rect ground =
        runtime->GetActiveScene()->Find("Canvas/Main/Floor/Ground")->GetRectTransform().GetWorldBounds();
    // Screen x and y start at 0 in the bottom left corner. On a screen 1080 wide, a ground from x
    // = -10 with width 1100 passes, since its right edge is at 1090.
    EXPECT_LE(ground.y, 0.0f);
    EXPECT_LE(ground.x, 0.0f);
    EXPECT_GE(ground.x + ground.width, runtime->GetScreenSize().x);
}

// The smallest side, in reference-screen pixels, of anything a child taps: about 8 mm on a phone.
constexpr float kMinTarget = 130.0f;

// Each node that hears touches, with the bounding box of the pictures that catch touches for it (its own
// and those below it without a listener of their own), shown or hidden.
void CollectTargets(const platform::Node& node, std::map<const platform::Node*, platform::Rect>& targets) {
    const auto* image = node.GetComponent<platform::Image>();
    const auto* listener = node.GetComponentInParent<platform::PointerEvents>();
    if (image != nullptr && image->GetCatchesTouches() && listener != nullptr) {
        const platform::Rect r = node.GetRectTransform().GetWorldBounds();
        auto [it, fresh] = targets.try_emplace(&listener->GetNode(), r);
        if (!fresh) {
            platform::Rect& box = it->second;
            const float right = std::max(box.x + box.width, r.x + r.width);
            const float top = std::max(box.y + box.height, r.y + r.height);
            box.x = std::min(box.x, r.x);
            box.y = std::min(box.y, r.y);
            box.width = right - box.x;
            box.height = top - box.y;
        }
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectTargets(node.GetChild(i), targets);
    }
}

TEST_F(StickerRun, EveryTargetIsAFingerWideAndTall) {
    ASSERT_EQ(runtime->GetScreenSize().x, 1080.0f) << "sizes are checked on the reference screen";
    std::map<const platform::Node*, platform::Rect> targets;
    CollectTargets(*runtime->GetActiveScene()->Find("Canvas"), targets);
    ASSERT_GT(targets.size(), 20u);
    for (const auto& [node, box] : targets) {
        EXPECT_GE(box.width + 0.5f, kMinTarget) << node->GetPath();
        EXPECT_GE(box.height + 0.5f, kMinTarget) << node->GetPath();
    }
}

// A stamp cut at the panel's edge cannot be told from the others, so every one shows whole.
TEST_F(StickerRun, EveryStampOfTheDrawerShowsWhole) {
    const platform::Node& strip =
        *runtime->GetActiveScene()->Find("Canvas/Main/Drawer/StampPanel/StampStrip");
    int shown = 0;
    for (std::size_t i = 0; i < strip.GetChildCount(); ++i) {
        const platform::Node& item = strip.GetChild(i);
        if (!item.IsActiveSelf() || !item.GetName().starts_with("StampItem")) {
            continue;
        }
        ++shown;
        const platform::Rect r = item.GetRectTransform().GetWorldBounds();
        EXPECT_GE(r.x, 0.0f) << item.GetName();
        EXPECT_LE(r.x + r.width, runtime->GetScreenSize().x) << item.GetName();
    }
    EXPECT_EQ(shown, 8);
}

// Overlapping targets give the one drawn on top, so things a child picks one of (the crayons) lie apart.
TEST_F(StickerRun, TheCrayonsAreApartAsTargets) {
    std::map<const platform::Node*, platform::Rect> targets;
    CollectTargets(*runtime->GetActiveScene()->Find("Canvas/Main/CrayonCup"), targets);
    ASSERT_EQ(targets.size(), 4u);
    for (auto a = targets.begin(); a != targets.end(); ++a) {
        for (auto b = std::next(a); b != targets.end(); ++b) {
            const platform::Rect& r = a->second;
            const platform::Rect& o = b->second;
            const bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y ||
                               o.y + o.height <= r.y;
            EXPECT_TRUE(apart) << a->first->GetName() << " overlaps " << b->first->GetName();
        }
    }
}

// Every report of the scene, sent once from the last object, settles within the delivery limit.
TEST_F(StickerRun, NoReportIsAnsweredForever) {
    const EventCatalogue catalogue = Catalogue();
    PtdObject& bridges = *Controller().GetObjects().back();
    for (const std::string& id : catalogue.sent) {
        Controller().BroadcastEvent(bridges, BaseSenderEv(id));
        runtime.Step(1);
    }
    EXPECT_FALSE(runtime->GetLog().Contains("nested deeper")) << "an event answers itself";
}

// Each object of the scene destroyed in turn, with a few frames between: the rest plays on, hears every
// report and saves, and nothing reads what went.
TEST_F(StickerRun, ObjectsDestroyedOneByOneLeaveTheRestPlaying) {
    const EventCatalogue catalogue = Catalogue();
    std::vector<std::string> paths;
    for (const PtdObject* obj : Controller().GetObjects()) {
        if (obj->GetObjectId() != "Bridges") {
            paths.push_back(obj->GetNode().GetPath());
        }
    }
    for (const std::string& path : paths) {
        if (platform::Node* node = runtime->GetActiveScene()->Find(path)) {
            node->Destroy();
            runtime.Step(3);
        }
    }
    PtdObject& bridges = *Controller().GetObjects().back();
    ASSERT_EQ(Controller().GetObjects().size(), 1u);
    for (const std::string& id : catalogue.sent) {
        Controller().BroadcastEvent(bridges, BaseSenderEv(id));
        runtime.Step(1);
    }
    Controller().Save();
    EXPECT_FALSE(runtime->GetLog().HasErrors());
}

// A sticker dragged out of the tray still routes its swipes through the tray's cell; once the tray has
// gone, a swipe on the sticker reaches nothing that went.
TEST_F(StickerRun, ASwipeOnAStickerTakenFromATrayThatWentReachesNothingFreed) {
    platform::Node& cat = *runtime->GetActiveScene()->Find("Canvas/Main/Drawer/StickerPanel/Tray/Cat");
    const auto drag = [&](platform::Vector2 from, platform::Vector2 to) {
        runtime->GetInput().PushTouchDown(0, from);
        runtime.Step(1);
        for (int i = 1; i <= 10; ++i) {
            runtime->GetInput().PushTouchMove(
                0, platform::Vector2::Lerp(from, to, static_cast<float>(i) / 10.0f));
            runtime.Step(1);
        }
        runtime->GetInput().PushTouchUp(0, to);
        runtime.Step(60);
    };
    drag(testsupport::ScreenCentre(cat), {540.0f, 1100.0f});
    ASSERT_FALSE(cat.IsDescendantOf(*runtime->GetActiveScene()->Find("Canvas/Main/Drawer")));
    runtime->GetActiveScene()->Find("Canvas/Main/Drawer/StickerPanel/Tray")->Destroy();
    runtime.Step(1);
    drag(testsupport::ScreenCentre(cat), {300.0f, 1100.0f});
    EXPECT_FALSE(runtime->GetLog().HasErrors());
}

} // namespace
} // namespace Vantor::Pretend
