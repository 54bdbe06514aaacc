#pragma once

#include "core/scene_controller.hpp"
#include "platform/core/component.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
class Texture;
} // namespace platform
namespace Vantor::Audio {
class SfxManager;
}
namespace Vantor::Serialization {
class GamePersisters;
}

namespace Mirabeck::Coloring {

class UnsavedPictures;

class ColoringLevel;
class ColoringPersister;

// The colouring scene's controller: starts the canvas hub with the chosen picture, plays its sounds,
// saves the artwork when the application pauses, and leaves for the level select or the sticker scene
// after saving every record.
class ColoringGameController final : public platform::Component, public Vantor::Core::ISceneController {
public:
    std::string_view TypeName() const override { return "ColoringGameController"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void OnPause(bool paused) override;

    void InitSceneController(Vantor::Core::ISceneStarter& sceneStarter) override { (void)sceneStarter; }
    void StartSceneController(Vantor::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    std::shared_ptr<platform::Sprite> GetGameLevelSprite();
    std::string GetCurrentLevel() const;
    std::string GetCurrentGameIndex() const;
    UnsavedPictures& GetUnsavedPictures();
    void ToLevelSelect();
    // The colouring scene's own texture of the picture's artwork, if it has one, goes to the poster.
    void ToSticker(std::shared_ptr<platform::Texture> artwork);
    // Start decoding the scene's pictures while a button's feedback plays, before ToLevelSelect or ToSticker.
    void PrepareLevelSelect();
    void PrepareSticker();
    // Saves, then loads the scene with the pictures its components will ask for decoded ahead.
    void ChangeScene(std::string_view scene, std::vector<std::string> pictures = {});
    void OnPlaySound(const std::string& sound);

    ColoringLevel* GetLevel() const { return m_level; }

private:
    static constexpr std::string_view kLevelSelect = "LevelSelect";
    static constexpr std::string_view kSticker = "Sticker";
    std::vector<std::string> StickerPictures() const;

    ColoringLevel* m_level = nullptr;
    Vantor::Serialization::GamePersisters* m_persisters = nullptr;
    ColoringPersister* m_persister = nullptr;
    Vantor::Audio::SfxManager* m_sfxManager = nullptr;
    bool m_started = false;
};

} // namespace Mirabeck::Coloring
