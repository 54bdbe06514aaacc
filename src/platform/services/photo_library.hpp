#pragma once

#include "platform/core/result.hpp"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace platform {

// The pictures folder that captured screens go to. A saved picture never replaces an existing file.
class PhotoLibrary {
public:
    explicit PhotoLibrary(std::filesystem::path folder = DefaultFolder());

    // $XDG_PICTURES_DIR/Mirabeck Colouring, else ~/Pictures/Mirabeck Colouring.
    static std::filesystem::path DefaultFolder();
    const std::filesystem::path& GetFolder() const { return m_folder; }

    // Writes PNG bytes as "<prefix>-<local time>.png" (with "-2", "-3", ... when taken); returns the path.
    Result<std::filesystem::path> SavePng(std::span<const std::uint8_t> png, std::string_view prefix);
    // Deletes the hidden ".capture-XXXXXX" temporaries that photos killed before their rename left in the
    // folder, when earlier versions wrote photos through them. Returns how many went.
    int RemoveLeftoverTemporaries();

private:
    std::filesystem::path m_folder;
};

} // namespace platform
