// The course marks: clean answers and the last opened exercise survive a restart, and the start
// page's "continue" points at the right exercise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/course_progress.h"
#include "support/temp_folder.h"

namespace velsora::testing {
namespace {

// The course order handed to CourseProgress; nextExercise walks it from the last opened exercise
// and wraps around at the end.
const std::vector<std::string> kOrder = {"L01-01", "L01-02", "L01-03", "L02-01"};

class CourseProgressTest : public TempFolderTest {
protected:
    std::string marks() const { return file("data/velsora/course-marks.txt"); }
};

// The inner block ends the first object before the second reads the same file, so "again" sees
// only what was written. Its next exercise is L01-03, the one after the answered last-opened
// L01-02.
TEST_F(CourseProgressTest, MarksAreKeptAcrossRuns) {
    {
        CourseProgress progress(kOrder, marks());
        EXPECT_TRUE(progress.recordOpened("L01-02").ok());
        EXPECT_TRUE(progress.recordClean("L01-02").ok());
        // Exercises outside the course (the start-up samples) are not recorded.
        EXPECT_TRUE(progress.recordClean("st01").ok());
    }
    CourseProgress again(kOrder, marks());
    EXPECT_TRUE(again.isAnswered("L01-02"));
    EXPECT_FALSE(again.isAnswered("st01"));
    EXPECT_EQ(again.answered().size(), 1u);
    EXPECT_EQ(again.nextExercise(), "L01-03");
}

// Traced here: with nothing opened, the result is empty. While the last opened exercise is
// unanswered, it is the result. Once it is answered, the next unanswered exercise after it is the
// result, wrapping to L01-01 after L02-01. When all are answered, the result is empty.
TEST_F(CourseProgressTest, ContinueFollowsTheLastOpenedExercise) {
    CourseProgress progress(kOrder, marks());
    EXPECT_EQ(progress.nextExercise(), std::nullopt) << "nothing begun yet";
    ASSERT_TRUE(progress.recordOpened("L01-03").ok());
    EXPECT_EQ(progress.nextExercise(), "L01-03") << "not answered yet";
    ASSERT_TRUE(progress.recordClean("L01-03").ok());
    EXPECT_EQ(progress.nextExercise(), "L02-01");
    ASSERT_TRUE(progress.recordOpened("L02-01").ok());
    ASSERT_TRUE(progress.recordClean("L02-01").ok());
    EXPECT_EQ(progress.nextExercise(), "L01-01") << "wraps to the first unanswered";
    for (const std::string& id : kOrder) {
        ASSERT_TRUE(progress.recordClean(id).ok());
    }
    EXPECT_EQ(progress.nextExercise(), std::nullopt) << "everything answered";
}

TEST_F(CourseProgressTest, AnUnusableMarksFileIsAnEmptyRecord) {
    std::filesystem::create_directories(std::filesystem::path(marks()).parent_path());
    // Neither line parses into a usable mark, so the record loads as empty instead of failing.
    std::ofstream(marks()) << "garbage\nanswered \nlast\n";
    CourseProgress progress(kOrder, marks());
    EXPECT_EQ(progress.nextExercise(), std::nullopt);
    // A folder where the file should be: recording fails with a message, nothing crashes.
    std::filesystem::remove(marks());
    // Recording fails because the path is a folder, yet isAnswered still reports the mark, so
    // marks are held in memory whether or not they are written.
    std::filesystem::create_directory(marks());
    CourseProgress blocked(kOrder, marks());
    EXPECT_FALSE(blocked.recordClean("L01-01").ok());
    EXPECT_TRUE(blocked.isAnswered("L01-01"));
}

// Only .hm files count; their names lose the extension and come back sorted. A missing folder
// gives an empty list.
TEST_F(CourseProgressTest, TheCourseOrderIsTheSortedExerciseFiles) {
    std::filesystem::create_directories(folder.path() / "ex");
    for (const char* name : {"L02-01.hm", "L01-02.hm", "L01-01.hm", "notes.txt"}) {
        std::ofstream(folder.path() / "ex" / name) << "x";
    }
    EXPECT_EQ(courseExerciseIds(file("ex")),
              (std::vector<std::string>{"L01-01", "L01-02", "L02-01"}));
    EXPECT_TRUE(courseExerciseIds(file("none")).empty());
}

} // namespace
} // namespace velsora::testing
