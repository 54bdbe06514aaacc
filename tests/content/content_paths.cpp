#include "content_paths.hpp"

#include "platform/io/files.hpp"
#include "testing/test_runtime.hpp"

namespace content_test {

std::filesystem::path AssetsDir() {
    // Absolute, since the host's file access takes relative paths under the data folder.
    return std::filesystem::absolute(testsupport::BuiltAssetsPath());
}

std::filesystem::path ResourcesDir() {
    return AssetsDir() / "resources";
}

platform::Resources& BuiltResources() {
    // Resources read through the host's file access, which wants a data folder even though nothing is saved.
    static const testsupport::TempDir data;
    static platform::Files files(data.Path());
    static platform::Resources resources(files, ResourcesDir());
    return resources;
}

std::filesystem::path AssetSourcesDir() {
    return std::filesystem::path(MIRABECK_SOURCE_DIR) / "assets" / "src";
}

} // namespace content_test
