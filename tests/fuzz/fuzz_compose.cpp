// The compose text that describes an exercise: parsed, composed into an exercise over the chord
// catalogue, and written; the written file must read back as exactly what was composed.

#include "document/exercise_file.h"
#include "editor/compose_source.h"
#include "editor/exercise_composer.h"
#include "fuzz_support.h"

using namespace velsora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Result<ComposeSource> source =
        parseComposeSource(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!source) {
        return 0;
    }
    Result<ExerciseFileContent> content = composeExercise(*source, fuzz::chordCatalogue());
    if (!content) {
        return 0;
    }
    Result<std::vector<std::uint8_t>> bytes = encodeExerciseFile(*content);
    if (!bytes || content->noteRecords.size() > maxNoteRecords(content->header)) {
        return 0;
    }
    Result<ExerciseFileContent> again = decodeExerciseFile(*bytes);
    if (!again) {
        fuzz::finding("a composed exercise does not open: " + again.error().message);
    }
    if (!(*again == *content)) {
        fuzz::finding("a composed exercise reads back differently");
    }
    return 0;
}
