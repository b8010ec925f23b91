// The settings record: whatever decodes must encode, and decode again to the same settings.

#include "core/settings.h"
#include "fuzz_support.h"

using namespace velsora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Input that fails to decode is not a finding; only decoded settings must survive the round
    // trip.
    Result<Settings> settings = decodeSettings({data, size});
    if (!settings) {
        return 0;
    }
    Result<std::vector<std::uint8_t>> bytes = encodeSettings(*settings);
    if (!bytes) {
        // finding never returns, so the dereferences below run only on success.
        fuzz::finding("decoded settings do not encode: " + bytes.error().message);
    }
    Result<Settings> again = decodeSettings(*bytes);
    if (!again) {
        fuzz::finding("encoded settings do not decode: " + again.error().message);
    }
    // Comparing the second decode with the first shows that encoding altered no field.
    if (!(*again == *settings)) {
        fuzz::finding("settings change on the way through the file");
    }
    return 0;
}
