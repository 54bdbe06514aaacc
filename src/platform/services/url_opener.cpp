/*
 * Passes a link on to the launcher only after its prefix and every character have been checked; a
 * refused link is logged as an error and the launcher is not called.
 */
#include "platform/services/url_opener.hpp"

#include "platform/core/quoted.hpp"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr std::array<std::string_view, 4> kAllowedSchemes{"https://", "http://", "market://", "itms-apps://"};

// Spaces, control characters, quotes and bytes from 0x7f up fail, so non-ASCII text must arrive
// percent-encoded.
bool IsPlainLinkCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '`' && c != '<' && c != '>';
}

} // namespace

UrlOpener::UrlOpener(Log& log, Launcher launcher) : m_log(log), m_launcher(std::move(launcher)) {}

bool UrlOpener::IsAllowed(std::string_view url) {
    const bool knownScheme =
        std::any_of(kAllowedSchemes.begin(), kAllowedSchemes.end(), [&](std::string_view s) {
            return url.size() > s.size() && url.substr(0, s.size()) == s;
        });
    return knownScheme && std::all_of(url.begin(), url.end(), IsPlainLinkCharacter);
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        m_log.Error("refused to open a link that is not a plain web or store link: " + Quoted(url));
        return false;
    }
    m_log.Info("opening link " + std::string(url));
    return m_launcher(std::string(url));
}

} // namespace platform
