/*
 * Records a student's progress through an ordered list of course exercises in a line-based text
 * file. The constructor reads the file once. recordOpened and recordClean change the in-memory
 * state and rewrite the whole file only when something changed; nextExercise answers from that
 * state alone. Lines are "answered ID" or "last ID"; other lines, such as the comment line that
 * write puts first, are skipped on reading.
 */
#include "course_progress.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "core/file_io.h"

namespace velsora {
namespace {

namespace fs = std::filesystem;

// The marks file is tiny; anything larger is not ours and is ignored.
constexpr std::size_t kMaxMarksFileBytes = 1 << 20;
constexpr std::string_view kAnsweredField = "answered ";
constexpr std::string_view kLastField = "last ";

} // namespace

CourseProgress::CourseProgress(std::vector<std::string> courseOrder, std::string marksPath)
    : m_order(std::move(courseOrder)), m_path(std::move(marksPath)) {
    read();
}

void CourseProgress::read() {
    if (m_path.empty()) {
        return;
    }
    // A missing, unreadable or oversized file leaves the record empty, and no error is reported.
    Result<std::vector<std::uint8_t>> bytes = readRegularFile(m_path, kMaxMarksFileBytes);
    if (!bytes) {
        return;
    }
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(kAnsweredField)) {
            m_answered.insert(line.substr(kAnsweredField.size()));
        } else if (line.starts_with(kLastField)) {
            // If the file holds several "last" lines, the final one wins.
            m_lastOpened = line.substr(kLastField.size());
        }
    }
}

Status CourseProgress::write() const {
    if (m_path.empty()) {
        return Error{"no folder for the course marks"};
    }
    std::error_code ec;
    // The marks folder may not exist yet. A failure to create it is returned as the error instead
    // of attempting the write.
    fs::create_directories(fs::path(m_path).parent_path(), ec);
    if (ec) {
        return Error{"cannot create the folder of " + m_path + ": " + ec.message()};
    }
    std::ostringstream text;
    text << "# Velsora course marks\n";
    if (!m_lastOpened.empty()) {
        text << kLastField << m_lastOpened << '\n';
    }
    for (const std::string& id : m_answered) {
        text << kAnsweredField << id << '\n';
    }
    const std::string bytes = text.str();
    return writeFileAtomically(
        m_path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool CourseProgress::inCourse(const std::string& exerciseId) const {
    return std::find(m_order.begin(), m_order.end(), exerciseId) != m_order.end();
}

Status CourseProgress::recordOpened(const std::string& exerciseId) {
    // Exercises outside the course are never stored, and reopening the same exercise skips the
    // write.
    if (!inCourse(exerciseId) || exerciseId == m_lastOpened) {
        return success();
    }
    m_lastOpened = exerciseId;
    return write();
}

Status CourseProgress::recordClean(const std::string& exerciseId) {
    // insert reports false for an exercise already answered, so a repeated clean verdict writes
    // nothing.
    if (!inCourse(exerciseId) || !m_answered.insert(exerciseId).second) {
        return success();
    }
    return write();
}

bool CourseProgress::isAnswered(const std::string& exerciseId) const {
    return m_answered.contains(exerciseId);
}

std::optional<std::string> CourseProgress::nextExercise() const {
    // Example: order a,b,c,d, with b opened last and b and c answered, gives d. If d is answered
    // too, the search wraps and gives a. If a is answered as well, the search reaches b and gives
    // nothing.
    const auto last = std::find(m_order.begin(), m_order.end(), m_lastOpened);
    if (last == m_order.end()) {
        return std::nullopt;
    }
    if (!isAnswered(*last)) {
        return *last;
    }
    const auto unanswered = [this](const std::string& id) { return !isAnswered(id); };
    auto next = std::find_if(last + 1, m_order.end(), unanswered);
    if (next == m_order.end()) {
        next = std::find_if(m_order.begin(), last, unanswered);
        if (next == last) {
            return std::nullopt;
        }
    }
    return *next;
}

std::vector<std::string> courseExerciseIds(const std::string& exerciseFolder) {
    std::vector<std::string> ids;
    std::error_code ec;
    // A folder that cannot be read, or an error while listing it, ends the list early with no
    // report. The sort makes the order independent of the listing order.
    for (fs::directory_iterator it(exerciseFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".hm") {
            ids.push_back(it->path().stem().string());
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace velsora
