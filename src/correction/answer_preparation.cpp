#include "answer_preparation.h"

#include <algorithm>
#include <array>
#include <map>

#include "chord_facts.h"
#include "editor/note_value.h"
#include "editor/staff_geometry.h"

namespace velsora {
namespace {

constexpr std::size_t kVoiceCount = 4;

// The notes of one slot ranked into voices 1..4 (index 0 unused); an empty voice holds no note.
struct SlotVoices {
    std::array<int, 5> pitch{};
    std::array<int, 5> note{};
};

struct Preparation {
    const AnswerInput& input;
    PreparationMode mode;
    PreparedAnswer result;
    // Onset lists by slot, each in ascending note index.
    std::map<int, std::vector<const AnswerNote*>> onsets;
    // The notes sounding in slot 1..S, in the order they were entered.
    std::vector<std::vector<const AnswerNote*>> sounding;
    std::vector<SlotVoices> voices;

    // A header without bars or beats has no slots at all.
    int slotCount() const {
        return input.barCount < 1 || input.beatsPerBar < 1 ? 0 : input.barCount * input.beatsPerBar;
    }
    bool correcting() const { return mode == PreparationMode::Correction; }
    void mark(int note) { result.markedNotes.push_back(note); }
    void mark(const AnswerNote* note) { mark(note->index); }
};

void collectOnsets(Preparation& p) {
    std::vector<const AnswerNote*> byIndex;
    for (const AnswerNote& note : p.input.notes) {
        byIndex.push_back(&note);
    }
    std::stable_sort(byIndex.begin(), byIndex.end(),
                     [](const AnswerNote* a, const AnswerNote* b) { return a->index < b->index; });
    for (const AnswerNote* note : byIndex) {
        p.onsets[slotOfX(note->left + note->width / 2)].push_back(note);
    }
}

// Stage 1: more than four notes begin in one slot.
bool tooManyOnsets(const Preparation& p) {
    return std::any_of(p.onsets.begin(), p.onsets.end(),
                       [](const auto& slot) { return slot.second.size() > kVoiceCount; });
}

// Stage 2: in C major every "#" or "b" written on a note is refused.
bool markAccidentalsInCMajor(Preparation& p) {
    if (p.input.keySignature != 0 || p.input.isMinor) {
        return false;
    }
    bool found = false;
    for (const AnswerSymbol& symbol : p.input.symbols) {
        if ((symbol.caption == "#" || symbol.caption == "b") && symbol.noteIndex > 0) {
            p.mark(symbol.noteIndex);
            found = true;
        }
    }
    return found;
}

// Length in slots of a note; a tag without a readable value counts as shorter than a slot.
int lengthInSlots(const AnswerNote& note, int beatUnit) {
    std::optional<NoteTag> tag = parseNoteTag(note.tag);
    return tag ? noteLengthInSlots(tag->value, beatUnit) : 0;
}

// Stage 3: records which notes sound in every slot. Returns true when a note is shorter than a
// slot, overruns its bar or the score.
bool buildSoundingTable(Preparation& p) {
    const int slots = p.slotCount();
    const int beats = p.input.beatsPerBar;
    p.sounding.assign(static_cast<std::size_t>(slots) + 1, {});
    bool faulty = false;
    for (int s = 1; s <= slots; ++s) {
        auto onset = p.onsets.find(s);
        if (onset == p.onsets.end()) {
            continue;
        }
        for (const AnswerNote* note : onset->second) {
            const int length = lengthInSlots(*note, p.input.beatUnit);
            if (length < 1 || length > beats - (s - 1) % beats) {
                p.mark(note);
                faulty = true;
            }
            bool pastEnd = false;
            for (int t = s; t <= s + length - 1; ++t) {
                if (t > slots) {
                    pastEnd = true;
                } else {
                    p.sounding[static_cast<std::size_t>(t)].push_back(note);
                }
            }
            if (pastEnd) {
                p.mark(note);
                faulty = true;
            }
        }
    }
    return faulty;
}

// Stage 4: every slot must sound exactly four notes; the last offending slot gives the code.
int checkVoiceCounts(Preparation& p) {
    int error = PreparationOk;
    for (int s = 1; s <= p.slotCount(); ++s) {
        const auto& notes = p.sounding[static_cast<std::size_t>(s)];
        if (notes.size() == kVoiceCount) {
            continue;
        }
        for (const AnswerNote* note : notes) {
            p.mark(note);
        }
        error = notes.size() < kVoiceCount ? TooFewVoices : TooManyVoices;
    }
    return error;
}

// Stage 5 for one slot: voices 4 down to 1 are chosen by repeated selection among the first four
// sounding notes; a note drawn higher must not sound lower. Returns false on a crossing.
bool rankSlot(Preparation& p, int s) {
    const auto& listed = p.sounding[static_cast<std::size_t>(s)];
    const std::size_t count = std::min(listed.size(), kVoiceCount);
    // In generator mode of a bass exercise the comparisons run on negated pitches.
    const int sign = !p.correcting() && p.input.isBassExercise ? -1 : 1;
    auto pitch = [&](std::size_t position) { return sign * listed[position]->pitch; };
    std::array<bool, kVoiceCount> ranked{};
    SlotVoices& slot = p.voices[static_cast<std::size_t>(s)];
    bool crossed = false;
    for (std::size_t j = kVoiceCount; j >= 1; --j) {
        if (j > count) {
            continue;
        }
        std::size_t candidate = j - 1;
        if (ranked[candidate]) {
            candidate = static_cast<std::size_t>(
                std::find(ranked.begin(), ranked.begin() + static_cast<long>(count), false) -
                ranked.begin());
        }
        for (std::size_t x = 0; x < count; ++x) {
            if (ranked[x]) {
                continue;
            }
            const AnswerNote& drawn = *listed[x];
            const AnswerNote& current = *listed[candidate];
            if (drawn.top < current.top) {
                if (pitch(x) >= pitch(candidate)) {
                    candidate = x;
                } else {
                    p.mark(&drawn);
                    p.mark(&current);
                    crossed = true;
                }
            } else if (drawn.top > current.top && pitch(x) > pitch(candidate)) {
                p.mark(&drawn);
                p.mark(&current);
                crossed = true;
            } else if (drawn.top == current.top && drawn.left <= current.left) {
                // Of two notes at one height the one further left is the upper voice.
                candidate = x;
            }
        }
        ranked[candidate] = true;
        slot.pitch[j] = listed[candidate]->pitch;
        slot.note[j] = listed[candidate]->index;
    }
    // The generator reads a soprano exercise's given voice from the soprano column.
    if (!p.correcting() && !p.input.isBassExercise && count > 0 && count < kVoiceCount) {
        const std::size_t shift = kVoiceCount - count;
        for (std::size_t v = count; v >= 1; --v) {
            slot.pitch[v + shift] = slot.pitch[v];
            slot.note[v + shift] = slot.note[v];
            slot.pitch[v] = 0;
            slot.note[v] = 0;
        }
    }
    return !crossed;
}

bool rankVoices(Preparation& p) {
    p.voices.assign(static_cast<std::size_t>(p.slotCount()) + 1, {});
    bool ordered = true;
    for (int s = 1; s <= p.slotCount(); ++s) {
        ordered = rankSlot(p, s) && ordered;
    }
    return ordered;
}

std::string chordPart(const std::string& tag) {
    return tag.empty() ? tag : tag.substr(1);
}

// Stages 6 to 8: one chord per slot that holds a chord box; the chord code of chord r comes from
// chord box r.
int buildTables(Preparation& p) {
    std::vector<int> chordOnsets;
    for (int s = 1; s <= p.slotCount(); ++s) {
        const double left = slotLeft(s);
        if (std::any_of(p.input.chordBoxes.begin(), p.input.chordBoxes.end(),
                        [left](const AnswerChordBox& box) { return box.left == left; })) {
            chordOnsets.push_back(s);
        }
    }
    if (p.correcting()) {
        for (const AnswerChordBox& box : p.input.chordBoxes) {
            if (chordPart(box.tag).empty()) {
                return ChordBoxEmpty;
            }
        }
        if (chordOnsets.size() != p.input.chordBoxes.size()) {
            return TooManyVoices;
        }
    }
    ChordTable table;
    for (std::size_t i = 0; i < chordOnsets.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        int code = 0;
        for (const AnswerChordBox& box : p.input.chordBoxes) {
            if (box.index == r) {
                code = catalogueNumber(chordPart(box.tag)).value_or(0);
            }
        }
        const SlotVoices& slot = p.voices[static_cast<std::size_t>(chordOnsets[i])];
        table.addChord(code, {slot.pitch[1], slot.pitch[2], slot.pitch[3], slot.pitch[4]}, r,
                       {slot.note[1], slot.note[2], slot.note[3], slot.note[4]});
    }
    p.result.table = std::move(table);
    return PreparationOk;
}

} // namespace

int preparationMessageNumber(int error) {
    switch (error) {
    case NoteLengthError:
        return 1;
    case TooFewVoices:
        return 2;
    case TooManyVoices:
        return 109;
    case VoicesCrossed:
        return 3;
    case ChordBoxEmpty:
        return 4;
    case TooManyOnsets:
        return 5;
    case AccidentalInCMajor:
        return 115;
    default:
        return 0;
    }
}

std::string_view preparationErrorName(int error) {
    switch (error) {
    case NoteLengthError:
        return "音符の長さの誤り";
    case TooFewVoices:
        return "4つの声部がそろっていない拍";
    case TooManyVoices:
        return "音の多すぎる拍、または和音ボックスの数の不一致";
    case VoicesCrossed:
        return "声部の上下の入れ替わり";
    case ChordBoxEmpty:
        return "和音記号のない和音ボックス";
    case TooManyOnsets:
        return "5つ以上の音符が重なった拍";
    case AccidentalInCMajor:
        return "ハ長調の課題での臨時記号";
    default:
        return "";
    }
}

PreparedAnswer prepareAnswer(const AnswerInput& input, PreparationMode mode) {
    Preparation p{input, mode, {}, {}, {}, {}};
    collectOnsets(p);
    if (tooManyOnsets(p)) {
        p.result.error = TooManyOnsets;
        return p.result;
    }
    if (markAccidentalsInCMajor(p)) {
        p.result.error = AccidentalInCMajor;
        return p.result;
    }
    if (buildSoundingTable(p)) {
        p.result.error = NoteLengthError;
        if (p.correcting()) {
            return p.result;
        }
    }
    if (p.correcting()) {
        if (int error = checkVoiceCounts(p); error != PreparationOk) {
            p.result.error = error;
            return p.result;
        }
    }
    if (!rankVoices(p)) {
        p.result.error = VoicesCrossed;
        return p.result;
    }
    if (int error = buildTables(p); error != PreparationOk) {
        p.result.error = error;
        return p.result;
    }
    return p.result;
}

} // namespace velsora
