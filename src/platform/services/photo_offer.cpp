/*
 * Does nothing with the picture; callers need no platform check.
 */
#include "platform/services/photo_offer.hpp"

namespace platform {

void OfferToDevice(const std::filesystem::path&) {}

} // namespace platform
