#include "answer_search.h"

#include <cmath>

#include "chord_sequence_search.h"
#include "generator_text_io.h"

namespace velsora {
namespace {

// Voicings and connection decisions kept across sequences are dropped when they grow past this.
constexpr std::size_t kCacheBudgetBytes = std::size_t{128} << 20;

std::string voicingFragment(int code, const Voicing& voicing) {
    std::string text = std::to_string(code);
    for (int pitch : voicing.inFileOrder) {
        text += ',';
        text += std::to_string(pitch);
    }
    return text;
}

} // namespace

AnswerSearch::AnswerSearch(const GeneratorExercise& exercise)
    : m_exercise(exercise), m_check(exercise.context, exercise.chordCount()) {}

const ChordFacts& AnswerSearch::facts(int code) {
    auto found = m_facts.find(code);
    if (found == m_facts.end()) {
        ChordFacts facts;
        facts.code = code;
        if (auto known = chordFacts(*m_exercise.context.catalogue, code)) {
            facts = *known;
        }
        found = m_facts.emplace(code, facts).first;
    }
    return found->second;
}

std::shared_ptr<const AnswerSearch::VoicingList> AnswerSearch::voicings(int c, int code) {
    const std::uint64_t key =
        (static_cast<std::uint64_t>(c) << 32) | static_cast<std::uint32_t>(code);
    auto found = m_voicingCache.find(key);
    if (found == m_voicingCache.end()) {
        auto list =
            std::make_shared<const VoicingList>(voicingsOfChord(m_exercise, c, facts(code)));
        m_cacheBytes += list->size() * sizeof(Voicing) + 64;
        found = m_voicingCache.emplace(key, std::move(list)).first;
    }
    return found->second;
}

int AnswerSearch::groupId(std::string_view group) {
    auto found = m_groupIds.find(std::string(group));
    if (found == m_groupIds.end()) {
        found = m_groupIds.emplace(std::string(group), static_cast<int>(m_groupIds.size())).first;
    }
    return found->second;
}

AnswerSearch::Decisions& AnswerSearch::decisions(int d, int previousCode, int code,
                                                 std::string_view groupBeforePrevious) {
    const std::uint64_t key = (static_cast<std::uint64_t>(d) << 40) |
                              (static_cast<std::uint64_t>(previousCode & 0xffff) << 24) |
                              (static_cast<std::uint64_t>(code & 0xffff) << 8) |
                              static_cast<std::uint64_t>(groupId(groupBeforePrevious) & 0xff);
    auto found = m_decisionCache.find(key);
    if (found == m_decisionCache.end()) {
        Decisions fresh;
        const std::size_t rows = m_voicings[static_cast<std::size_t>(d - 2)]->size();
        fresh.columns = m_voicings[static_cast<std::size_t>(d - 1)]->size();
        fresh.state.assign(rows * fresh.columns, 0);
        m_cacheBytes += fresh.state.size() + 64;
        found = m_decisionCache.emplace(key, std::move(fresh)).first;
    }
    return found->second;
}

void AnswerSearch::trimCaches() {
    if (m_cacheBytes > kCacheBudgetBytes) {
        m_voicingCache.clear();
        m_decisionCache.clear();
        m_cacheBytes = 0;
    }
}

Result<SequenceSolver::Outcome> AnswerSearch::prepare(std::span<const int> codes,
                                                      GeneratorObserver& observer) {
    trimCaches();
    const int n = chordCount();
    if (static_cast<int>(codes.size()) != n) {
        return Error{"a chord sequence does not have " + std::to_string(n) + " chords", 0};
    }
    m_codes.assign(codes.begin(), codes.end());
    m_voicings.assign(static_cast<std::size_t>(n), nullptr);
    m_successors.assign(static_cast<std::size_t>(std::max(n - 1, 0)), {});
    m_starts.clear();
    m_answerCount = 0;

    observer.phaseProgress(kBuildingDataText, 0);
    for (int c = 1; c <= n; ++c) {
        m_voicings[static_cast<std::size_t>(c - 1)] =
            voicings(c, m_codes[static_cast<std::size_t>(c - 1)]);
        const double percent = 100.0 * c / n;
        observer.phaseProgress(wholePercentText(kBuildingDataText, percent), percent);
    }
    if (n == 0) {
        return Outcome::Done;
    }

    // ahead[j]: the answers that continue from voicing j of the position being connected to.
    std::vector<std::uint64_t> ahead(m_voicings.back()->size(), 1);
    std::vector<std::uint32_t> live;
    for (int l = 1; l <= n - 1; ++l) {
        const int p = n - l;
        const int d = p + 1;
        const VoicingList& before = *m_voicings[static_cast<std::size_t>(p - 1)];
        const VoicingList& after = *m_voicings[static_cast<std::size_t>(d - 1)];
        const int previousCode = m_codes[static_cast<std::size_t>(p - 1)];
        const int code = m_codes[static_cast<std::size_t>(d - 1)];
        std::string_view groupBeforePrevious =
            p >= 2 ? facts(m_codes[static_cast<std::size_t>(p - 2)]).group : std::string_view{};
        Decisions& decided = decisions(d, previousCode, code, groupBeforePrevious);
        const ChordFacts& previousFacts = facts(previousCode);
        const ChordFacts& currentFacts = facts(code);

        live.clear();
        for (std::uint32_t j = 0; j < after.size(); ++j) {
            if (ahead[j] > 0) {
                live.push_back(j);
            }
        }
        std::vector<std::uint64_t> behind(before.size(), 0);
        Successors& successors = m_successors[static_cast<std::size_t>(p - 1)];
        successors.offsets.assign(1, 0);
        int shownWhole = -1;
        for (std::size_t i = 0; i < before.size(); ++i) {
            for (std::uint32_t j : live) {
                std::uint8_t& state = decided.state[i * decided.columns + j];
                if (state == 0) {
                    state = m_check.accepted(d, previousFacts, before[i], currentFacts, after[j],
                                             groupBeforePrevious)
                                ? 1
                                : 2;
                }
                if (state == 1) {
                    successors.targets.push_back(j);
                    if (!addCount(behind[i], ahead[j])) {
                        return Error{"too many answers to count", 0};
                    }
                }
            }
            successors.offsets.push_back(static_cast<std::uint32_t>(successors.targets.size()));
            const double percent =
                100.0 * static_cast<double>(i + 1) / static_cast<double>(before.size());
            observer.stepProgress(percent);
            const int whole = static_cast<int>(std::floor(percent));
            if (whole > shownWhole) {
                shownWhole = whole;
                observer.indicator(whole);
                if (observer.cancelRequested()) {
                    return Outcome::Cancelled;
                }
            }
        }
        observer.stepFinished();
        ahead = std::move(behind);
        const double percent = 100.0 * l / (n - 1);
        observer.phaseProgress(wholePercentText(kCheckingDataText, percent), percent);
    }
    for (std::uint32_t i = 0; i < ahead.size(); ++i) {
        if (ahead[i] > 0) {
            m_starts.push_back(i);
            if (!addCount(m_answerCount, ahead[i])) {
                return Error{"too many answers to count", 0};
            }
        }
    }
    return Outcome::Done;
}

Result<SequenceSolver::Outcome> AnswerSearch::writeAnswers(const std::string& path,
                                                           GeneratorObserver& observer) {
    Result<TextFileWriter> created = TextFileWriter::create(path);
    if (!created) {
        return created.error();
    }
    TextFileWriter& out = *created;
    const int n = chordCount();
    out.unsignedNumber(m_answerCount);
    out.endLine();
    out.number(n);
    out.endLine();

    // Each chord's part of a line is formatted once per voicing; a line is rebuilt only from the
    // first chord whose voicing changed.
    std::vector<std::vector<std::string>> fragments(static_cast<std::size_t>(n));
    for (int c = 1; c <= n; ++c) {
        for (const Voicing& voicing : *m_voicings[static_cast<std::size_t>(c - 1)]) {
            fragments[static_cast<std::size_t>(c - 1)].push_back(
                voicingFragment(m_codes[static_cast<std::size_t>(c - 1)], voicing));
        }
    }
    std::string line;
    std::vector<std::size_t> prefixEnd(static_cast<std::size_t>(n) + 1, 0);
    std::uint64_t written = 0;
    int shownWhole = -1;
    bool cancelled = false;
    forEachAnswer([&](const std::vector<std::uint32_t>& chosen, int changed) {
        line.resize(prefixEnd[static_cast<std::size_t>(changed - 1)]);
        for (int c = changed; c <= n; ++c) {
            if (c > 1) {
                line += ',';
            }
            line +=
                fragments[static_cast<std::size_t>(c - 1)][chosen[static_cast<std::size_t>(c - 1)]];
            prefixEnd[static_cast<std::size_t>(c)] = line.size();
        }
        out.rawLine(line);
        ++written;
        const double percent =
            100.0 * static_cast<double>(written) / static_cast<double>(m_answerCount);
        const int whole = static_cast<int>(std::floor(percent));
        if (whole > shownWhole) {
            shownWhole = whole;
            observer.phaseProgress(wholePercentText(kSavingFileText, percent), percent);
            if (observer.cancelRequested()) {
                cancelled = true;
                return false;
            }
        }
        return true;
    });
    if (cancelled) {
        out.discard();
        return Outcome::Cancelled;
    }
    if (Status status = out.commit(); !status) {
        return status.error();
    }
    return Outcome::Done;
}

} // namespace velsora
