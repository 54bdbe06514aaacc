#include "platform/services/url_opener.hpp"

extern "C" void mirabeck_open_in_new_tab(const char* url);

namespace platform {

// With "noopener" the browser does not say whether the tab opened.
bool UrlOpener::LaunchWithSystemOpener(const std::string& url) {
    mirabeck_open_in_new_tab(url.c_str());
    return true;
}

} // namespace platform
