#pragma once

#include "platform/core/fields.hpp"
#include "pretend/core/save/save_keys.hpp"
#include "pretend/core/save/save_object_data.hpp"
#include "pretend/core/save/scene_data.hpp"

#include <string>
#include <vector>

namespace Vantor::Pretend {

// Everything the pretend scenes remember across runs ("ptddata.txt").
struct PtdPersisterData {
    // Kept in the file for older saves; nothing reads or changes these three.
    bool m_stopRateGame = false;
    float m_soundVolume = 1.0f;
    float m_bgmVolume = 1.0f;
    // One entry per pretend scene ever visited, in order of first visit.
    std::vector<SceneData> m_sceneData;
    SaveObjectData m_records{std::string(SaveKeys::Record)};
    // Record ids whose threshold has been reported once.
    SaveObjectData m_processedRecords{std::string(SaveKeys::ProcessedRecord)};

    void ResetData() {
        m_sceneData.clear();
        m_records = SaveObjectData(std::string(SaveKeys::Record));
        m_processedRecords = SaveObjectData(std::string(SaveKeys::ProcessedRecord));
    }

    void VisitFields(platform::FieldVisitor& visitor) {
        platform::Field(visitor, "m_stopRateGame", m_stopRateGame);
        platform::Field(visitor, "m_soundVolume", m_soundVolume);
        platform::Field(visitor, "m_bgmVolume", m_bgmVolume);
        platform::Field(visitor, "m_sceneData", m_sceneData);
        platform::Field(visitor, "m_records", m_records);
        platform::Field(visitor, "m_processedRecords", m_processedRecords);
    }
};

} // namespace Vantor::Pretend
