#pragma once

#include <filesystem>

namespace platform {

// The folder of the running executable, with links resolved; empty when the system does not say.
std::filesystem::path ExecutableFolder();

} // namespace platform
