// The generator's text files as the application reads them back: the same bytes as a chord-
// sequence file (".asc") for the voicing run and as an answer file (".asn") opened in the results
// browser over a start-up sample, with every answer paged through.

#include "correction/answer_browser.h"
#include "correction/chord_sequence_file.h"
#include "document/exercise_file.h"
#include "fuzz_support.h"

using namespace velsora;

namespace {

// The answers a browser pages through per input; the rest only repeat the same steps.
constexpr int kMaxPages = 64;

void readChordSequences(const std::string& path, int chordCount) {
    Result<ChordSequenceFile> file = ChordSequenceFile::open(path, chordCount);
    if (!file) {
        return;
    }
    std::vector<int> codes;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::uint64_t read = 0;; ++read) {
            Result<bool> next = file->next(codes);
            if (!next || !*next) {
                break;
            }
            if (read >= file->count() || codes.size() != static_cast<std::size_t>(chordCount)) {
                fuzz::finding("a chord-sequence file yields more or other sequences than it says");
            }
        }
        if (!file->rewind()) {
            return;
        }
    }
}

void browseAnswers(const std::string& path) {
    static const ExerciseFileContent sample = [] {
        Result<ExerciseFileContent> content = readExerciseFile(VELSORA_FUZZ_SAMPLE_EXERCISE);
        if (!content) {
            fuzz::finding("cannot read the sample exercise: " + content.error().message);
        }
        return std::move(content).value();
    }();
    ScoreModel model;
    fuzz::openIntoScore(model, sample);

    AnswerBrowser browser(model);
    if (browser.open(path) != AnswerOpenOutcome::Shown) {
        return;
    }
    for (int page = 0; page < kMaxPages && page < browser.total(); ++page) {
        (void)browser.upDownClicked(true);
        (void)browser.numberChanged(std::to_string(browser.value()));
    }
    (void)browser.numberChanged(std::to_string(browser.total()));
    (void)browser.upDownClicked(false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::writeScratchFile("answers.asn", {data, size});
    // The sample's chord count and a few others: the voicing run passes the exercise's.
    for (int chordCount : {1, 4, 8}) {
        readChordSequences(path, chordCount);
    }
    browseAnswers(path);
    return 0;
}
