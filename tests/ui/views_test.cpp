/*
 * Checks how a screen manager shows and hides panels, using tweens that only measure time, so each
 * transition has a known length. The fixture builds a small scene, registers its panels with the
 * manager and steps the manager by hand. Results are read in two ways: which panels are visible
 * now, and which appear or disappear notices a journal received. The cases cover start-up,
 * switching, refused requests, stacking, transition order and a button that navigates.
 */
#include "core/scene_starter_interface.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/pointer_events.hpp"
#include "tween/i_tween.hpp"
#include "ui/c_screen.hpp"
#include "ui/c_screen_manager.hpp"
#include "ui/screen_navigator.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Vantor::UI {
namespace {

// A tween that plays for a fixed time and changes nothing.
class TimedTween final : public platform::Component, public Tween::ITween {
public:
    TimedTween(std::string id, float duration) : m_id(std::move(id)), m_duration(duration) {}
    std::string_view TypeName() const override { return "TimedTween"; }
    const std::string& GetTweenId() const override { return m_id; }
    bool IsPlaying() const override { return m_playing; }
    void Setup() override { ++setups; }
    // Starts the time again from zero, so the same tween can serve several transitions.
    void Play() override {
        m_playing = true;
        m_elapsed = 0.0f;
    }
    void Stop() override { m_playing = false; }
    // No value is animated, so there is no end state to jump to and this equals Stop.
    void FastForward() override { m_playing = false; }
    bool UpdateTween(float dt) override {
        m_elapsed += dt;
        // An update can end the tween but never start it: once stopped, it stays stopped until
        // Play. With a duration of 0.3, a step of 0.2 leaves it playing and a second one ends it.
        m_playing = m_playing && m_elapsed < m_duration;
        return m_playing;
    }

    // Counts Setup calls, so a test can tell that start-up prepared each tween exactly once.
    int setups = 0;

private:
    std::string m_id;
    float m_duration;
    float m_elapsed = 0.0f;
    bool m_playing = false;
};

// Supplies no engine and no controllers, so the manager has to work without either.
class NoEngineStarter final : public Core::ISceneStarter {
public:
    Core::VantorEngine* GetEngine() const override { return nullptr; }
    std::span<Core::ISceneController* const> GetControllers() const override { return {}; }
};

class Journal final : public IViewListener {
public:
    void OnChangeVisibility(const std::string& viewId, ViewState state) override {
        // Indexed by the numeric value of the state, so the names must stay in the order of the
        // ViewState values.
        static constexpr const char* kNames[] = {"WillAppear", "DidAppear", "WillDisappear", "DidDisappear"};
        m_log += (m_log.empty() ? "" : " ") + viewId + ":" + kNames[static_cast<int>(state)];
    }
    std::string Take() { return std::exchange(m_log, {}); }

private:
    std::string m_log;
};

// Panels "Home" (shown at start; shows in 0.3 s with two tweens, one on a hidden child, hides in 0.2 s),
// "Shop" (shows in 0.3 s, hides in 0.2 s) and "Plain" (no tweens), under a screen manager. The tween
// names differ in letter case from the manager's, which must not matter.
class ViewsTest : public ::testing::Test {
protected:
    ViewsTest() : root("Scene") {
        manager = &root.AddComponent<CScreenManager>();
        home = &AddScreen("Home", true);
        home->GetNode().AddComponent<TimedTween>("OnShowScreen", 0.1f);
        platform::Node& art = home->GetNode().CreateChild("Art");
        // The slower show tween sits on an inactive child, so the tests notice if the search for
        // tweens or their updates skip inactive nodes.
        art.SetActive(false);
        art.AddComponent<TimedTween>("onshowscreen", 0.3f);
        home->GetNode().AddComponent<TimedTween>("onhidescreen", 0.2f);
        shop = &AddScreen("Shop", false);
        shop->GetNode().AddComponent<TimedTween>("onshowscreen", 0.3f);
        shop->GetNode().AddComponent<TimedTween>("onhidescreen", 0.2f);
        plain = &AddScreen("Plain", false);
    }

