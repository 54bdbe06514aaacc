/*
 * Drives the engine through scene loads and steps, using systems and scene controllers that write
 * each lifecycle call into one global journal. Entries have the form "label call", with the label
 * taken from the fixture data, so a test can compare the exact order across objects. LoadScene
 * brings up the systems and announces the scene, while the first Step afterwards initialises and
 * starts that scene's controllers before the updates. Further tests check which engine instance
 * survives, what lookup by type returns and what is logged for faulty setups.
 */
#include "core/register_components.hpp"
#include "core/scene_starter.hpp"
#include "core/vantor_engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/scene.hpp"
#include "testing/test_runtime.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Core {
namespace {

using Journal = std::vector<std::string>;
// Global because the runtime creates the components itself and a test has no way to hand them a
// recorder. It outlives each test, so the fixture constructor clears it.
Journal g_journal;

class FixtureSystemBase : public platform::Component, public ISystem {
public:
    // The label is already filled in when OnCreate runs; otherwise the journal would read "
    // Create" instead of "A Create".
    void VisitFields(platform::FieldVisitor& v) override { platform::Field(v, "m_label", m_label); }
    void OnCreate() override { Note("Create"); }
    void InitSystem() override { Note("Init"); }
    void StartSystem(VantorEngine& gameEngine) override;
    void UpdateSystem(float) override { Note("Update"); }
    void OnChangeScene(int index) override { Note("Scene " + std::to_string(index)); }

    // What the lookups in StartSystem returned, kept for the tests to compare.
    ISystem* m_foundFirst = nullptr;
    ISystem* m_foundOther = nullptr;

private:
    void Note(const std::string& what) { g_journal.push_back(m_label + " " + what); }
    std::string m_label;
};

class FixtureSystem final : public FixtureSystemBase {
public:
    std::string_view TypeName() const override { return "FixtureSystem"; }
};

class OtherFixtureSystem final : public FixtureSystemBase {
public:
    std::string_view TypeName() const override { return "OtherFixtureSystem"; }
};

// A system type no template makes.
class AbsentSystem : public ISystem {};

// Defined down here because both lookups need the derived classes to be complete. By the time any
// system starts, all have been created and initialised, so A can find O although O comes last.
void FixtureSystemBase::StartSystem(VantorEngine& gameEngine) {
    Note("Start");
    m_foundFirst = gameEngine.GetSystem<FixtureSystem>();
    m_foundOther = gameEngine.GetSystem<OtherFixtureSystem>();
}

class FixtureController final : public platform::Component, public ISceneController {
public:
    std::string_view TypeName() const override { return "FixtureController"; }
    void VisitFields(platform::FieldVisitor& v) override { platform::Field(v, "m_label", m_label); }
    void InitSceneController(ISceneStarter& sceneStarter) override {
        Note("Init");
        // The engine is already available in the init phase; other controllers are looked up in
        // the start phase, after every controller has had its init.
        m_engine = sceneStarter.GetEngine();
    }
    void StartSceneController(ISceneStarter& sceneStarter) override {
        Note("Start");
        m_firstController = sceneStarter.GetController<FixtureController>();
    }
    void UpdateSceneController(float) override { Note("Update"); }

    VantorEngine* m_engine = nullptr;
    FixtureController* m_firstController = nullptr;

private:
    void Note(const std::string& what) { g_journal.push_back(m_label + " " + what); }
    std::string m_label;
};

class EngineLifecycleTest : public ::testing::Test {
protected:
    // The component types must be registered before a test loads a scene that uses them.
    EngineLifecycleTest() {
        g_journal.clear();
        platform::ComponentRegistry& registry = runtime->GetRegistry();
        Core::RegisterComponents(registry);
        registry.Register<FixtureSystem>();
        registry.Register<OtherFixtureSystem>();
        registry.Register<FixtureController>();
    }
    std::size_t LogCount(std::string_view text) {
        const auto& entries = runtime.Get().GetLog().Entries();
        // Counts entries whose whole text matches, whatever their level; a message that merely
        // contains the text is not counted.
        return static_cast<std::size_t>(
            std::ranges::count_if(entries, [&](const platform::LogEntry& e) { return e.text == text; }));
    }
    template <class T> T* Find(std::string_view path) {
        platform::Node* node = runtime->GetPersistentRoot().Find(path);
        // The persistent root is searched first, because the engine and its systems live there
        // while controllers stay in the scene. Null means that either the node or the component is
        // absent. A scene must be loaded before the fallback is used.
        if (node == nullptr) {
            node = runtime->GetActiveScene()->Find(path);
        }
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }

