/*
 * Works out which pitches a catalogue chord offers in the exercise key and shows them as
 * chord-member notes on surface 2. chordMemberCandidates moves the chord's bass and members from C
 * into fixed pitch ranges, and chordMemberView picks and colours the notes for one voice selector
 * against the given note. ChordMemberPanel::show places those notes in the score model, replacing
 * the earlier member notes while keeping the editing state of the lifted note. The panel remembers
 * the shown box and selector so that onChordBoxSelected and clickSelector can redisplay it;
 * panelSlideSteps gives the container geometry for the panel's slide.
 */
#include "chord_members.h"

#include <algorithm>
#include <charconv>

#include "core/key.h"
#include "core/pitch.h"

namespace velsora {

namespace {

// A catalogue pitch-class field; nullopt for an empty or malformed field.
std::optional<int> classOf(const std::string& field) {
    int value = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars alone accepts a leading number such as "4x", so the end pointer must reach the
    // field's end; a leading minus sign is accepted and gives a negative class.
    if (field.empty() || ec != std::errc() || end != field.data() + field.size()) {
        return std::nullopt;
    }
    return value;
}

int roleOf(int pitchClass, const Chord& chord) {
    // Wraps into 0..11 even for negative sums (-1 gives 11); a class with no role in the chord's
    // group gives 0.
    return chordMemberRole(((pitchClass % 12) + 12) % 12, chord.group).value_or(0);
}

bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Placing the panel notes lifts and validates notes; the editing state of surface 0 (a lifted
// note, its accidentals, a displaced neighbour) must come through untouched.
struct SavedLiftState {
    explicit SavedLiftState(const EditingState& state)
        : savedLeft(state.savedLeft), savedTop(state.savedTop), liftedNote(state.liftedNote),
          liftedLabels(state.liftedLabels), displacedNeighbour(state.displacedNeighbour) {}

    // Writes back all five saved fields, overwriting whatever placing the panel notes left there.
    void restore(EditingState& state) const {
        state.savedLeft = savedLeft;
        state.savedTop = savedTop;
        state.liftedNote = liftedNote;
        state.liftedLabels = liftedLabels;
        state.displacedNeighbour = displacedNeighbour;
    }

    double savedLeft;
    double savedTop;
    int liftedNote;
    std::vector<ScoreItem> liftedLabels;
    int displacedNeighbour;
};

} // namespace

ChordCandidates chordMemberCandidates(const Chord& chord, int transposition,
                                      std::optional<int> bassReference) {
    ChordCandidates result;
    // Bass candidates rise an octave a pass from bass + transposition + 12; the first above 62
    // ends the loop and those below 41 are skipped, so bass class 7 at transposition 0 gives 43
    // and 55.
    if (std::optional<int> bass = classOf(chord.bass)) {
        for (int n = 1;; ++n) {
            int value = *bass + transposition + 12 * n;
            if (value > 62) {
                break;
            }
            if (value >= 41) {
                result.bass.push_back(value);
            }
        }
    }

    std::vector<int> members;
    // Missing or malformed member fields are left out; a chord with no member keeps its bass
    // candidates and returns no members.
    for (const std::string* field : {&chord.note1, &chord.note2, &chord.note3, &chord.note4}) {
        if (std::optional<int> value = classOf(*field)) {
            members.push_back(*value);
        }
    }
    if (members.empty()) {
        return result;
    }
    // lastKept spans every pass, so a member equal to the one kept just before it, such as a
    // repeated field, is taken once.
    std::optional<int> lastKept;
    for (int n = 1;; ++n) {
        int last = 0;
        for (int member : members) {
            int value = member + transposition + 12 * n;
            last = value;
            if (value < 48 || value > 81 || (lastKept && *lastKept == value)) {
                continue;
            }
            int role = roleOf(member, chord);
            // The role comes from the untransposed class. With a reference, a ninth must lie at
            // least 13 above it: reference 43 drops a ninth at 50 (below 56) and keeps one at 62.
            if (role == 9 && bassReference && value < *bassReference + 13) {
                continue;
            }
            result.members.push_back(value);
            result.memberRoles.push_back(role);
            lastKept = value;
        }
        // Passes end on the last listed member, not the highest: members 0, 4, 7 at transposition
        // 0 give 48, 52, 55, 60, 64, 67, 72, 76, 79, and pass 7 (84, 88, 91) stops the loop.
        if (last >= 82) {
            break;
        }
    }
    return result;
}

std::optional<int> lowestBassCandidate(const Chord& chord, int transposition) {
    // The bass list is built in rising order, so its front is the lowest.
    ChordCandidates candidates = chordMemberCandidates(chord, transposition, std::nullopt);
    if (candidates.bass.empty()) {
        return std::nullopt;
    }
    return candidates.bass.front();
}

std::string chordLetterName(const Chord& chord, int keySignature, bool isMinor) {
    // The catalogue is written in C; its letter names move up by the key's transposition.
    const int t = tonicTransposition(keySignature, isMinor);
    std::string name = nameOfPitch(pitchClassOfName(chord.chordNameChild) + t, keySignature) +
                       chord.chordNameExtra;
    if (!chord.chordNameMother.empty()) {
        name += "/" + nameOfPitch(pitchClassOfName(chord.chordNameMother) + t, keySignature);
    }
    return name;
}

ChordMemberView chordMemberView(const Chord& chord, int number, std::optional<int> givenNote,
                                VoiceSelector selector, const ChordMemberContext& context) {
    const int t = tonicTransposition(context.keySignature, context.isMinor);
    const bool bassExercise = context.isBassExercise;
    // Zero when the chord has no bass candidate.
    const int lowestBass = lowestBassCandidate(chord, t).value_or(0);

    // References: the given bass, or the lowest bass of the chord under a given soprano.
    int bassReference = bassExercise ? givenNote.value_or(0) : lowestBass;
    // Ninths are filtered against this first reference; the fallback below changes only what is
    // drawn.
    ChordCandidates candidates = chordMemberCandidates(chord, t, bassReference);

    ChordMemberView view;
    // No given note is never a match; in a bass exercise the given note must be a bass candidate,
    // otherwise a member candidate.
    view.matches = givenNote && (bassExercise ? contains(candidates.bass, *givenNote)
                                              : contains(candidates.members, *givenNote));
    // In a soprano exercise the given soprano caps the inner voices. On a mismatch the cap widens
    // to 81, and a bass exercise measures from the chord's lowest bass instead of the given note.
    int upperLimit = bassExercise ? 82 : givenNote.value_or(0);
    if (!view.matches) {
        if (bassExercise) {
            bassReference = lowestBass;
        } else {
            upperLimit = 81;
        }
    }

    auto add = [&](int pitch, bool onBassStaff, Colour colour) {
        view.notes.push_back({pitch, onBassStaff, colour});
    };
    // A matching given note is redrawn in the given-member colour: on the treble staff for a
    // soprano exercise under W or S, and on the bass staff for a bass exercise under W or B.
    if (view.matches && givenNote) {
        if (!bassExercise &&
            (selector == VoiceSelector::Whole || selector == VoiceSelector::Soprano)) {
            add(*givenNote, false, kColourGivenMember);
        } else if (bassExercise &&
                   (selector == VoiceSelector::Whole || selector == VoiceSelector::Bass)) {
            add(*givenNote, true, kColourGivenMember);
        }
    }

    // The third of the first-inversion tonic is marked, or left out below 13 allowed chords.
    const bool marksThird = number == (context.isMinor ? 1006 : 6);
    auto addMember = [&](std::size_t i, bool onBassStaff) {
        // Only members with role 3 are marked. With fewer than 13 allowed chords a marked note is
        // not added at all. Otherwise its staff follows the selector (bass staff for S, A and T)
        // rather than the onBassStaff argument.
        bool cyan = marksThird && candidates.memberRoles[i] == 3;
        if (!cyan) {
            add(candidates.members[i], onBassStaff, kColourBlack);
        } else if (context.validChordCount >= 13) {
            bool cyanOnBass = selector == VoiceSelector::Soprano ||
                              selector == VoiceSelector::Alto || selector == VoiceSelector::Tenor;
            add(candidates.members[i], cyanOnBass, kColourCyan);
        }
    };

    switch (selector) {
    case VoiceSelector::Whole:
        // The bass is drawn at bassReference unless a matching given bass already stands there;
        // members must lie strictly between the reference and the upper limit and go on the bass
        // staff below 60.
        if (!bassExercise || !view.matches) {
            add(bassReference, true, kColourBlack);
        }
        for (std::size_t i = 0; i < candidates.members.size(); ++i) {
            int v = candidates.members[i];
            if (v > bassReference && v < upperLimit) {
                addMember(i, v < 60);
            }
        }
        break;
    case VoiceSelector::Soprano:
        // With a matching given soprano already drawn, no other soprano candidates are offered.
        if (bassExercise || !view.matches) {
            for (std::size_t i = 0; i < candidates.members.size(); ++i) {
                int v = candidates.members[i];
                if (v >= 60 && v <= 81 && v >= bassReference) {
                    addMember(i, false);
                }
            }
        }
        break;
    case VoiceSelector::Alto:
    case VoiceSelector::Tenor: {
        const bool alto = selector == VoiceSelector::Alto;
        // Alto takes 55..74 on the treble staff and tenor 48..69 on the bass staff, both
        // inclusive. Both are also capped by the upper limit, so a given soprano of 72 keeps alto
        // at 72 and below.
        const int low = alto ? 55 : 48;
        const int high = alto ? 74 : 69;
        for (std::size_t i = 0; i < candidates.members.size(); ++i) {
            int v = candidates.members[i];
            if (v >= low && v <= high && v >= bassReference && v <= upperLimit) {
                addMember(i, !alto);
            }
        }
        break;
    }
    case VoiceSelector::Bass:
        // All bass candidates are offered unless a matching given bass is already drawn.
        if (!bassExercise || !view.matches) {
            for (int v : candidates.bass) {
                add(v, true, kColourBlack);
            }
        }
        break;
    }
    return view;
}

Colour ChordMemberPanel::selectorColour(VoiceSelector selector,
                                        std::optional<VoiceSelector> hovered) const {
    // The chosen selector keeps its colour even while hovered.
    if (selector == m_selector) {
        return kSelectorChosenColour;
    }
    return hovered == selector ? kSelectorHoverColour : kSelectorNormalColour;
}

Colour ChordMemberPanel::openerColour(bool hovered) const {
    return hovered ? kOpenerHoverColour : kOpenerNormalColour;
}

// Only chord-member notes on surface 2 are taken away; notes on other surfaces, the given notes
// included, stay.
void ChordMemberPanel::removeMemberNotes(ScoreModel& model) {
    for (int index : model.score().notes().indices()) {
        const ScoreItem* note = model.score().note(index);
        if (note != nullptr && note->surface == 2 && note->isChordMember()) {
            // Lifting erases the note's ledger lines and removes its accidentals.
            model.liftNote(index);
            model.score().notes().remove(index);
        }
    }
}

// The open state and the chosen selector are kept; only what describes the shown chord is reset.
void ChordMemberPanel::clear() {
    m_caption.clear();
    m_name.clear();
    m_shownBox.reset();
    m_warning = false;
}

ChordMemberResult ChordMemberPanel::show(ScoreModel& model, int box, VoiceSelector selector) {
    const ScoreItem* boxItem = model.score().chordBoxes().find(box);
    const Chord* chord = nullptr;
    std::string number;
    // The catalogue number is the tag after its first character; box 0, an empty tag, a missing
    // catalogue or an unknown number all end as NoChord.
    if (boxItem != nullptr && box > 0 && !boxItem->tag.empty()) {
        number = boxItem->tag.substr(1);
        chord = model.score().catalogue() ? model.score().catalogue()->find(number) : nullptr;
    }
    if (chord == nullptr) {
        // The warning belongs to the chord shown before; it must not hold the arrow keys on a
        // box without a chord.
        m_warning = false;
        model.editing().chordWarningVisible = false;
        // The member notes, caption, name and shown box of the previous chord are left as they
        // were.
        return ChordMemberResult::NoChord;
    }

    // Saved before any note is removed or placed; displacedNeighbour is zeroed for the placements,
    // and all saved fields come back through restore() below.
    SavedLiftState saved(model.editing());
    removeMemberNotes(model);
    model.editing().displacedNeighbour = 0;

    // The given note: the lowest (bass exercise) or highest note standing under the box.
    const ExerciseHeader& header = model.score().header();
    const double boxCentre = boxItem->centreX();
    std::optional<int> given;
    for (int index : model.score().notes().indices()) {
        const ScoreItem* note = model.score().note(index);
        if (note == nullptr || note->surface != boxItem->surface || note->isChordMember()) {
            continue;
        }
        double dx = note->centreX() - boxCentre;
        // Only notes from the box centre to 50/3 to its right count, both ends included. With
        // pitches 48 and 64 there, a bass exercise takes 48 and a soprano exercise takes 64.
        if (dx < 0 || dx > 50.0 / 3) {
            continue;
        }
        int pitch = model.score().soundingPitch(index);
        if (!given || (header.isBassExercise ? pitch < *given : pitch > *given)) {
            given = pitch;
        }
    }

    int chordNumber = 0;
    // from_chars leaves chordNumber at 0 when the number does not start with digits; digits
    // followed by other text still parse.
    std::from_chars(number.data(), number.data() + number.size(), chordNumber);
    ChordMemberContext context{header.isBassExercise, header.isMinor, header.keySignature,
                               header.validChordCount};
    ChordMemberView view = chordMemberView(*chord, chordNumber, given, selector, context);
    for (const ChordMemberNote& member : view.notes) {
        PlaceNoteRequest request;
        request.pitch = member.pitch;
        request.slot = 1;
        request.onBassStaff = member.onBassStaff;
        request.glyph = "w";
        request.tag = std::string(kChordMemberTag);
        request.surface = 2;
        request.colour = member.colour;
        request.chordCode = number;
        // Each panel note is a whole note in slot 1 on surface 2, carrying kChordMemberTag and the
        // chord's number, and is validated as soon as it is placed.
        model.validateNote(model.placeNote(request));
    }
    saved.restore(model.editing());

    m_caption = chord->caption;
    m_name = chordLetterName(*chord, header.keySignature, header.isMinor);
    // The panel warning and the score's chordWarningVisible flag are kept equal; a mismatch shows
    // both.
    m_warning = !view.matches;
    model.editing().chordWarningVisible = m_warning;
    m_shownBox = box;
    return view.matches ? ChordMemberResult::Match : ChordMemberResult::Mismatch;
}

bool ChordMemberPanel::onChordBoxSelected(ScoreModel& model, int box, bool showChordMember) {
    m_selector = VoiceSelector::Whole;
    // The selector is reset to W first. On a mismatch the chord is shown again for the given
    // voice, replacing the W notes. A match opens the panel only when showChordMember is set, and
    // a mismatch opens it either way, but neither does so when the panel is already open; NoChord
    // never opens it.
    ChordMemberResult result = show(model, box, VoiceSelector::Whole);
    if (result == ChordMemberResult::Match) {
        return showChordMember && !m_open;
    }
    if (result == ChordMemberResult::Mismatch) {
        clickSelector(model, model.score().header().isBassExercise ? VoiceSelector::Bass
                                                                   : VoiceSelector::Soprano);
        return !m_open;
    }
    return false;
}

void ChordMemberPanel::clickSelector(ScoreModel& model, VoiceSelector selector) {
    if (!m_shownBox) {
        return;
    }
    // With no box shown there is nothing to redisplay; the selector is stored only after show(),
    // and show()'s result is not used here.
    show(model, *m_shownBox, selector);
    m_selector = selector;
}

std::vector<SlideStep> panelSlideSteps(double left, double width, double scaleLeft,
                                       double panelWidth, bool opening) {
    std::vector<SlideStep> steps;
    const double target = opening ? scaleLeft + panelWidth : scaleLeft;
    // The movement runs twice so that the last position is exact.
    for (int run = 0; run < 2; ++run) {
        while (left != target) {
            double remaining = std::abs(target - left);
            // Steps are 10 until fewer than 15 remain, then 1, never more than what remains. From
            // 100 to 130 that gives 110, 120, then 121 up to 130: twelve steps. Starting at the
            // target gives none.
            double step = std::min(remaining < 15 ? 1.0 : 10.0, remaining);
            double direction = target > left ? 1 : -1;
            left += direction * step;
            // Width moves opposite to left, so the right edge left + width stays fixed.
            width -= direction * step;
            steps.push_back({left, width});
        }
    }
    return steps;
}

} // namespace velsora