    // A panel takes part once it is in the manager's view list. The tests fill that list before
    // InitSceneController runs.
    CScreen& AddScreen(const char* name, bool isDefault) {
        auto& screen = root.CreateChild(name).AddComponent<CScreen>();
        screen.SetViewData(ViewData(name, isDefault));
        manager->GetViewComponents().push_back(&screen);
        return screen;
    }
    // Sets the manager up and lets the start-up transition finish.
    void Start() {
        // The journal is added after the set-up, so it misses notices sent during it. One second
        // outlasts the longest start-up tween of 0.3 s, and Take drops what was heard meanwhile,
        // so tests begin with an empty journal and only Home visible.
        manager->InitSceneController(starter);
        manager->AddScreenListener(journal);
        manager->UpdateSceneController(1.0f);
        journal.Take();
    }
    std::string Visible() {
        std::string out;
        // Names come out in this fixed order, whatever order the panels were shown in.
        for (CScreen* screen : {home, shop, plain}) {
            if (screen->GetVisible()) {
                out += (out.empty() ? "" : " ") + screen->GetViewData().m_viewId;
            }
        }
        return out;
    }
    CViewManager& Views() { return *manager->GetViewManager(); }

    platform::Node root;
    NoEngineStarter starter;
    Journal journal;
    // Plain pointers to components that live on nodes under the root.
    CScreenManager* manager = nullptr;
    CScreen* home = nullptr;
    CScreen* shop = nullptr;
    CScreen* plain = nullptr;
};

TEST_F(ViewsTest, SceneStartShowsDefaultPanelsWithTheirTweensAndHidesTheRest) {
    manager->InitSceneController(starter);
    manager->AddScreenListener(journal);
    EXPECT_EQ(Visible(), "Home");
    EXPECT_TRUE(Views().IsTransitioning());
    // After 0.2 s the 0.1 s tween is done but the 0.3 s one is not. DidAppear waits for the
    // slowest, so it comes with the second step, at 0.4 s.
    manager->UpdateSceneController(0.2f);
    EXPECT_EQ(journal.Take(), ""); // the slower show tween, on an inactive child, is still running
    manager->UpdateSceneController(0.2f);
    EXPECT_EQ(journal.Take(), "Home:DidAppear");
    EXPECT_FALSE(Views().IsTransitioning());
    // The argument true includes inactive nodes, without which the tween on Art would not be
    // checked.
    for (TimedTween* tween : root.GetComponentsInChildren<TimedTween>(true)) {
        EXPECT_EQ(tween->setups, 1) << tween->GetNode().GetName() << " " << tween->GetTweenId();
    }
}

TEST_F(ViewsTest, SwitchHidesTheCurrentPanelAndShowsTheNewOneWithTheirTweens) {
    Start();
    EXPECT_TRUE(manager->ShowScreen("shop", true)); // names ignore letter case
    EXPECT_EQ(journal.Take(), "Home:WillDisappear Shop:WillAppear");
    // Both panels are visible while they overlap. Home goes when its 0.2 s hide ends, within the
    // first step of 0.25 s; Shop finishes its 0.3 s show in the next step, at 0.35 s.
    EXPECT_EQ(Visible(), "Home Shop");
    manager->UpdateSceneController(0.25f);
    EXPECT_EQ(journal.Take(), "Home:DidDisappear");
    EXPECT_EQ(Visible(), "Shop");
    manager->UpdateSceneController(0.1f);
    EXPECT_EQ(journal.Take(), "Shop:DidAppear");
    ASSERT_EQ(Views().GetShowings().size(), 1u);
    EXPECT_EQ(Views().GetShowings().back(), shop);
}

// Plain becomes visible inside the ShowScreen call and sends no notice of its own, so the journal
// hears only Home leaving, whose hide tween still needs time.
TEST_F(ViewsTest, PanelWithoutTweensChangesAtOnceAndTellsNoListener) {
    Start();
    EXPECT_TRUE(manager->ShowScreen("Plain", true));
    EXPECT_EQ(journal.Take(), "Home:WillDisappear");
    EXPECT_EQ(Visible(), "Home Plain");
    manager->UpdateSceneController(1.0f);
    // Drops the notice of Home's finished hide, so that the next check covers Plain alone.
    journal.Take();
    EXPECT_TRUE(manager->ShowScreen("Plain", false));
    EXPECT_EQ(journal.Take(), "");
    EXPECT_EQ(Visible(), "");
}

struct RefusedCase {
    const char* name;
    std::string viewId;
    // The visibility asked for: true to show, false to hide.
    bool flag;
    bool duringTransition;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedSwitchTest : public ViewsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSwitchTest, RefusedSwitchChangesNothing) {
    Start();
    if (GetParam().duringTransition) {
        ASSERT_TRUE(manager->ShowScreen("Shop", true));
        journal.Take();
    }
    // Taken after the optional first switch, so in the transition case the state to preserve is
    // "Home Shop".
    const std::string before = Visible();
    EXPECT_FALSE(manager->ShowScreen(GetParam().viewId, GetParam().flag));
    EXPECT_EQ(Visible(), before);
    EXPECT_EQ(journal.Take(), "");
}

// Asking for the state a panel already has is refused, and so is an unknown name. Showing Plain
// would be valid on its own; only the running switch to Shop makes it fail.
INSTANTIATE_TEST_SUITE_P(Refused, RefusedSwitchTest,
                         ::testing::Values(RefusedCase{"alreadyVisible", "Home", true, false},
                                           RefusedCase{"alreadyHidden", "Shop", false, false},
                                           RefusedCase{"unknownPanel", "Settings", true, false},
                                           RefusedCase{"duringATransition", "Plain", true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// With stacking on, showing a panel hides none of the others, so Home stays and sends no notice.
// Three panels are then showing, and a hide request brings that down to two.
TEST_F(ViewsTest, StackedPanelsOpenDuringATransitionAndHideFromTheTop) {
    manager->SetStackable(true);
    Start();
    EXPECT_TRUE(manager->ShowScreen("Shop", true));
    EXPECT_TRUE(manager->ShowScreen("Plain", true)); // accepted while Shop is still appearing
    EXPECT_EQ(journal.Take(), "Shop:WillAppear");
    EXPECT_EQ(Visible(), "Home Shop Plain");
    EXPECT_EQ(Views().GetShowings().size(), 3u);
    manager->UpdateSceneController(1.0f);
    EXPECT_TRUE(manager->ShowScreen("Shop", false));
    EXPECT_EQ(Views().GetShowings().size(), 2u);
}

struct TransitionCase {
    const char* name;
    Tween::TweenerType type;
    std::string heardAfterTwoSteps;
};

void PrintTo(const TransitionCase& c, std::ostream* os) {
    *os << c.name;
}

class TransitionTypeTest : public ViewsTest, public ::testing::WithParamInterface<TransitionCase> {};

// The steps add up to 0.31 s. Run together, the 0.2 s hide and the 0.3 s show have both ended by
// then. Step by step, the show cannot begin before the hide ends in the second step, so Shop is
// still appearing.
TEST_P(TransitionTypeTest, StepByStepShowsOnlyAfterTheHideFinished) {
    manager->SetTransitionType(GetParam().type);
    Start();
    manager->ShowScreen("Shop", true);
    // Drops the notices from the start of the switch, leaving only those sent during the two
    // steps.
    journal.Take();
    manager->UpdateSceneController(0.15f);
    manager->UpdateSceneController(0.16f);
    EXPECT_EQ(journal.Take(), GetParam().heardAfterTwoSteps);
}

INSTANTIATE_TEST_SUITE_P(Types, TransitionTypeTest,
                         ::testing::Values(TransitionCase{"simultaneous", Tween::TweenerType::Simultaneous,
                                                          "Home:DidDisappear Shop:DidAppear"},
                                           TransitionCase{"stepByStep", Tween::TweenerType::StepByStep,
                                                          "Home:DidDisappear"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ViewsTest, NavigatorSwitchesItsPanelOnTapAndDrivesItsListenerNodes) {
    platform::Node& button = root.CreateChild("ToShop");
    platform::Node& badge = root.CreateChild("Badge");
    auto& navigator = button.AddComponent<ScreenNavigator>();
    // Target, action and sound are set, and the navigator is registered as a view, before Start
    // sets up the manager.
    navigator.GetData() = ViewNavigatorData("Shop", true, Audio::SfxData("pop"));
    navigator.GetListeners().push_back(&badge);
    manager->GetViewComponents().push_back(&navigator);
    Start();
    EXPECT_TRUE(badge.IsActiveSelf()); // untouched until its panel changes

    const auto tap = [&button] {
        button.GetComponent<platform::PointerEvents>()->Dispatch(platform::PointerEventType::Click, {});
    };
    // Switched off by hand so that the badge being active after the tap can only come from the
    // navigator.
    badge.SetActive(false);
    tap();
    EXPECT_EQ(Visible(), "Home Shop");
    // The badge follows as soon as the switch begins, without waiting for the tweens.
    EXPECT_TRUE(badge.IsActiveSelf());
    manager->UpdateSceneController(1.0f);
    tap(); // already shown: refused
    EXPECT_EQ(Visible(), "Shop");
    // Hiding the panel by a direct call, without a tap, also reaches the navigator, which switches
    // the badge off at once.
    manager->ShowScreen("Shop", false);
    EXPECT_FALSE(badge.IsActiveSelf());
}

} // namespace
} // namespace Vantor::UI
