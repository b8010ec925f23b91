// Throughput and memory of the automatic connection on bass exercises of 4, 8 and 12 chords, in
// the fast mode and in the literal reference mode.

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/app_folder.h"
#include "core/chord_catalogue.h"
#include "correction/answer_space.h"
#include "correction/generator.h"
#include "correction/private_temp_folder.h"
#include "support/generator_modes.h"

namespace {

// Heap in use and its peak, counted by the replaced global allocation functions below.
std::atomic<std::size_t> g_heapInUse{0};
std::atomic<std::size_t> g_heapPeak{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t size) {
    void* block = std::malloc(size + kHeader);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t*>(block) = size;
    const std::size_t now = g_heapInUse.fetch_add(size) + size;
    std::size_t peak = g_heapPeak.load();
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(block) + kHeader;
}

void release(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    void* block = static_cast<char*>(pointer) - kHeader;
    g_heapInUse.fetch_sub(*static_cast<std::size_t*>(block));
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* pointer) noexcept {
    release(pointer);
}
void operator delete[](void* pointer) noexcept {
    release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    release(pointer);
}

namespace velsora {
namespace {

const ChordCatalogue& catalogue() {
    static const ChordCatalogue loaded = ChordCatalogue::load(appFolder() + "Chord2.crd").value();
    return loaded;
}

struct BenchExercise {
    const char* name;
    std::vector<int> bass;
    int validChordCount;
};

// C major bass lines: I IV V I; I VI IV V I IV V I; I IV V I VI IV V I IV II V I, and that
// line followed by VI IV V I IV V I VI IV II V I.
const BenchExercise kExercises[] = {
    {"4 chords, all chords", {48, 53, 55, 48}, 89},
    {"8 chords, all chords", {48, 45, 41, 43, 48, 41, 43, 48}, 89},
    {"12 chords, 26 chords", {48, 53, 55, 48, 45, 41, 43, 48, 53, 50, 43, 48}, 26},
    {"12 chords, all chords", {48, 53, 55, 48, 45, 41, 43, 48, 53, 50, 43, 48}, 89},
    {"24 chords, 26 chords",
     {48, 53, 55, 48, 45, 41, 43, 48, 53, 50, 43, 48,
      45, 41, 43, 48, 53, 55, 48, 45, 41, 50, 43, 48},
     26},
    {"24 chords, all chords",
     {48, 53, 55, 48, 45, 41, 43, 48, 53, 50, 43, 48,
      45, 41, 43, 48, 53, 55, 48, 45, 41, 50, 43, 48},
     89},
};

GeneratorExercise exerciseOf(const BenchExercise& bench) {
    GeneratorExercise exercise;
    exercise.context.catalogue = &catalogue();
    exercise.context.validChordCount = bench.validChordCount;
    exercise.givenPitches = bench.bass;
    exercise.exerciseId = "bench";
    return exercise;
}

using testing::GeneratorMode;

// T * numerator / denominator for a small fraction.
BigCount bigFraction(const BigCount& total, std::uint64_t numerator, std::uint64_t denominator) {
    // Scale down by the denominator through the decimal digits: exact enough to pick a block.
    const double share = static_cast<double>(numerator) / static_cast<double>(denominator);
    const std::string digits = total.toString();
    if (digits.size() <= 15) {
        return BigCount(static_cast<std::uint64_t>(total.toDouble() * share));
    }
    const std::string head = digits.substr(0, 15);
    const std::uint64_t scaled = static_cast<std::uint64_t>(std::stod(head) * share);
    BigCount value(scaled);
    for (std::size_t i = 15; i < digits.size(); ++i) {
        value *= BigCount(10);
    }
    return value;
}

GeneratorMode modeOf(const benchmark::State& state) {
    return state.range(1) == 0 ? GeneratorMode::Fast : GeneratorMode::Literal;
}

void startMemory() {
    g_heapPeak.store(g_heapInUse.load());
}

void reportMemory(benchmark::State& state, std::size_t heapBefore) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_heap_MiB"] =
        static_cast<double>(g_heapPeak.load() - heapBefore) / (1024.0 * 1024.0);
    state.counters["max_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The chord run including the chord-sequence file, which lists every sequence twice.
void BM_ChordRun(benchmark::State& state) {
    const BenchExercise& bench = kExercises[state.range(0)];
    const GeneratorExercise exercise = exerciseOf(bench);
    GeneratorObserver quiet;
    PrivateTempFolder folder = PrivateTempFolder::create().value();
    const std::string chords = folder.file("bench.asc");
    const std::size_t heapBefore = g_heapInUse.load();
    startMemory();
    std::uint64_t sequences = 0;
    for (auto _ : state) {
        Result<std::uint64_t> run = testing::writeChordRun(exercise, modeOf(state), chords, quiet);
        if (!run.ok()) {
            state.SkipWithError("the chord run failed");
            return;
        }
        sequences = *run;
    }
    state.SetLabel(bench.name);
    state.counters["written_MiB"] =
        static_cast<double>(std::filesystem::file_size(chords)) / (1024.0 * 1024.0);
    state.counters["S"] = static_cast<double>(sequences);
    state.counters["sequences/s"] =
        benchmark::Counter(static_cast<double>(sequences) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    reportMemory(state, heapBefore);
}

// The voicing run on the chord-sequence file of the exercise, answer files included (they are
// removed between iterations) unless the third argument asks for counting only.
void BM_VoicingRun(benchmark::State& state) {
    const BenchExercise& bench = kExercises[state.range(0)];
    const GeneratorExercise exercise = exerciseOf(bench);
    const bool countOnly = state.range(2) != 0;
    GeneratorObserver quiet;
    PrivateTempFolder folder = PrivateTempFolder::create().value();
    const std::string chords = folder.file("bench.asc");
    {
        Result<ChordRun> run = ChordRun::run(exercise, quiet);
        if (!run.ok() || !run->save(chords).ok()) {
            state.SkipWithError("the chord run failed");
            return;
        }
    }
    const std::string answers = folder.file("answers");
    std::filesystem::create_directories(answers);
    VoicingRunOptions options;
    options.answerFolder = answers;
    options.countOnly = countOnly;

    const std::size_t heapBefore = g_heapInUse.load();
    startMemory();
    std::uint64_t sequences = 0;
    std::uint64_t total = 0;
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        Result<VoicingRunResult> run =
            testing::runVoicingsOnFile(exercise, modeOf(state), chords, options, quiet);
        if (!run.ok()) {
            state.SkipWithError(run.error().message.c_str());
            return;
        }
        state.PauseTiming();
        sequences = run->answersPerSequence.size();
        total = 0;
        for (std::uint64_t count : run->answersPerSequence) {
            total += count;
        }
        bytes = 0;
        for (const std::string& file : run->files) {
            bytes += std::filesystem::file_size(file);
            std::filesystem::remove(file);
        }
        state.ResumeTiming();
    }
    state.SetLabel(std::string(bench.name) + (countOnly ? ", counting" : ", writing"));
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["S"] = static_cast<double>(sequences);
    state.counters["A"] = static_cast<double>(total);
    state.counters["sequences/s"] = benchmark::Counter(static_cast<double>(sequences) * iterations,
                                                       benchmark::Counter::kIsRate);
    state.counters["answers/s"] =
        benchmark::Counter(static_cast<double>(total) * iterations, benchmark::Counter::kIsRate);
    state.counters["written_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    reportMemory(state, heapBefore);
}

std::unique_ptr<AnswerSpace> countOf(const GeneratorExercise& exercise) {
    GeneratorObserver quiet;
    return std::move(AnswerSpace::count(exercise, quiet).value());
}

// The count of S and T over all sequences, with the voicings and connection decisions it needs.
void BM_CountAll(benchmark::State& state) {
    const BenchExercise& bench = kExercises[state.range(0)];
    const GeneratorExercise exercise = exerciseOf(bench);
    const std::size_t heapBefore = g_heapInUse.load();
    startMemory();
    std::unique_ptr<AnswerSpace> space;
    for (auto _ : state) {
        space.reset();
        space = countOf(exercise);
    }
    state.SetLabel(std::string(bench.name) + ": S " + space->sequenceCount().toString() + ", T " +
                   space->answerCount().toString());
    state.counters["S"] = space->sequenceCount().toDouble();
    state.counters["T"] = space->answerCount().toDouble();
    reportMemory(state, heapBefore);
}

// Answer K of all answers after the count, for K spread over the whole range.
void BM_AnswerK(benchmark::State& state) {
    const BenchExercise& bench = kExercises[state.range(0)];
    std::unique_ptr<AnswerSpace> space = countOf(exerciseOf(bench));
    const BigCount T = space->answerCount();
    std::uint64_t step = 0;
    for (auto _ : state) {
        // K = 1 + T * (step mod 97) / 97, a different block of answers each time.
        const BigCount K = BigCount(1) + bigFraction(T, ++step % 97, 97);
        benchmark::DoNotOptimize(space->answer(K));
    }
    state.SetLabel(bench.name);
}

// Writing the answer files of every sequence (chord sequences given), in MB/s of answer files.
void BM_WriteAnswers(benchmark::State& state) {
    const BenchExercise& bench = kExercises[state.range(0)];
    const GeneratorExercise exercise = exerciseOf(bench);
    GeneratorObserver quiet;
    PrivateTempFolder folder = PrivateTempFolder::create().value();
    Result<ChordRun> chords = ChordRun::run(exercise, quiet);
    VoicingRunOptions options;
    options.answerFolder = folder.path();
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        Result<VoicingRunResult> run =
            runVoicingSearch(exercise, chords->sequences(), options, quiet);
        state.PauseTiming();
        bytes = 0;
        for (const std::string& file : run->files) {
            bytes += std::filesystem::file_size(file);
            std::filesystem::remove(file);
        }
        state.ResumeTiming();
    }
    state.SetLabel(bench.name);
    state.counters["written_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes) *
                                                    static_cast<double>(state.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
}

BENCHMARK(BM_CountAll)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_AnswerK)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WriteAnswers)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fast mode first, so that the process's resident peak reported with it is its own; the
// literal mode follows. Arguments: exercise, mode (0 fast, 1 literal) and, for the voicing run,
// counting only.
BENCHMARK(BM_ChordRun)
    ->ArgsProduct({{0, 1, 2, 3}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_VoicingRun)
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({2, 0, 0})
    ->Args({3, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ChordRun)
    ->ArgsProduct({{0, 1, 2, 3}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_VoicingRun)
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({2, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace velsora

BENCHMARK_MAIN();