    testsupport::TestRuntime runtime{testsupport::FixturePath("core")};
};

TEST_F(EngineLifecycleTest, SystemsAndControllersFollowTheTwoPhaseOrderAcrossTwoLoads) {
    ASSERT_TRUE(runtime->LoadScene("First"));
    // Create and Init run back to back for each system, but Start waits until the last one is
    // initialised. The scene index follows once all have started, and no controller has run yet.
    EXPECT_EQ(g_journal, (Journal{"A Create", "A Init", "B Create", "B Init", "O Create", "O Init", "A Start",
                                  "B Start", "O Start", "A Scene 0", "B Scene 0", "O Scene 0"}));

    g_journal.clear();
    runtime.Step(1);
    // Controllers go through the same two phases, Init for both and then Start for both. In the
    // updates, systems come before controllers.
    EXPECT_EQ(g_journal, (Journal{"c1 Init", "c2 Init", "c1 Start", "c2 Start", "A Update", "B Update",
                                  "O Update", "c1 Update", "c2 Update"}));

    g_journal.clear();
    runtime.Step(1);
    EXPECT_EQ(g_journal, (Journal{"A Update", "B Update", "O Update", "c1 Update", "c2 Update"}));

    g_journal.clear();
    ASSERT_TRUE(runtime->LoadScene("Second"));
    runtime.Step(1);
    // The systems persist, so they only hear of scene index 1 and are not created or started
    // again. The controllers c1 and c2 are gone with their scene and c3 goes through its own Init
    // and Start.
    EXPECT_EQ(g_journal, (Journal{"A Scene 1", "B Scene 1", "O Scene 1", "c3 Init", "c3 Start", "A Update",
                                  "B Update", "O Update", "c3 Update"}));
}

TEST_F(EngineLifecycleTest, TheFirstEngineSurvivesAndALaterOneRemovesItself) {
    ASSERT_TRUE(runtime->LoadScene("First"));
    runtime.Step(1);
    VantorEngine* engine = VantorEngine::GetInstance();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->GetNode().GetName(), "Engine");
    // The systems hang below the engine node in the persistent root, which is how they outlast the
    // scene.
    EXPECT_NE(runtime->GetPersistentRoot().Find("Engine/SystemA"), nullptr);

    ASSERT_TRUE(runtime->LoadScene("Second"));
    runtime.Step(2);
    EXPECT_EQ(VantorEngine::GetInstance(), engine);
    EXPECT_EQ(runtime->GetActiveScene()->Find("SecondEngine"), nullptr);
    EXPECT_EQ(LogCount("This disabled..."), 1u); // the second engine, as it went
    // A second "A Create" would mean that the later engine had built its own systems before it
    // went.
    EXPECT_EQ(std::ranges::count(g_journal, "A Create"), 1);
    EXPECT_EQ(LogCount("I am being called..."), 1u);
    EXPECT_EQ(LogCount("Trying to start the things..."), 3u);
    EXPECT_EQ(Find<FixtureController>("Three")->m_engine, engine);
}

TEST_F(EngineLifecycleTest, GetSystemReturnsTheFirstOfAType) {
    ASSERT_TRUE(runtime->LoadScene("First"));
    auto* a = Find<FixtureSystem>("Engine/SystemA");
    auto* b = Find<FixtureSystem>("Engine/SystemB");
    auto* other = Find<OtherFixtureSystem>("Engine/SystemOther");
    ASSERT_TRUE(a != nullptr && b != nullptr && other != nullptr);
    VantorEngine& engine = *VantorEngine::GetInstance();
    EXPECT_EQ(engine.GetSystem<FixtureSystem>(), a);
    EXPECT_EQ(engine.GetSystem<OtherFixtureSystem>(), other);
    EXPECT_EQ(engine.GetSystem<AbsentSystem>(), nullptr);
    // B asks for its own type and still gets A, because the first match wins over the caller
    // itself.
    EXPECT_EQ(b->m_foundFirst, a);
    EXPECT_EQ(a->m_foundOther, other);
}

TEST_F(EngineLifecycleTest, ControllerListedTwiceRunsOnceAndANodeWithoutOneIsReported) {
    ASSERT_TRUE(runtime->LoadScene("First"));
    runtime.Step(3);
    EXPECT_EQ(std::ranges::count(g_journal, "c1 Init"), 1);
    EXPECT_EQ(std::ranges::count(g_journal, "c1 Start"), 1);
    // Three steps give three updates; a controller run once per listing would give six.
    EXPECT_EQ(std::ranges::count(g_journal, "c1 Update"), 3);
    EXPECT_EQ(LogCount("scene controller objects Controllers/Plain is not a scene controller"), 1u);

    auto* starter = Find<SceneStarter>("Starter");
    auto* one = Find<FixtureController>("Controllers/One");
    ASSERT_TRUE(starter != nullptr && one != nullptr);
    // One and Two remain: neither the repeated listing nor the plain node adds an entry.
    EXPECT_EQ(starter->GetControllers().size(), 2u);
    EXPECT_EQ(starter->GetController<FixtureController>(), one);
    // The starter sits in the scene but is not one of its own controllers, so the lookup gives
    // null.
    EXPECT_EQ(starter->GetController<SceneStarter>(), nullptr);
    EXPECT_EQ(one->m_engine, VantorEngine::GetInstance());
    EXPECT_EQ(Find<FixtureController>("Controllers/Two")->m_firstController, one);
}

TEST_F(EngineLifecycleTest, ATemplateWithoutASystemIsReportedAndSkipped) {
    ASSERT_TRUE(runtime->LoadScene("Misconfigured"));
    runtime.Step(1);
    // The faulty template costs only its own entry: A still runs its whole cycle, here in the
    // scene with index 2.
    EXPECT_EQ(g_journal, (Journal{"A Create", "A Init", "A Start", "A Scene 2", "A Update"}));
    EXPECT_EQ(LogCount("system template NotASystem carries no system"), 1u);
    EXPECT_EQ(VantorEngine::GetInstance()->GetSystem<FixtureSystem>(), Find<FixtureSystem>("Engine/SystemA"));
}

} // namespace
} // namespace Vantor::Core
