#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velsora {

// ResultAnswers: the answers of an answer file, indexed by answer k = 1..A, chord c = 1..n and
// item i = 0..4 (0 the chord code, 1..4 the four pitches in file order). Only what the file
// really held is stored, so a file that claims more answers than it has costs no memory.
class ResultAnswers {
public:
    ResultAnswers() = default;
    ResultAnswers(int declaredAnswers, int chordCount)
        : m_declaredAnswers(declaredAnswers), m_chordCount(chordCount) {}

    // A and n as the file's first two lines give them.
    int declaredAnswers() const { return m_declaredAnswers; }
    int chordCount() const { return m_chordCount; }
    // Answers whose every item was read.
    int completeAnswers() const;
    bool isComplete(int k) const { return k >= 1 && k <= completeAnswers(); }
    // Item i of chord c of answer k; 0 for an item the file did not hold.
    int item(int k, int c, int i) const;

    void append(std::int16_t value) { m_items.push_back(value); }

private:
    int m_declaredAnswers = 0;
    int m_chordCount = 0;
    std::vector<std::int16_t> m_items;
};

struct AnswerFileContent {
    ResultAnswers answers;
    // False when the file ended early or held something other than 16-bit whole numbers; the
    // answers then hold what was read before.
    bool complete = false;
    std::string problem;
};

// Reads an answer file (".asn"): A, n, then for every answer and chord the five numbers.
AnswerFileContent readAnswerFile(const std::string& path);

} // namespace velsora
