/*
 * Checks how chord members are listed for an exercise. chordMemberCandidates transposes a
 * catalogue chord into the key and spreads its bass and upper members over fixed ranges.
 * chordMemberView filters those by voice selector against the given note and colours them, and
 * chordLetterName names the chord in the key. ChordMemberPanel ties this to the score: selecting a
 * chord box calls onChordBoxSelected through the hook, which picks a selector, shows the notes as
 * panel items on surface 2 and raises or clears the warning, without touching the editing state.
 * The catalogue is built once and shared by every test.
 */
#include "editor/chord_members.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "editor/chord_boxes.h"
#include "tools_fixture.h"

namespace velsora {
namespace {

// A function-local static, built on first use and then reused, so chord references stay valid for
// the whole run.
const ChordCatalogue& catalogue() {
    static const ChordCatalogue c = testing::smallChordCatalogue();
    return c;
}

// Looks up a chord by its four-character number; the key must be in the small catalogue.
const Chord& chord(std::string_view key) {
    return *catalogue().find(key);
}

// Keeps only the pitches, in view order, so tests check order as well as content.
std::vector<int> pitches(const ChordMemberView& view) {
    std::vector<int> result;
    for (const ChordMemberNote& note : view.notes) {
        result.push_back(note.pitch);
    }
    return result;
}

// The fields are the bass-exercise flag, the minor flag, the key signature and the valid chord
// count. 89 is above every threshold used in the dialog tests.
const ChordMemberContext kBassInC{true, false, 0, 89};
const ChordMemberContext kSopranoInC{false, false, 0, 89};

TEST(ChordMemberCandidates, BassAndMembersInTheirRanges) {
    // With bass 48 the bass list holds the two C's, 48 and 60, and the members cover C, E and G
    // from 48 to 79. memberRoles runs parallel to members, so role 3 at index 1 marks 52 as the
    // third.
    ChordCandidates c = chordMemberCandidates(chord("0001"), 0, 48);
    EXPECT_EQ(c.bass, (std::vector<int>{48, 60}));
    EXPECT_EQ(c.members, (std::vector<int>{48, 52, 55, 60, 64, 67, 72, 76, 79}));
    EXPECT_EQ(c.memberRoles[1], 3);

    // In G major the catalogue's C moves up a fifth.
    ChordCandidates g = chordMemberCandidates(chord("0001"), 7, std::nullopt);
    EXPECT_EQ(g.bass, (std::vector<int>{43, 55}));
    EXPECT_EQ(g.members.front(), 50);
    EXPECT_EQ(g.members.back(), 79);
}

TEST(ChordMemberCandidates, NinthsStayThirteenSemitonesAboveTheBass) {
    // Collects the members whose parallel role is 9.
    auto ninths = [](const ChordCandidates& c) {
        std::vector<int> result;
        for (std::size_t i = 0; i < c.members.size(); ++i) {
            if (c.memberRoles[i] == 9) {
                result.push_back(c.members[i]);
            }
        }
        return result;
    };
    // A ninth must lie more than an octave above the given bass. With bass 43 the 57 is kept; with
    // bass 55 it is dropped and 69 is the lowest.
    EXPECT_EQ(ninths(chordMemberCandidates(chord("0019"), 0, 43)), (std::vector<int>{57, 69, 81}));
    EXPECT_EQ(ninths(chordMemberCandidates(chord("0019"), 0, 55)), (std::vector<int>{69, 81}));
}

TEST(ChordMemberView, BassExerciseWithMatchingChord) {
    // The given bass 48 is a member of the chord, so the view matches and lists every candidate
    // upward. The given note comes first, in the given-member colour. 55 is still on the bass
    // staff, and 60 is the first note on the treble staff.
    ChordMemberView whole = chordMemberView(chord("0001"), 1, 48, VoiceSelector::Whole, kBassInC);
    EXPECT_TRUE(whole.matches);
    EXPECT_EQ(pitches(whole), (std::vector<int>{48, 52, 55, 60, 64, 67, 72, 76, 79}));
    EXPECT_EQ(whole.notes[0], (ChordMemberNote{48, true, kColourGivenMember}));
    EXPECT_TRUE(whole.notes[2].onBassStaff);
    EXPECT_FALSE(whole.notes[3].onBassStaff);

    // Each selector cuts the same list to its own range: soprano 60 to 79, alto 55 to 72 and tenor
    // 48 to 67. The bass selector shows only the given note.
    EXPECT_EQ(pitches(chordMemberView(chord("0001"), 1, 48, VoiceSelector::Soprano, kBassInC)),
              (std::vector<int>{60, 64, 67, 72, 76, 79}));
    EXPECT_EQ(pitches(chordMemberView(chord("0001"), 1, 48, VoiceSelector::Alto, kBassInC)),
              (std::vector<int>{55, 60, 64, 67, 72}));
    EXPECT_EQ(pitches(chordMemberView(chord("0001"), 1, 48, VoiceSelector::Tenor, kBassInC)),
              (std::vector<int>{48, 52, 55, 60, 64, 67}));
    ChordMemberView bass = chordMemberView(chord("0001"), 1, 48, VoiceSelector::Bass, kBassInC);
    EXPECT_EQ(pitches(bass), std::vector<int>{48});
    EXPECT_EQ(bass.notes[0].colour, kColourGivenMember);
}

TEST(ChordMemberView, BassExerciseWithoutMatchShowsTheChordsOwnBass) {
    // Chord 0004 has no member at 48, so matches is false. The bass selector falls back to the
    // chord's own bass notes 43 and 55 in black, and the whole view starts from 43 instead of the
    // given note.
    ChordMemberView bass = chordMemberView(chord("0004"), 4, 48, VoiceSelector::Bass, kBassInC);
    EXPECT_FALSE(bass.matches);
    EXPECT_EQ(bass.notes,
              (std::vector<ChordMemberNote>{{43, true, kColourBlack}, {55, true, kColourBlack}}));
    ChordMemberView whole = chordMemberView(chord("0004"), 4, 48, VoiceSelector::Whole, kBassInC);
    EXPECT_EQ(whole.notes.front(), (ChordMemberNote{43, true, kColourBlack}));
}

TEST(ChordMemberView, SopranoExercise) {
    // In a soprano exercise the given 76 leads the whole view, followed by the members below it
    // from 48 to 72. Both 79 and a second 76 are left out.
    ChordMemberView whole =
        chordMemberView(chord("0001"), 1, 76, VoiceSelector::Whole, kSopranoInC);
    EXPECT_TRUE(whole.matches);
    EXPECT_EQ(pitches(whole), (std::vector<int>{76, 48, 52, 55, 60, 64, 67, 72}));
    EXPECT_EQ(whole.notes[0], (ChordMemberNote{76, false, kColourGivenMember}));
    EXPECT_EQ(pitches(chordMemberView(chord("0001"), 1, 76, VoiceSelector::Soprano, kSopranoInC)),
              std::vector<int>{76});
    // The bass selector still lists the chord's bass pitches rather than the given soprano note.
    EXPECT_EQ(pitches(chordMemberView(chord("0001"), 1, 76, VoiceSelector::Bass, kSopranoInC)),
              (std::vector<int>{48, 60}));

    ChordMemberView wrong =
        chordMemberView(chord("0004"), 4, 76, VoiceSelector::Soprano, kSopranoInC);
    EXPECT_FALSE(wrong.matches);
    // Candidates come pass by pass, member by member.
    EXPECT_EQ(pitches(wrong), (std::vector<int>{67, 71, 62, 79, 74}));
}

TEST(ChordMemberView, ThirdOfTheFirstInversionTonicIsCyanFromThirteenChords) {
    ChordMemberContext allowed = kBassInC;
    allowed.validChordCount = 13;
    // Chord 0006 over bass 52 puts E in the bass. With thirteen valid chords, its upper E's 64 and
    // 76 are marked cyan.
    ChordMemberView shown = chordMemberView(chord("0006"), 6, 52, VoiceSelector::Whole, allowed);
    auto cyan = [](const ChordMemberView& view) {
        std::vector<ChordMemberNote> result;
        std::copy_if(view.notes.begin(), view.notes.end(), std::back_inserter(result),
                     [](const ChordMemberNote& n) { return n.colour == kColourCyan; });
        return result;
    };
    EXPECT_EQ(cyan(shown),
              (std::vector<ChordMemberNote>{{64, false, kColourCyan}, {76, false, kColourCyan}}));
    ChordMemberView alto = chordMemberView(chord("0006"), 6, 52, VoiceSelector::Alto, allowed);
    // Under the alto selector the same 64 sits on the bass staff, so staff placement depends on
    // the selector and not only on the pitch.
    EXPECT_EQ(cyan(alto), (std::vector<ChordMemberNote>{{64, true, kColourCyan}}));

    ChordMemberContext limited = allowed;
    limited.validChordCount = 12;
    ChordMemberView hidden = chordMemberView(chord("0006"), 6, 52, VoiceSelector::Whole, limited);
    EXPECT_TRUE(cyan(hidden).empty());
    // Below thirteen valid chords the thirds are not only uncoloured but absent: 64 and 76 drop
    // out of the list.
    EXPECT_EQ(pitches(hidden), (std::vector<int>{52, 55, 60, 67, 72, 79}));

    // In a minor key the twin 1006 is marked, not 0006.
    ChordMemberContext minor{true, true, 0, 89};
    // The minor twin 1006, with its own bass 60, keeps the cyan marking, while 0006 gets none in
    // minor.
    EXPECT_FALSE(
        cyan(chordMemberView(chord("1006"), 1006, 60, VoiceSelector::Whole, minor)).empty());
    EXPECT_TRUE(cyan(chordMemberView(chord("0006"), 6, 52, VoiceSelector::Whole, minor)).empty());
}

TEST(ChordLetterName, ChildAndMotherRootsMoveIntoTheKey) {
    // The key argument is the signature, sharps positive and flats negative, so one sharp moves
    // D/G up a fifth to A/D. In minor, 1013 with three flats names G7.
    EXPECT_EQ(chordLetterName(chord("0013"), 0, false), "G7");
    EXPECT_EQ(chordLetterName(chord("0041"), 0, false), "D/G");
    EXPECT_EQ(chordLetterName(chord("0041"), 1, false), "A/D");
    // Flat keys move the catalogue up too: the tonic of F major is F, not an empty name.
    EXPECT_EQ(chordLetterName(chord("0001"), -1, false), "F");
    EXPECT_EQ(chordLetterName(chord("1001"), 0, true), "Am");
    EXPECT_EQ(chordLetterName(chord("1013"), -3, true), "G7");
}

class ChordMemberPanelTest : public ::testing::Test {
protected:
    // The hook stores whether onChordBoxSelected opened the panel. showChordMember is read when
    // the hook runs, so tests set it before applyChord.
    void open(bool bassExercise) {
        testing::openScore(model, 0, false, 1, 4, 4, bassExercise, "exercise");
        model.score().setCatalogue(&catalogue());
        model.setChordBoxSelectedHook(
            [this](int box) { opened = panel.onChordBoxSelected(model, box, showChordMember); });
    }

