/*
 * Runs each input through the save round-trip check for PtdPersisterData records.
 */
#include "pretend/core/save/ptd_persister_data.hpp"
#include "save_round_trip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckRoundTrip<Vantor::Pretend::PtdPersisterData>(data, size);
    return 0;
}
