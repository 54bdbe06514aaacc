#include "app/asset_folder.hpp"

namespace app {

std::filesystem::path FindAssets(const std::filesystem::path& executableFolder,
                                 std::initializer_list<std::filesystem::path> candidates) {
    // Without the executable's folder the candidates would be read against the working folder.
    if (executableFolder.empty()) {
        return {};
    }
    for (const std::filesystem::path& candidate : candidates) {
        std::filesystem::path folder = (executableFolder / candidate).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_directory(folder / "scenes", error)) {
            return folder;
        }
    }
    return {};
}

} // namespace app
