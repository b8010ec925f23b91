#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velsora {

// The frames of the course pages whose last address the pane keeps, for printing a frame's page.
enum class BrowserFrame { Main = 0, Comment = 1, Exercises = 2 };

// Where the main window and the frames "Comment" and "Exercises" last went, so that printing can
// load the same page again; frames of other names are not followed.
class FrameAddresses {
public:
    // A navigation to address in the frame of that name ("" for the main window).
    void record(std::string_view frameName, const std::string& address);
    const std::string& address(BrowserFrame frame) const {
        return m_addresses[static_cast<std::size_t>(frame)];
    }

private:
    std::array<std::string, 3> m_addresses;
};

// The Home button's address: LatestHomePageAddress from its fifth character (the first four are
// its version), or the maker's page when none was stored.
std::string browserHomeAddress(const std::string& latestHomePageAddress,
                               const std::string& makerPage);

// The visited list of the address box after a completed navigation: the current location moves
// to the top (an equal entry, compared exactly, is taken out first).
std::vector<std::string> withVisitedAddress(std::vector<std::string> list,
                                            const std::string& location);

} // namespace velsora