    // Panel notes are told apart from exercise notes by surface 2. Each must carry tag C1 and
    // caption w, and the sounding pitch of each is collected in score order.
    std::vector<int> panelPitches() const {
        std::vector<int> result;
        for (int index : model.score().notes().indices()) {
            const ScoreItem* note = model.score().note(index);
            if (note->surface == 2) {
                EXPECT_EQ(note->tag, "C1");
                EXPECT_EQ(note->caption, "w");
                result.push_back(model.score().soundingPitch(index));
            }
        }
        return result;
    }

    ScoreModel model;
    ChordMemberPanel panel;
    // Passed to onChordBoxSelected on every box selection.
    bool showChordMember = true;
    // Set by the hook to what onChordBoxSelected returned for the last selection.
    bool opened = false;
};

TEST_F(ChordMemberPanelTest, MatchingChordFillsThePanel) {
    open(true);
    // The given bass note that the panel compares the chord against.
    testing::addNote(model, 48, 1, true, "L4");
    // Applying a chord selects box 1, which fires the hook and fills the panel.
    ASSERT_TRUE(applyChord(model, 1, "1A00011001").ok());
    EXPECT_TRUE(opened);
    EXPECT_FALSE(panel.warningVisible());
    EXPECT_FALSE(model.editing().chordWarningVisible);
    EXPECT_EQ(panel.chordCaption(), "I");
    EXPECT_EQ(panel.chordName(), "C");
    EXPECT_EQ(panel.shownBox(), 1);
    EXPECT_EQ(panel.chosenSelector(), VoiceSelector::Whole);
    EXPECT_EQ(panelPitches(), (std::vector<int>{48, 52, 55, 60, 64, 67, 72, 76, 79}));

    // Showing again replaces the notes, accidentals and ledger lines of the panel.
    panel.clickSelector(model, VoiceSelector::Tenor);
    EXPECT_EQ(panelPitches(), (std::vector<int>{48, 52, 55, 60, 64, 67}));
    EXPECT_EQ(panel.chosenSelector(), VoiceSelector::Tenor);
}

TEST_F(ChordMemberPanelTest, ChordWithoutTheGivenBassSelectsBAndWarns) {
    open(true);
    testing::addNote(model, 48, 1, true, "L4");
    // With the panel already open, onChordBoxSelected reports false. The warning is still raised
    // in both the panel and the editing state, and the bass selector is chosen because the bass is
    // the voice that mismatches.
    panel.setOpen(true);
    ASSERT_TRUE(applyChord(model, 1, "1A00041004").ok());
    EXPECT_FALSE(opened); // already open
    EXPECT_TRUE(panel.warningVisible());
    EXPECT_TRUE(model.editing().chordWarningVisible);
    EXPECT_EQ(panel.chosenSelector(), VoiceSelector::Bass);
    EXPECT_EQ(panelPitches(), (std::vector<int>{43, 55}));
    EXPECT_EQ(kChordMemberWarning, "課題に一致する音がありません");
}

TEST_F(ChordMemberPanelTest, SopranoMismatchSelectsS) {
    open(false);
    testing::addNote(model, 76, 1, false, "L4");
    showChordMember = false;
    // With showChordMember off the panel still opens for this box, and the soprano selector is
    // picked for the soprano mismatch.
    ASSERT_TRUE(applyChord(model, 1, "1A00041004").ok());
    EXPECT_TRUE(opened);
    EXPECT_EQ(panel.chosenSelector(), VoiceSelector::Soprano);
    EXPECT_EQ(panelPitches(), (std::vector<int>{67, 71, 62, 79, 74}));
}

TEST_F(ChordMemberPanelTest, EmptyBoxShowsNothingAndReleasesTheWarning) {
    open(true);
    testing::addNote(model, 48, 1, true, "L4");
    ASSERT_TRUE(applyChord(model, 1, "1A00041004").ok());
    ASSERT_TRUE(model.editing().chordWarningVisible);
    // Selecting the empty box 2 clears the warning but leaves the panel showing box 1 and its
    // notes.
    ASSERT_TRUE(model.selectChordBox(2));
    EXPECT_FALSE(model.editing().chordWarningVisible);
    EXPECT_EQ(panel.shownBox(), 1);
    EXPECT_EQ(panelPitches(), (std::vector<int>{43, 55}));
}

TEST_F(ChordMemberPanelTest, ShowingLeavesTheEditingStateAlone) {
    open(true);
    testing::addNote(model, 48, 1, true, "L4");
    int user = testing::addNote(model, 64, 1, false);
    // Lifting a user note fills liftedNote, savedTop and displacedNeighbour. Neither a direct show
    // nor the show triggered by applyChord may change them.
    model.liftNote(user);
    EditingState before = model.editing();
    panel.show(model, 1, VoiceSelector::Whole);
    ASSERT_TRUE(applyChord(model, 1, "1A00011001").ok());
    EXPECT_EQ(model.editing().liftedNote, before.liftedNote);
    EXPECT_EQ(model.editing().savedTop, before.savedTop);
    EXPECT_EQ(model.editing().displacedNeighbour, before.displacedNeighbour);
}

TEST(ChordMemberPanelSlide, TenPixelStepsThenSinglePixels) {
    // Opening goes from 0 towards 130 with the other value starting at 800. Twelve steps of ten
    // reach 120, then ten single-pixel steps reach 130, 22 steps in all. The second value falls as
    // the first grows, so their sum stays 800.
    std::vector<SlideStep> opening = panelSlideSteps(0, 800, 0, 130, true);
    ASSERT_EQ(opening.size(), 22u);
    EXPECT_EQ(opening[0], (SlideStep{10, 790}));
    EXPECT_EQ(opening[11], (SlideStep{120, 680}));
    EXPECT_EQ(opening[12], (SlideStep{121, 679}));
    EXPECT_EQ(opening.back(), (SlideStep{130, 670}));
    // Closing runs back down and ends where opening started.
    std::vector<SlideStep> closing = panelSlideSteps(130, 670, 0, 130, false);
    EXPECT_EQ(closing.back(), (SlideStep{0, 800}));
}

TEST(ChordMemberPanelColours, ChosenHoveredAndPlainSelectors) {
    ChordMemberPanel panel;
    // The first argument is the selector being painted and the second is the hovered one. Whole,
    // which is chosen on a fresh panel, keeps the chosen colour even when hovered. A hovered
    // selector that is not chosen takes the hover colour, and any other takes the normal colour.
    EXPECT_EQ(panel.selectorColour(VoiceSelector::Whole, VoiceSelector::Whole),
              kSelectorChosenColour);
    EXPECT_EQ(panel.selectorColour(VoiceSelector::Alto, VoiceSelector::Alto), kSelectorHoverColour);
    EXPECT_EQ(panel.selectorColour(VoiceSelector::Alto, std::nullopt), kSelectorNormalColour);
    EXPECT_EQ(panel.openerCaption(), "Open");
    EXPECT_EQ(panel.openerColour(true), rgb(0, 0, 255));
}

} // namespace
} // namespace velsora
