/*
 * Starts the game for tests over a chosen assets folder and drives it frame by frame. The
 * constructor registers the component types and can load the menu. Loading, tapping and stepping
 * then act on that one runtime, while the accessors look up engine systems and saved text afresh
 * at each call. A helper class builds the folder of links in which one template carries the
 * caller's text.
 */
#include "menu_rig.hpp"

#include "audio/audio_system.hpp"
#include "audio/register_components.hpp"
#include "audio/sfx_manager.hpp"
#include "coloring/menu/register_menu_components.hpp"
#include "coloring/register_components.hpp"
#include "core/game_persisters.hpp"
#include "core/register_components.hpp"
#include "core/vantor_engine.hpp"
#include "monetization/rate/register_rate_components.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/io/files.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/input.hpp"
#include "pretend/core/register_components.hpp"
#include "testing/scene_queries.hpp"
#include "tween/register_components.hpp"
#include "ui/register_components.hpp"

#include <gtest/gtest.h>

namespace Mirabeck::Coloring::Testing {

PatchedAssets::PatchedAssets(std::string_view templateName, std::string_view text) {
    const std::filesystem::path built = testsupport::BuiltAssetsPath();
    for (const char* folder : {"resources", "scenes"}) {
        std::filesystem::create_directory_symlink(built / folder, m_dir.Path() / folder);
    }
    // A real folder rather than a link, so that one entry in it can differ.
    std::filesystem::create_directory(m_dir.Path() / "templates");
    for (const auto& entry : std::filesystem::directory_iterator(built / "templates")) {
        // The replaced name gets no link, since a write through a link could change the built
        // template itself. The stem drops the extension, so "SystemColoring" matches
        // SystemColoring.json.
        if (entry.path().stem() != templateName) {
            std::filesystem::create_symlink(entry.path(),
                                            m_dir.Path() / "templates" / entry.path().filename());
        }
    }
    m_dir.Write(std::filesystem::path("templates") / (std::string(templateName) + ".json"), text);
}

MenuRig::MenuRig(bool startAtMenu, const std::filesystem::path& assets) : m_runtime(assets) {
    platform::ComponentRegistry& registry = Runtime().GetRegistry();
    Vantor::Core::RegisterComponents(registry);
    Vantor::Tween::RegisterComponents(registry);
    Vantor::UI::RegisterComponents(registry);
    Vantor::Audio::RegisterComponents(registry);
    Coloring::RegisterComponents(registry);
    Coloring::RegisterMenuComponents(registry);
    Vantor::Pretend::RegisterComponents(registry);
    RateGameSystem::RegisterComponents(registry);
    if (startAtMenu) {
        Load("Menu");
    }
}

void MenuRig::StepSeconds(float seconds) {
    // Rounds to the nearest frame at 60 a second: 0.33 gives 19.8 + 0.5 = 20.3, so 20 frames,
    // where a plain cast would give 19.
    Step(static_cast<int>(seconds * 60.0f + 0.5f));
}

void MenuRig::Load(std::string_view scene) {
    const auto loaded = Runtime().LoadScene(scene);
    // A failed load returns from this method only: its first frame is not run, but the calling
    // test goes on.
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    Step();
}

platform::Node& MenuRig::Find(std::string_view path) {
    platform::Node* found = testsupport::FindActiveNode(Runtime(), path);
    EXPECT_NE(found, nullptr) << "no active node " << path;
    // A reference has to come back even after a failure, so the persistent root stands in and the
    // test can continue.
    return found != nullptr ? *found : Runtime().GetPersistentRoot();
}

void MenuRig::Tap(std::string_view path) {
    // Taken once before the press, so the release lands on the same point even if the press moves
    // or hides the node.
    const platform::Vector2 at = testsupport::ScreenCentre(Find(path));
    Runtime().GetInput().PushTouchDown(0, at);
    // A frame between press and release lets the game see them as two separate events.
    Step();
    Runtime().GetInput().PushTouchUp(0, at);
    Step();
}

Vantor::Serialization::GamePersisters& MenuRig::Persisters() {
    return *Vantor::Core::VantorEngine::GetInstance()->GetSystem<Vantor::Serialization::GamePersisters>();
}

Vantor::Audio::SfxManager& MenuRig::Sfx() {
    return *Vantor::Core::VantorEngine::GetInstance()
                ->GetSystem<Vantor::Audio::AudioSystem>()
                ->GetManager<Vantor::Audio::SfxManager>();
}

std::string MenuRig::ReadData(std::string_view file) {
    auto text = Runtime().GetFiles().ReadAllText(DataDir() / file);
    return text.Ok() ? text.Value() : std::string();
}

} // namespace Mirabeck::Coloring::Testing
