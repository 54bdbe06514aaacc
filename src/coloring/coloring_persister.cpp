/*
 * Holds the colouring game's save data in memory, loads and writes it through the serializer it is
 * given, and turns the current set and picture numbers into resource paths and flag positions.
 * Init sizes its defaults by the picture catalogue, so the catalogue has to be filled first.
 * Setters change memory alone until Save runs. Each frame and on pause it also settles background
 * picture writes, whose state lives in the unsaved pictures it owns.
 */
#include "coloring/coloring_persister.hpp"

#include "coloring/coloring_save_texture.hpp"
#include "coloring/constants.hpp"
#include "platform/core/log.hpp"
#include "platform/media/sprite.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/runtime.hpp"

#include <algorithm>
#include <charconv>
#include <string>

namespace Mirabeck::Coloring {

void ColoringPersister::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_levelDatas", m_levelDatas);
}

void ColoringPersister::OnUpdate(float dt) {
    (void)dt;
    TakeInPictureWrites(false);
}

void ColoringPersister::OnPause(bool paused) {
    if (paused) {
        TakeInPictureWrites(true);
    }
}

// The ColoringSaveTexture made here lasts one statement: it holds references, and the writes live
// in m_unsavedPictures, so nothing is lost between frames.
void ColoringPersister::TakeInPictureWrites(bool wait) {
    platform::Runtime* runtime = GetRuntime();
    if (runtime != nullptr && !m_unsavedPictures.GetWrites().empty()) {
        ColoringSaveTexture(runtime->GetFiles(), runtime->GetLog(), m_unsavedPictures).TakeInWrites(wait);
    }
}

std::filesystem::path ColoringPersister::GetPath() {
    return std::filesystem::path(Constants::FilenameDataGame);
}

void ColoringPersister::Init(Vantor::Serialization::IDataSerializer& serializer) {
    if (std::optional<GameData> loaded = serializer.Load<GameData>(GetPath())) {
        m_data = std::move(*loaded);
        // Pictures added to the catalogue after the file was made have not been to the sticker scene.
        const std::size_t pictures = Fresh().IsFirstTime.size();
        // Grows the list but does not cut it: 10 saved flags with a catalogue of 12 get two false
        // ones at the end.
        if (m_data.IsFirstTime.size() < pictures) {
            m_data.IsFirstTime.resize(pictures, false);
        }
        return;
    }
    // Load gives nothing both for a missing file and for an unreadable one; Exists tells them
    // apart, so that defaults are written here on a first run alone.
    if (serializer.Exists(GetPath())) {
        // Unreadable and left where it is: play on with defaults that never go over the file, with the sign
        // that this run is not saved.
        m_data = Fresh();
        m_unsavedPictures.KeepUnwritten(GetPath().string());
        return;
    }
    GetRuntime()->GetLog().Info("data doesnt exist, create new");
    Reset(serializer);
}

void ColoringPersister::Save(Vantor::Serialization::IDataSerializer& serializer) {
    static_cast<void>(serializer.Save(m_data, GetPath())); // the serializer logs a failed write
}

void ColoringPersister::Reset(Vantor::Serialization::IDataSerializer& serializer) {
    m_data = Fresh();
    Save(serializer);
}

GameData ColoringPersister::Fresh() const {
    GameData data;
    data.Ver = m_version;
    // One flag per picture, set after set: sets of 3 and 5 pictures give 8. Without the clamp, a
    // negative count would become a huge size in the cast.
    for (const LevelData& set : m_levelDatas) {
        data.IsFirstTime.insert(data.IsFirstTime.end(),
                                static_cast<std::size_t>(std::max(set.m_totalLevel, 0)), false);
    }
    return data;
}

int ColoringPersister::GetTotalLevel() const {
    return m_levelDatas[m_currentGameIndex].m_totalLevel;
}

std::shared_ptr<platform::Sprite> ColoringPersister::GetGameLevelSprite() {
    return GetGameLevelSprite(std::to_string(m_currentLevelIndex));
}

std::shared_ptr<platform::Sprite> ColoringPersister::GetGameLevelSprite(std::string_view level) {
    return LoadPictureSprite("/", level);
}

std::shared_ptr<platform::Sprite> ColoringPersister::GetGameThumbSprite(std::string_view level) {
    return LoadPictureSprite("/thumb/", level);
}

std::string ColoringPersister::GetGameLevelPath() const {
    return GetGameLevelPath(std::to_string(m_currentLevelIndex));
}

std::string ColoringPersister::GetGameLevelPath(std::string_view level) const {
    return PicturePath("/", level);
}

// Resource names count pictures from 1.
std::string ColoringPersister::PicturePath(std::string_view subfolder, std::string_view level) const {
    // Stays 0 when the text does not begin with a number, which then names picture 1. Level "4" in
    // folder "a" gives "a/5", or "a/thumb/5" for the thumbnail.
    int picture = 0;
    std::from_chars(level.data(), level.data() + level.size(), picture);
    std::string path = m_levelDatas[m_currentGameIndex].m_levelFolder;
    path.append(subfolder).append(std::to_string(picture + 1));
    return path;
}

std::shared_ptr<platform::Sprite> ColoringPersister::LoadPictureSprite(std::string_view subfolder,
                                                                       std::string_view level) {
    auto sprite = GetRuntime()->GetResources().LoadSprite(PicturePath(subfolder, level));
    if (!sprite) {
        GetRuntime()->GetLog().Error(sprite.ErrorMessage());
        return nullptr;
    }
    return sprite.Value();
}

// Position in the flag list that Fresh lays out, so both must walk the sets in the same order.
// With sets of 3 and 5 pictures, picture 2 of set 1 is at 2 + 3 = 5.
int ColoringPersister::GlobalPictureIndex() const {
    int index = m_currentLevelIndex;
    for (int set = 0; set < m_currentGameIndex; ++set) {
        index += m_levelDatas[set].m_totalLevel;
    }
    return index;
}

// False until SetIsFirstTime has marked the picture, so true means it was marked before.
bool ColoringPersister::GetIsFirstTime() const {
    return m_data.IsFirstTime[GlobalPictureIndex()];
}

void ColoringPersister::SetIsFirstTime() {
    m_data.IsFirstTime[GlobalPictureIndex()] = true;
}

// Repeats are skipped, so GetTotalSelectedLevel counts distinct picture numbers, not visits.
void ColoringPersister::RecordSelectedLevel() {
    const std::string level = std::to_string(m_currentLevelIndex);
    if (std::find(m_data.SelectedLevels.begin(), m_data.SelectedLevels.end(), level) ==
        m_data.SelectedLevels.end()) {
        m_data.SelectedLevels.push_back(level);
    }
}

int ColoringPersister::GetTotalSelectedLevel() const {
    return static_cast<int>(m_data.SelectedLevels.size());
}

void ColoringPersister::ResetSelectedLevel() {
    m_data.SelectedLevels = {};
}

} // namespace Mirabeck::Coloring
