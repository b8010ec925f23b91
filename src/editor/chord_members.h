#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chord_catalogue.h"
#include "score_model.h"

namespace velsora {

inline constexpr std::string_view kChordMemberWarning = "課題に一致する音がありません";
inline constexpr std::string_view kChordMemberTag = "C1";
// The voice selectors 0..4: whole chord, soprano, alto, tenor, bass.
inline constexpr std::array<std::string_view, 5> kVoiceSelectorCaptions = {"W", "S", "A", "T", "B"};
enum class VoiceSelector { Whole = 0, Soprano = 1, Alto = 2, Tenor = 3, Bass = 4 };

// Selector and opener colours (0x00BBGGRR).
inline constexpr Colour kSelectorChosenColour = rgb(255, 250, 220);
inline constexpr Colour kSelectorNormalColour = rgb(200, 200, 200);
inline constexpr Colour kSelectorHoverColour = rgb(255, 255, 0);
inline constexpr Colour kOpenerHoverColour = rgb(0, 0, 255);
inline constexpr Colour kOpenerNormalColour = rgb(150, 150, 150);

// Pitches a chord offers, moved from the catalogue's C into the exercise key.
struct ChordCandidates {
    std::vector<int> bass;    // the bass pitch class in 41 ... 62
    std::vector<int> members; // members 1 to 4 pass by pass in 48 ... 81
    // Role (1, 3, 5, 7, 9; 0 none) of each member candidate.
    std::vector<int> memberRoles;
};
// Member candidates that are ninths are kept only from bassReference + 13 up; with no
// reference every ninth is kept.
ChordCandidates chordMemberCandidates(const Chord& chord, int transposition,
                                      std::optional<int> bassReference);
// The lowest bass candidate of a chord in the key, nullopt when it has none.
std::optional<int> lowestBassCandidate(const Chord& chord, int transposition);

// The chord's letter name in the key: the child root moved and spelled by the key signature,
// the extra text, and "/" with the mother root when there is one ("G7", "D7/G").
std::string chordLetterName(const Chord& chord, int keySignature, bool isMinor);

// One note the panel shows.
struct ChordMemberNote {
    int pitch = 0;
    bool onBassStaff = false;
    Colour colour = kColourBlack;
    bool operator==(const ChordMemberNote&) const = default;
};

// What the panel shows for a chord against the given note of its slot.
struct ChordMemberView {
    bool matches = false;
    std::vector<ChordMemberNote> notes;
};

// The exercise facts the panel needs.
struct ChordMemberContext {
    bool isBassExercise = true;
    bool isMinor = false;
    int keySignature = 0;
    int validChordCount = 0;
};

// The notes for chord number `number` under a selector, against the given note g (nullopt when
// the slot has none). Pure: the panel places them.
ChordMemberView chordMemberView(const Chord& chord, int number, std::optional<int> givenNote,
                                VoiceSelector selector, const ChordMemberContext& context);

// Result of showing a box's chord: no chord in the box, the chord holds the given note, or not.
enum class ChordMemberResult { NoChord = 0, Match = 1, Mismatch = 2 };

// The chord-member panel on surface 2: opener, voice selectors, chord name, warning and the
// member notes (Tag "C1", whole notes in slot 1).
class ChordMemberPanel {
public:
    bool isOpen() const { return m_open; }
    std::string openerCaption() const { return m_open ? "Close" : "Open"; }
    // The caption stays as it always was; the tool tip says in Japanese what a click does.
    std::string openerTip() const {
        return m_open ? "和音の構成音のパネルを閉じます" : "和音の構成音のパネルを開きます";
    }
    VoiceSelector chosenSelector() const { return m_selector; }
    Colour selectorColour(VoiceSelector selector, std::optional<VoiceSelector> hovered) const;
    Colour openerColour(bool hovered) const;

    // The two chord-name lines and the chord box they describe.
    const std::string& chordCaption() const { return m_caption; }
    const std::string& chordName() const { return m_name; }
    std::optional<int> shownBox() const { return m_shownBox; }
    bool warningVisible() const { return m_warning; }

    // Show chord members (box, selector): replaces the member notes on surface 2.
    ChordMemberResult show(ScoreModel& model, int box, VoiceSelector selector);

    // Steps 3 to 5 of selecting a box (run from the score's chord-box hook): shows the chord
    // with selector W; a mismatch switches to the given voice's selector. Returns true when the
    // panel should slide open (a match while showChordMember is set, or any mismatch) and is
    // closed now.
    bool onChordBoxSelected(ScoreModel& model, int box, bool showChordMember);

    // A click on a voice selector: redisplays the shown box for that voice.
    void clickSelector(ScoreModel& model, VoiceSelector selector);

    // Marks the panel open or closed once its slide has finished.
    void setOpen(bool open) { m_open = open; }
    // A redraw of the score removes the panel notes; the panel then shows nothing.
    void clear();

private:
    void removeMemberNotes(ScoreModel& model);

    bool m_open = false;
    VoiceSelector m_selector = VoiceSelector::Whole;
    std::string m_caption;
    std::string m_name;
    std::optional<int> m_shownBox;
    bool m_warning = false;
};

// Left and width of score container 0 at each step of the panel's slide: 10 px a step, 1 px once
// fewer than 15 remain, until Left is scaleLeft + panelWidth (opening) or scaleLeft (closing).
struct SlideStep {
    double left = 0;
    double width = 0;
    bool operator==(const SlideStep&) const = default;
};
std::vector<SlideStep> panelSlideSteps(double left, double width, double scaleLeft,
                                       double panelWidth, bool opening);

} // namespace velsora
