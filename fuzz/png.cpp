/*
 * Decodes the input as a PNG, then takes whatever decodes through the header reader, the encoder
 * and the decoder again, stopping the run at the first disagreement.
 */
#include "platform/media/png.hpp"

#include "save_round_trip.hpp"

#include <span>

// Whatever decodes has the size its header gives, encodes, and decodes again to the same pixels.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    platform::Result<platform::Texture> decoded = platform::DecodePng(bytes);
    // Refusing the input is a normal outcome, not a finding.
    if (!decoded) {
        return 0;
    }
    const platform::Texture& texture = decoded.Value();
    const platform::ImageSize decodedSize{texture.GetWidth(), texture.GetHeight()};
    const platform::Result<platform::ImageSize> header = platform::ReadPngSize(bytes);
    // The bytes have already decoded here, so a header that cannot be read counts as a fault just
    // like a different size.
    if (!header || header.Value() != decodedSize) {
        fuzz::Fault("a picture decodes at another size than its header gives", "");
    }
    const platform::Result<std::vector<std::uint8_t>> encoded = platform::EncodePng(texture);
    if (!encoded) {
        fuzz::Fault("a decoded picture does not encode", encoded.ErrorMessage());
    }
    const platform::Result<platform::Texture> again = platform::DecodePng(encoded.Value());
    if (!again) {
        fuzz::Fault("an encoded picture does not decode", again.ErrorMessage());
    }
    const auto a = texture.GetRawData();
    const auto b = again.Value().GetRawData();
    // Comparing with both end iterators makes a difference in length a mismatch instead of a read
    // past the shorter buffer.
    if (!std::equal(a.begin(), a.end(), b.begin(), b.end())) {
        fuzz::Fault("an encoded picture decodes to other pixels", "");
    }
    return 0;
}
