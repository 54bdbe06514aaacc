#pragma once

#include "core/persister.hpp"
#include "platform/core/component.hpp"
#include "platform/core/save_key.hpp"
#include "pretend/core/save/ptd_persister_data.hpp"

#include <filesystem>
#include <string_view>

namespace Vantor::Pretend {

// The pretend scenes' save file, the record of the scene being visited, and a record store that lives
// only for this run.
class PtdPersister final : public platform::Component, public Serialization::IPersister<PtdPersisterData> {
public:
    std::string_view TypeName() const override { return "PtdPersister"; }

    static std::filesystem::path GetPath() { return std::filesystem::path(kFileName); }

    void Init(Serialization::IDataSerializer& serializer) override;
    void Save(Serialization::IDataSerializer& serializer) override;
    void Reset(Serialization::IDataSerializer& serializer) override { (void)serializer; }
    void StartPersister(Serialization::GamePersisters& persisters) override { (void)persisters; }

    // Selects the scene record of that id (the last one when several match), appending a new one when none.
    void SetSceneData(std::string_view id);
    // Null before a scene is selected.
    SceneData* GetCurSceneData();
    // The first object record of the current scene with that id, or null.
    SaveObjectData* GetObjectData(std::string_view id);
    void ClearSaveables();
    void SetObjectData(SaveObjectData data);

    SaveObjectData& GetRecord() { return m_data.m_records; }
    SaveObjectData& GetProcessedRecord() { return m_data.m_processedRecords; }
    SaveObjectData& GetTemp() { return m_temp; }
    void FlushSaveObjects();

    bool GetStopRateGame() const { return m_data.m_stopRateGame; }
    void SetStopRateGame(bool stop) { m_data.m_stopRateGame = stop; }
    float GetSoundVolume() const { return m_data.m_soundVolume; }
    void SetSoundVolume(float volume) { m_data.m_soundVolume = volume; }
    float GetBGMVolume() const { return m_data.m_bgmVolume; }
    void SetBGMVolume(float volume) { m_data.m_bgmVolume = volume; }

    const PtdPersisterData& GetData() const { return m_data; }

private:
    static constexpr std::string_view kFileName = "ptddata.txt";

    PtdPersisterData m_data;
    // An index, not a pointer: appending a scene record may move the others.
    int m_curSceneData = -1;
    SaveObjectData m_temp{std::string(SaveKeys::Temp)};
    platform::SaveKey m_fileKey{
        *this, kFileName, "",
        "the save file of the pretend scenes: each visited scene's object records, and "
        "the record stores `rec` and `processed_rec`"};
};

} // namespace Vantor::Pretend
