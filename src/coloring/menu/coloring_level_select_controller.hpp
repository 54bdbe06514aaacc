#pragma once

#include "core/scene_controller.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
}
namespace Vantor::Audio {
class SfxManager;
}
namespace Vantor::Serialization {
class GamePersisters;
}

namespace Mirabeck::Coloring {

class ColoringLevelSelectPages;
class ColoringPersister;
class UnsavedPictures;
class UnsavedSign;

// The level-select scene's controller: hands the pages the catalogue and the saved progress, and leaves
// for a picture or the menu, saving every record first.
class ColoringLevelSelectController final : public platform::Component,
                                            public Vantor::Core::ISceneController {
public:
    std::string_view TypeName() const override { return "ColoringLevelSelectController"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitSceneController(Vantor::Core::ISceneStarter& sceneStarter) override;
    // Empty because InitSceneController already does all the setup.
    void StartSceneController(Vantor::Core::ISceneStarter& sceneStarter) override { (void)sceneStarter; }
    void UpdateSceneController(float dt) override;

    int GetTotalLevel() const;
    int GetCurrentLevel() const;
    int GetCurrentGameIndex() const;
    // The pages use the level sprite for its texture size when rebuilding a thumbnail, and the
    // thumb as the picture to show when nothing saved can be used.
    std::shared_ptr<platform::Sprite> GetLevelSprite(std::string_view level);
    std::shared_ptr<platform::Sprite> GetLevelThumb(std::string_view level);
    // Returns the persister's own object, so the pages' texture store and the unsaved sign work on
    // the same record.
    UnsavedPictures& GetUnsavedPictures();

    void ToGame(std::string_view level);
    void PrepareGame(std::string_view level);
    void ToMenu();
    // Saves, then loads the scene with the pictures its components will ask for decoded ahead.
    void ChangeScene(std::string_view scene, std::vector<std::string> pictures = {});
    void OnPlaySound(std::string_view sound);

    ColoringLevelSelectPages* GetPagesController() const { return m_pagesController; }

private:
    static constexpr std::string_view kGame = "Game";

    ColoringLevelSelectPages* m_pagesController = nullptr;
    UnsavedSign* m_unsavedSign = nullptr;
    // These three are borrowed from the engine and not deleted here; they are null until init, and
    // m_sfxManager stays null when there is no audio system.
    Vantor::Serialization::GamePersisters* m_persisters = nullptr;
    ColoringPersister* m_persister = nullptr;
    Vantor::Audio::SfxManager* m_sfxManager = nullptr;
};

} // namespace Mirabeck::Coloring
