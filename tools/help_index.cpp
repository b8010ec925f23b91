// Builds the keyword index and the contents tree of the help pages when the program is built:
// velsora-help-index OUTPUT PAGE... (the pages' folder names are dropped; the contents page is
// the one named index.html).
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "shell/help_index.h"

// A help page is a few kilobytes of text.
constexpr std::size_t kMaxPageBytes = 1024 * 1024;

int main(int argc, char* argv[]) {
    using namespace velsora;
    if (argc < 3) {
        std::cerr << "usage: velsora-help-index OUTPUT PAGE...\n";
        return 2;
    }
    std::string contents;
    std::vector<HelpPageSource> pages;
    for (int i = 2; i < argc; ++i) {
        auto bytes = readRegularFile(argv[i], kMaxPageBytes);
        if (!bytes) {
            std::cerr << "velsora-help-index: " << bytes.error().message << "\n";
            return 1;
        }
        HelpPageSource page{std::filesystem::path(argv[i]).filename().string(),
                            std::string(bytes->begin(), bytes->end())};
        if (page.file == kHelpContentsPage) {
            contents = page.html;
        }
        pages.push_back(std::move(page));
    }
    if (contents.empty()) {
        std::cerr << "velsora-help-index: no " << kHelpContentsPage << " among the pages\n";
        return 1;
    }
    const std::string text = HelpIndex::build(contents, pages).encode();
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    if (Status written = writeFileAtomically(argv[1], {data, text.size()}); !written) {
        std::cerr << "velsora-help-index: " << written.error().message << "\n";
        return 1;
    }
    return 0;
}
