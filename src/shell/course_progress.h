#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/result.h"

namespace velsora {

// The student's way through the course: which exercises were answered with the clean verdict and
// which course exercise was opened last, kept in a small text file in the user's data folder.
// Exercises are known by their ExerciseId, which is also their file name in the content folder.
class CourseProgress {
public:
    // The course's exercises in order and the marks file; the file is read at once (a missing or
    // unreadable file is an empty record).
    CourseProgress(std::vector<std::string> courseOrder, std::string marksPath);

    // An exercise was opened; only exercises of the course are remembered.
    [[nodiscard]] Status recordOpened(const std::string& exerciseId);
    // The correction found no fault in the answer of this exercise.
    [[nodiscard]] Status recordClean(const std::string& exerciseId);

    bool isAnswered(const std::string& exerciseId) const;
    const std::set<std::string>& answered() const { return m_answered; }
    const std::vector<std::string>& courseOrder() const { return m_order; }

    // Where to continue: the exercise opened last while it is not yet answered, otherwise the
    // first unanswered exercise after it (from the start when none follows); nothing when the
    // student has not begun or has answered everything.
    std::optional<std::string> nextExercise() const;

private:
    bool inCourse(const std::string& exerciseId) const;
    void read();
    [[nodiscard]] Status write() const;

    std::vector<std::string> m_order;
    std::string m_path;
    std::set<std::string> m_answered;
    std::string m_lastOpened;
};

// The course order: the exercise files ("*.hm") of the content folder's exercise folder, sorted by
// name, as ExerciseIds.
std::vector<std::string> courseExerciseIds(const std::string& exerciseFolder);

} // namespace velsora
