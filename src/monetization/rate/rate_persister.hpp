/*
 * Holds the rate prompt's two saved values in memory and writes them to a file through the
 * serializer the caller passes in. The getters and setters work on the in-memory record alone, so
 * a change reaches the file only with a later Save.
 */
#pragma once

#include "core/persister.hpp"
#include "monetization/rate/rate_persister_data.hpp"
#include "platform/core/component.hpp"
#include "platform/core/save_key.hpp"

#include <filesystem>

namespace Vantor::Pretend {

class RatePersister final : public platform::Component, public Serialization::IPersister<RatePersisterData> {
public:
    std::string_view TypeName() const override { return "RatePersister"; }

    static std::filesystem::path GetPath() { return std::filesystem::path(kFileName); }

    void Init(Serialization::IDataSerializer& serializer) override;
    // The serializer logs a failed write.
    void Save(Serialization::IDataSerializer& serializer) override {
        static_cast<void>(serializer.Save(m_data, GetPath()));
    }
    void Reset(Serialization::IDataSerializer& serializer) override { (void)serializer; }
    void StartPersister(Serialization::GamePersisters& persisters) override { (void)persisters; }
    // Puts the values back to false and 0 in memory; the file keeps its old contents until the
    // next Save.
    void FlushSaveObjects() { m_data.ResetData(); }

    bool GetStopRateGame() const { return m_data.m_stopRateGame; }
    void SetStopRateGame(bool stop) { m_data.m_stopRateGame = stop; }
    int GetRateGameCount() const { return m_data.m_counter; }
    void SetRateGameCount(int count) { m_data.m_counter = count; }

private:
    // Used for both the path and the save key, so the two agree.
    static constexpr std::string_view kFileName = "ratedata.txt";

    RatePersisterData m_data;
    platform::SaveKey m_fileKey{*this, kFileName, "",
                                "the save file of the rate prompt: whether the player answered it, and the "
                                "count towards it"};
};

} // namespace Vantor::Pretend
