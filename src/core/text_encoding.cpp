/*
 * Converts text between UTF-8 and CP932 through iconv. Both public functions share one helper that
 * opens a converter, feeds the whole input through a buffer and returns nullopt on any conversion
 * error.
 */
#include "text_encoding.h"

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace velsora {
namespace {

std::optional<std::string> convert(std::string_view input, const char* to, const char* from) {
    // Empty input returns an empty string at once, without opening a converter.
    if (input.empty()) {
        return std::string();
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    // The input is copied because iconv takes a non-const char** for its input.
    std::vector<char> in(input.begin(), input.end());
    std::string out;
    // The buffer is sized at four times the input plus 16. If it still fills up, iconv reports
    // E2BIG; the loop keeps what was written and calls again with the remaining input.
    std::vector<char> buffer(input.size() * 4 + 16);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    bool ok = true;
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), buffer.size() - outLeft);
        // E2BIG only means the buffer is full. Any other failure, such as an invalid or incomplete
        // input sequence, rejects the whole conversion.
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    // The converter is closed on both the success and the failure path.
    iconv_close(cd);
    if (!ok) {
        return std::nullopt;
    }
    return out;
}

} // namespace

std::optional<std::string> utf8ToCp932(std::string_view utf8) {
    return convert(utf8, "CP932", "UTF-8");
}

std::optional<std::string> cp932ToUtf8(std::string_view cp932) {
    return convert(cp932, "UTF-8", "CP932");
}

} // namespace velsora
