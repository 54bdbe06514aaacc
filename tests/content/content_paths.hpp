#pragma once

#include "platform/scene/resources.hpp"

#include <filesystem>

namespace content_test {

// The built assets folder and its resources folder.
std::filesystem::path AssetsDir();
std::filesystem::path ResourcesDir();

// Resources from ResourcesDir(), loaded once for the whole test run.
platform::Resources& BuiltResources();

// The repository's assets/src folder, where the palette is kept.
std::filesystem::path AssetSourcesDir();

} // namespace content_test
