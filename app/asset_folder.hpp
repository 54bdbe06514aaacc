#pragma once

#include <filesystem>
#include <initializer_list>

namespace app {

// The first of the candidate folders, relative to the executable's folder, that holds scenes/; empty when
// none does or the executable's folder is unknown (empty). The installed layout and the build tree each put
// the assets at their own place beside the executable, so a copied or moved tree still finds its own.
std::filesystem::path FindAssets(const std::filesystem::path& executableFolder,
                                 std::initializer_list<std::filesystem::path> candidates);

} // namespace app
