// Time to rebuild the score from an exercise's note records when a start-up sample is repeated
// bar after bar many times: the work per record must stay the same as the records grow.

#include <benchmark/benchmark.h>

#include "core/app_folder.h"
#include "document/exercise_file.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"

namespace {

using namespace velsora;

void RebuildOfRepeatedRecords(benchmark::State& state) {
    Result<ExerciseFileContent> sample = readExerciseFile(appFolder() + "st03.hm");
    if (!sample) {
        state.SkipWithError(sample.error().message.c_str());
        return;
    }
    // The copies follow each other in time; the header grows to hold them all.
    ExerciseHeader header = sample->header;
    const int slots = header.barCount * header.beatsPerBar;
    header.barCount = static_cast<std::int16_t>(header.barCount * state.range(0));
    std::vector<NoteRecord> records;
    for (std::int64_t copy = 0; copy < state.range(0); ++copy) {
        for (NoteRecord record : sample->noteRecords) {
            record.absTime = static_cast<std::int16_t>(record.absTime + copy * slots);
            records.push_back(std::move(record));
        }
    }
    for (auto _ : state) {
        ScoreModel model;
        model.score().document().header = header;
        model.score().document().noteRecords = records;
        openDocumentIntoScore(model);
        benchmark::DoNotOptimize(model.score().notes().count());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records.size()));
    state.counters["records"] = static_cast<double>(records.size());
}
BENCHMARK(RebuildOfRepeatedRecords)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
