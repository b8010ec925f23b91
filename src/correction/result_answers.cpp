/*
 * Reads an answer file into one flat vector of 16-bit items: the first two numbers give answers
 * and chords, a size check rejects counts the file cannot hold, then items are appended in order
 * until the declared total or the first bad field. Lookups map answer, chord and item to a vector
 * position and count only answers fully read.
 */
#include "result_answers.h"

#include <limits>

#include "document/exercise_file.h"
#include "generator_text_io.h"

namespace velsora {
namespace {

constexpr int kItemsPerChord = 5;

} // namespace

int ResultAnswers::completeAnswers() const {
    // Without a chord count there is no size per answer, so the declared count is returned
    // instead.
    if (m_chordCount <= 0) {
        return m_declaredAnswers;
    }
    const std::size_t perAnswer = static_cast<std::size_t>(m_chordCount) * kItemsPerChord;
    // Whole answers only: with 4 chords an answer takes 20 items, so 45 items give 2.
    return static_cast<int>(m_items.size() / perAnswer);
}

int ResultAnswers::item(int k, int c, int i) const {
    if (k < 1 || c < 1 || c > m_chordCount || i < 0 || i >= kItemsPerChord) {
        return 0;
    }
    // Row-major position: answer 2, chord 3, item 1 with 4 chords gives ((1·4)+2)·5+1 = 31.
    const std::size_t at =
        (static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(m_chordCount) +
         static_cast<std::size_t>(c - 1)) *
            kItemsPerChord +
        static_cast<std::size_t>(i);
    return at < m_items.size() ? m_items[at] : 0;
}

AnswerFileContent readAnswerFile(const std::string& path) {
    AnswerFileContent content;
    Result<NumberFieldReader> opened = NumberFieldReader::open(path);
    if (!opened) {
        content.problem = opened.error().message;
        return content;
    }
    NumberFieldReader& reader = *opened;
    auto readCount = [&](std::int64_t& value) {
        return reader.next(value) == NumberFieldReader::Field::Number && value >= 0 &&
               value <= std::numeric_limits<int>::max();
    };
    std::int64_t answers = 0;
    std::int64_t chords = 0;
    if (!readCount(answers) || !readCount(chords)) {
        content.problem = path + " does not begin with the numbers of answers and chords";
        return content;
    }
    // Every number takes at least two bytes with its separator, so the counts can never ask for
    // more numbers than the file could hold; checking that before multiplying further also keeps
    // the product from wrapping.
    const std::uint64_t room = reader.size() / 2 + 1;
    const auto perAnswer = static_cast<std::uint64_t>(chords) * kItemsPerChord;
    // chords is checked first, so perAnswer is nonzero before the division. A 100-byte file gives
    // room 51; with 4 chords, 20 items per answer, at most 2 answers pass.
    if (chords < 1 || chords > kMaxSlotCount ||
        static_cast<std::uint64_t>(answers) > room / perAnswer) {
        content.problem = path + " announces " + std::to_string(answers) + " answers of " +
                          std::to_string(chords) + " chords, more than it can hold";
        return content;
    }
    content.answers = ResultAnswers(static_cast<int>(answers), static_cast<int>(chords));
    const std::uint64_t total = static_cast<std::uint64_t>(answers) * perAnswer;
    for (std::uint64_t read = 0; read < total; ++read) {
        std::int64_t value = 0;
        // A non-number, the end of the file or a value outside 16 bits stops reading; the items
        // already appended remain and complete stays false.
        if (reader.next(value) != NumberFieldReader::Field::Number ||
            value < std::numeric_limits<std::int16_t>::min() ||
            value > std::numeric_limits<std::int16_t>::max()) {
            content.problem = path + " ends before answer " +
                              std::to_string(read / (static_cast<std::uint64_t>(chords) * 5) + 1) +
                              " is complete";
            return content;
        }
        content.answers.append(static_cast<std::int16_t>(value));
    }
    content.complete = true;
    return content;
}

} // namespace velsora
