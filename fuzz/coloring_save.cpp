/*
 * Runs each input through the save round-trip check for the colouring GameData.
 */
#include "coloring/game_data.hpp"
#include "save_round_trip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckRoundTrip<Mirabeck::Coloring::GameData>(data, size);
    return 0;
}
