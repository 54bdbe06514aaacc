/*
 * Forwards the saved picture's path to a C function defined elsewhere.
 */
#include "platform/services/photo_offer.hpp"

extern "C" void mirabeck_offer_picture(const char* path);

namespace platform {

void OfferToDevice(const std::filesystem::path& picture) {
    mirabeck_offer_picture(picture.c_str());
}

} // namespace platform
