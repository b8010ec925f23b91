// The JSON chord rows of velsora-cli check-table: parsed, corrected and reported as JSON.

#include "cli/commands.h"
#include "cli/json_documents.h"
#include "correction/correction_driver.h"
#include "fuzz_support.h"

using namespace velsora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cli::TableInput input;
    // parseTableInput rejects bad input by throwing BadInput; that input is dropped, so only
    // parsed tables reach correction.
    try {
        input =
            cli::parseTableInput(std::string(reinterpret_cast<const char*>(data), size), "input");
    } catch (const cli::BadInput&) {
        return 0;
    }
    // Correction looks chords up through the context, so the installed catalogue is set here.
    input.context.catalogue = &fuzz::chordCatalogue();
    FaultLists faults;
    // A failed run yields no verdict; only successful faults become a report.
    if (!runCorrection(input.table, input.context, faults)) {
        return 0;
    }
    const CorrectionReport report = chooseVerdict(faults, input.context.isBassExercise);
    (void)cli::tableVerdictJson(report, input.table, faults);
    return 0;
}
