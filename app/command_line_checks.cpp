/*
 * Builds a command-line check that refuses text strtof reads as NaN or infinite, overflow such as
 * 1e39 included, and passes the rest.
 */
#include "app/command_line_checks.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

namespace app {

CLI::Validator FiniteNumber() {
    return CLI::Validator(
        [](std::string& text) {
            return std::isfinite(std::strtof(text.c_str(), nullptr))
                       ? std::string{}
                       : "expected a finite number, not " + text;
        },
        "FINITE", "FINITE");
}

} // namespace app
