/*
 * Keeps the last addresses of the main window and two named frames, and works out the Home
 * button's address and the address box's visited list.
 */
#include "browser_addresses.h"

#include <algorithm>

namespace velsora {

void FrameAddresses::record(std::string_view frameName, const std::string& address) {
    if (frameName.empty()) {
        // An empty frame name means the main window. Names compare exactly, and any other frame is
        // ignored.
        m_addresses[static_cast<std::size_t>(BrowserFrame::Main)] = address;
    } else if (frameName == "Comment") {
        m_addresses[static_cast<std::size_t>(BrowserFrame::Comment)] = address;
    } else if (frameName == "Exercises") {
        m_addresses[static_cast<std::size_t>(BrowserFrame::Exercises)] = address;
    }
}

std::string browserHomeAddress(const std::string& latestHomePageAddress,
                               const std::string& makerPage) {
    if (latestHomePageAddress.empty()) {
        return makerPage;
    }
    // Drops the first four characters; a stored value of four characters or fewer gives an empty
    // address, not the maker's page.
    return latestHomePageAddress.size() > 4 ? latestHomePageAddress.substr(4) : std::string();
}

std::vector<std::string> withVisitedAddress(std::vector<std::string> list,
                                            const std::string& location) {
    const auto found = std::find(list.begin(), list.end(), location);
    if (found != list.end()) {
        list.erase(found);
    }
    list.insert(list.begin(), location);
    return list;
}

} // namespace velsora
