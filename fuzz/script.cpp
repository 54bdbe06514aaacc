/*
 * Parses the input as a script and stops the run if an accepted command holds a number or point
 * coordinate beyond 100000 in either direction.
 */
#include "app/script.hpp"

#include "save_round_trip.hpp"

#include <cmath>

// Every parsed number is one the runner can turn into frames and pixels without overflowing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = app::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) {
        return 0;
    }
    for (const app::ScriptCommand& command : parsed.Value()) {
        for (float n : command.numbers) {
            // The test is a negated <= because NaN fails every ordered comparison: it is caught
            // here, whereas a plain > would let it through.
            if (!(std::fabs(n) <= 100000.0f)) {
                fuzz::Fault("a script number out of range was accepted", std::to_string(n));
            }
        }
        for (const app::ScriptPoint& p : command.points) {
            if (!(std::fabs(p.pixel.x) <= 100000.0f && std::fabs(p.pixel.y) <= 100000.0f &&
                  std::fabs(p.fraction.x) <= 100000.0f && std::fabs(p.fraction.y) <= 100000.0f)) {
                fuzz::Fault("a script point out of range was accepted", "");
            }
        }
    }
    return 0;
}
