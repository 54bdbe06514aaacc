#pragma once

#include <CLI/CLI.hpp>

namespace app {

// A number that is neither NaN nor infinite as a float; the parser's ranges let both through, and either
// would leave the frame loop spinning. Text that is no number is left to the range after it.
CLI::Validator FiniteNumber();

} // namespace app
