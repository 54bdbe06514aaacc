#pragma once

#include <filesystem>

namespace platform {

// Hands a picture just saved to where the device keeps pictures. On a desktop the pictures folder is that
// place already; a page offers it to the share sheet, or as a download where there is none.
void OfferToDevice(const std::filesystem::path& picture);

} // namespace platform
