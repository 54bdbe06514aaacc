/*
 * Checks the encoder against known pairs with no, one and two padding characters, and against
 * bytes that need the last two symbols of the alphabet.
 */
#include "capture/base64.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Native {
namespace {

TEST(Base64, EncodesTheStandardTestVectors) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(EncodeBase64(bytes), encoded) << plain;
    }
}

TEST(Base64, UsesTheStandardAlphabetForTheHighValues) {
    // Split into groups of six, these 24 bits read 62, 63, 62, 63, the values written as "+" and
    // "/".
    const std::vector<std::uint8_t> bytes = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(EncodeBase64(bytes), "+/+/");
}

} // namespace
} // namespace Vantor::Native
