#pragma once

#include "coloring/constants.hpp"
#include "coloring/game_data.hpp"
#include "coloring/unsaved_pictures.hpp"
#include "core/persister.hpp"
#include "platform/core/component.hpp"
#include "platform/core/save_key.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
class Texture;
} // namespace platform

namespace Mirabeck::Coloring {

// The colouring game's saved progress, the picture catalogue, and the player's current choice of picture
// (not saved) that the level select hands to the colouring and sticker scenes.
class ColoringPersister final : public platform::Component,
                                public Vantor::Serialization::IPersister<GameData> {
public:
    std::string_view TypeName() const override { return "ColoringPersister"; }
    void VisitFields(platform::FieldVisitor& v) override;
    // Takes in the picture writes that have ended off the frame, every frame; on the pause notification
    // it waits for all of them, since the process may end soon after.
    void OnUpdate(float dt) override;
    void OnPause(bool paused) override;

    // The save file, in the persistent data folder.
    static std::filesystem::path GetPath();

    void Init(Vantor::Serialization::IDataSerializer& serializer) override;
    void Save(Vantor::Serialization::IDataSerializer& serializer) override;
    void Reset(Vantor::Serialization::IDataSerializer& serializer) override;
    void StartPersister(Vantor::Serialization::GamePersisters& persisters) override { (void)persisters; }

    float GetSoundVolume() const { return m_data.Sfx; }
    void SetSoundVolume(float volume) { m_data.Sfx = volume; }
    float GetBGMVolume() const { return m_data.Bgm; }
    void SetBGMVolume(float volume) { m_data.Bgm = volume; }

    int GetCurrentLevelIndex() const { return m_currentLevelIndex; }
    void SetCurrentLevelIndex(int index) { m_currentLevelIndex = index; }
    int GetCurrentGameIndex() const { return m_currentGameIndex; }
    void SetCurrentGameIndex(int index) { m_currentGameIndex = index; }
    bool GetIsToStickerScene() const { return m_isToStickerScene; }
    void SetIsToStickerScene(bool toSticker) { m_isToStickerScene = toSticker; }

    int GetTotalLevel() const;
    // The line art of the current picture, or of picture `level` (decimal, 0-based) of the current set;
    // null when the resource is missing.
    std::shared_ptr<platform::Sprite> GetGameLevelSprite();
    std::shared_ptr<platform::Sprite> GetGameLevelSprite(std::string_view level);
    std::shared_ptr<platform::Sprite> GetGameThumbSprite(std::string_view level);
    // The resource path of the line art of the current picture, or of picture `level` of the current set,
    // for a scene load to decode it ahead.
    std::string GetGameLevelPath() const;
    std::string GetGameLevelPath(std::string_view level) const;

    bool GetIsFirstTime() const;
    void SetIsFirstTime();
    void RecordSelectedLevel();
    int GetTotalSelectedLevel() const;
    void ResetSelectedLevel();

    // The colouring scene's own texture of the current picture, handed over as it leaves for the sticker
    // scene, whose poster then shows it without a copy, a decode or a new upload. Taken once.
    void HandOverPicture(std::shared_ptr<platform::Texture> picture) { m_handedOver = std::move(picture); }
    std::shared_ptr<platform::Texture> TakeHandedOverPicture() { return std::move(m_handedOver); }

    // Pictures of this run that could not be written; kept for the whole run, never saved.
    UnsavedPictures& GetUnsavedPictures() { return m_unsavedPictures; }

    const GameData& GetData() const { return m_data; }
    std::vector<LevelData>& GetLevelDatas() { return m_levelDatas; }

private:
    static constexpr int m_version = 1;

    GameData Fresh() const;
    int GlobalPictureIndex() const;
    std::string PicturePath(std::string_view subfolder, std::string_view level) const;
    std::shared_ptr<platform::Sprite> LoadPictureSprite(std::string_view subfolder, std::string_view level);
    void TakeInPictureWrites(bool wait);

    std::vector<LevelData> m_levelDatas;
    GameData m_data;
    int m_currentLevelIndex = 0;
    int m_currentGameIndex = 0;
    bool m_isToStickerScene = false;
    UnsavedPictures m_unsavedPictures;
    std::shared_ptr<platform::Texture> m_handedOver;
    platform::SaveKey m_fileKey{
        *this, Constants::FilenameDataGame, "",
        "the save file of the colouring game: the volumes, which pictures have reached "
        "the sticker scene, and those taken there since the rate prompt last showed"};
};

} // namespace Mirabeck::Coloring
