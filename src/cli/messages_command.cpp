/*
 * Prints the numbered message or hint catalogue, loaded from --file or, when that is empty, from
 * the application folder, either as JSON or as an aligned text listing.
 */
#include <algorithm>
#include <iostream>

#include "commands.h"
#include "core/app_folder.h"
#include "core/catalogue_reader.h"
#include "json_documents.h"

namespace velsora::cli {

namespace {

// Line breaks inside a message are CR; in the listing they continue on indented lines.
std::string indentedText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') {
            out += "\n      ";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

void runMessages(const CatalogueOptions& options) {
    std::string file = options.file;
    if (file.empty()) {
        file = appFolder() + (options.hints ? "Hint.mgt" : "Message1.mgt");
    }
    auto catalogue = TextCatalogue::load(file);
    if (!catalogue) {
        failBadInput(catalogue.error().message);
    }
    if (options.json) {
        std::cout << messagesJson(*catalogue) << "\n";
        return;
    }
    for (int n = 1; n <= catalogue->count(); ++n) {
        std::string number = std::to_string(n);
        // Numbers are right-aligned in four columns, e.g. 7 gets three spaces and 123 one; the
        // six-space continuation indent equals those four columns plus the two-space gap, so
        // continued lines start under the text.
        std::cout << std::string(4 - std::min<std::size_t>(4, number.size()), ' ') << number << "  "
                  << indentedText(catalogue->text(n)) << "\n";
    }
}

} // namespace velsora::cli
