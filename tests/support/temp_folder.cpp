/*
 * Creates a uniquely named folder under the system temporary directory and removes it recursively
 * on destruction.
 */
#include "temp_folder.h"

#include <stdexcept>
#include <stdlib.h>

namespace velsora::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velsora-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern then holds the created path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace velsora::testing
