#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "answer_space.h"
#include "result_answers.h"

namespace velsora {

class ScoreModel;

// How opening an answer file ended.
enum class AnswerOpenOutcome {
    // No exercise is open: message 85.
    NoExercise,
    // The dialog returned no name (or was cancelled, which the window reports as an empty name):
    // nothing happens beyond the answer surface becoming active.
    NoFileName,
    // The file does not exist: a warning with the file name followed by message 57.
    MissingFile,
    // The file is not a complete answer file: the command ends silently; what was read stays.
    Unreadable,
    // The first answer is on surface 1.
    Shown,
};

inline constexpr int kNoExerciseMessage = 85;
inline constexpr int kMissingFileMessage = 57;
// The title and filter of the open dialog of answer files.
inline constexpr std::string_view kAnswerOpenDialogTitle = "Open";
inline constexpr std::string_view kAnswerFileFilter = "自動連結ファイル (*.asn)|*.asn";

// Generated answers on score surface 1: opening an answer file, showing an answer and the
// browsing rules of the number box and its up/down control. The window shows the frame, resizes
// itself and rebuilds its playback schedule after every display; everything else happens here.
class AnswerBrowser {
public:
    explicit AnswerBrowser(ScoreModel& model) : m_model(&model) {}

    // The open-answers command, after the open dialog returned `path`.
    AnswerOpenOutcome open(const std::string& path);

    // Answer k with its chord symbols on surface 1; n = 0 keeps the stored n
    // and m. False (nothing changes) when answer k was not read completely.
    bool showNext(int n, int m, int k);

    // An answer found from the count of the open exercise, shown on surface 1 without a file:
    // it becomes the only answer held, on freshly made chord boxes of surface 1.
    bool showGenerated(const GeneratedAnswer& answer);

    // The text of the number box changed: a number within 1..A becomes the up/down value and is
    // shown; any other text changes nothing. Returns the answer shown.
    std::optional<int> numberChanged(std::string_view text);
    // An up or down click: the up/down value moves within 1..A and its text is what the window
    // writes into the number box (whose change then shows the answer).
    std::string upDownClicked(bool up);

    const ResultAnswers& answers() const { return m_answers; }
    // The number of answers in the file, the up/down control's maximum.
    int total() const { return m_total; }
    // The value of the up/down control: the answer shown.
    int value() const { return m_value; }
    int storedChordCount() const { return m_chordCount; }
    int storedBoxCount() const { return m_boxCount; }

private:
    void removeSurfaceNotes();
    void copyChordBoxes();

    ScoreModel* m_model;
    ResultAnswers m_answers;
    int m_total = 0;
    int m_value = 0;
    int m_chordCount = 0;
    int m_boxCount = 0;
};

} // namespace velsora
