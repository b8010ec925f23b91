/*
 * Renders the answer score as a MusicXML partwise document through libxml2's text writer.
 * ScoreWriter computes the voiced notes and slot chord symbols once, at construction. write() then
 * emits the header elements and one measure per bar. Each measure collects events per voice,
 * attaches chord symbols as lyrics, and writes voices 1 to 4 in turn, with a backup of a whole
 * measure between them. XmlWriter stops at the first failing libxml2 call and skips all later
 * calls, so finish reports one failure for the whole document.
 */
#include "musicxml_writer.h"

#include <libxml/xmlwriter.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "four_voices.h"

namespace velsora {

namespace {

constexpr const char* kPublicId = "-//Recordare//DTD MusicXML 4.0 Partwise//EN";
constexpr const char* kSystemId = "http://www.musicxml.org/dtds/partwise.dtd";
constexpr const char* kBassExerciseText = "バス課題";
constexpr const char* kSopranoExerciseText = "ソプラノ課題";
// A whole note is 16 divisions, so a slot is 16 / beatUnit: 4 for quarters, 2 for eighths.
constexpr int kWholeDivisions = 4 * kMusicXmlDivisions;

// A thin owner of libxml2's text writer; every call reports failure through ok().
class XmlWriter {
public:
    // If the buffer or the writer cannot be created, m_ok stays false and every later call is
    // skipped.
    XmlWriter() : m_buffer(xmlBufferCreate()) {
        if (m_buffer) {
            m_writer = xmlNewTextWriterMemory(m_buffer, 0);
        }
        m_ok = m_writer != nullptr;
        if (m_ok) {
            check(xmlTextWriterSetIndent(m_writer, 1));
            check(xmlTextWriterSetIndentString(m_writer, BAD_CAST "  "));
        }
    }
    // The writer is freed before the buffer it writes into.
    ~XmlWriter() {
        if (m_writer) {
            xmlFreeTextWriter(m_writer);
        }
        if (m_buffer) {
            xmlBufferFree(m_buffer);
        }
    }
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    void startDocument() {
        // Declared not standalone because the document names an external DTD.
        call([&] { return xmlTextWriterStartDocument(m_writer, nullptr, "UTF-8", "no"); });
        call([&] {
            return xmlTextWriterWriteDTD(m_writer, BAD_CAST "score-partwise", BAD_CAST kPublicId,
                                         BAD_CAST kSystemId, nullptr);
        });
    }
    void start(const char* name) {
        call([&] { return xmlTextWriterStartElement(m_writer, BAD_CAST name); });
    }
    void attribute(const char* name, const std::string& value) {
        call([&] {
            return xmlTextWriterWriteAttribute(m_writer, BAD_CAST name, BAD_CAST value.c_str());
        });
    }
    void end() {
        call([&] { return xmlTextWriterEndElement(m_writer); });
    }
    void element(const char* name, const std::string& text) {
        call([&] {
            return xmlTextWriterWriteElement(m_writer, BAD_CAST name, BAD_CAST text.c_str());
        });
    }
    void element(const char* name, int number) { element(name, std::to_string(number)); }
    void empty(const char* name) {
        start(name);
        end();
    }

    // The writer is freed before the buffer is read, so all of its output has reached the buffer.
    // On failure the destructor frees both.
    std::optional<std::vector<std::uint8_t>> finish() {
        call([&] { return xmlTextWriterEndDocument(m_writer); });
        if (m_ok) {
            xmlFreeTextWriter(m_writer);
            m_writer = nullptr;
        }
        if (!m_ok) {
            return std::nullopt;
        }
        const xmlChar* content = xmlBufferContent(m_buffer);
        return std::vector<std::uint8_t>(content, content + xmlBufferLength(m_buffer));
    }

private:
    // Once false, m_ok stays false.
    void check(int result) { m_ok = m_ok && result >= 0; }
    template <typename Call> void call(Call&& c) {
        if (m_ok) {
            check(c());
        }
    }

    xmlBufferPtr m_buffer = nullptr;
    xmlTextWriterPtr m_writer = nullptr;
    bool m_ok = false;
};

struct NoteShape {
    const char* type = nullptr; // nullptr: no written type fits
    int dots = 0;
};

// The written type of a duration in divisions.
NoteShape shapeOf(int divisions) {
    // Only durations from a 16th to a dotted whole, with at most one dot, get a written type. For
    // example, 5 divisions has none, so that note is written with a duration only.
    switch (divisions) {
    case 1:
        return {"16th", 0};
    case 2:
        return {"eighth", 0};
    case 3:
        return {"eighth", 1};
    case 4:
        return {"quarter", 0};
    case 6:
        return {"quarter", 1};
    case 8:
        return {"half", 0};
    case 12:
        return {"half", 1};
    case 16:
        return {"whole", 0};
    case 24:
        return {"whole", 1};
    default:
        return {};
    }
}

// Duration of a note value in divisions: a dotted value stores three quarters of the plain one.
int divisionsOfValue(double value, int slotDivisions) {
    // A value of 0 or less, which comes from a Tag without a value, fills one slot.
    if (value <= 0) {
        return slotDivisions;
    }
    // Values whose hundredfold is a multiple of 75 are dotted. For example, 1.5 gives plain 2 and
    // 16 / 2 * 1.5 = 12 (a dotted half), 3 gives 6 (a dotted quarter), and 4 gives 4 (a plain
    // quarter).
    const bool dotted = std::lround(value * 100) % 75 == 0;
    const double plain = dotted ? value / 0.75 : value;
    const double whole = kWholeDivisions / plain * (dotted ? 1.5 : 1.0);
    return std::max(1, static_cast<int>(std::lround(whole)));
}

// Maps the captions that isAccidental accepts; 'k' and 'l' give the same names as '#' and 'b'. Any
// other caption gives an empty name.
std::string accidentalName(const std::string& caption) {
    switch (caption.empty() ? ' ' : caption[0]) {
    case '#':
    case 'k':
        return "sharp";
    case 'b':
    case 'l':
        return "flat";
    case 'n':
        return "natural";
    case 'N':
        return "double-sharp";
    case '/':
        return "flat-flat";
    default:
        return {};
    }
}

int staffOf(Voice voice) {
    return voice == Voice::Soprano || voice == Voice::Alto ? 1 : 2;
}

// Written in the measure: a note (or a rest when note is null) of one voice.
struct Event {
    // Event: start is in divisions from the bar's start. chordNotes are extra notes of the same
    // voice and slot, written as a chord with the main note.
    int start = 0; // divisions from the start of the measure
    int duration = 0;
    const VoicedNote* note = nullptr;
    std::vector<const VoicedNote*> chordNotes;
    std::string lyric;
};

class ScoreWriter {
public:
    // Members are initialised in declaration order, so m_measureDivisions can use m_slotDivisions.
    // m_symbols covers every slot of every bar, which attachChordSymbols indexes. The header is
    // held by reference and must outlive the writer. beatUnit must already be checked, since it is
    // a divisor here.
    ScoreWriter(const ExerciseHeader& header, std::span<const NoteRecord> records)
        : m_header(header), m_notes(voicedNotes(records)),
          m_symbols(chordSymbols(records, header.barCount * header.beatsPerBar)),
          m_slotDivisions(kWholeDivisions / header.beatUnit),
          m_measureDivisions(m_slotDivisions * header.beatsPerBar) {}

    std::optional<std::vector<std::uint8_t>> write() {
        m_xml.startDocument();
        m_xml.start("score-partwise");
        m_xml.attribute("version", "4.0");
        m_xml.start("work");
        // Falls back to the exercise id when the name is empty.
        m_xml.element("work-title",
                      m_header.exerciseName.empty() ? m_header.exerciseId : m_header.exerciseName);
        m_xml.end();
        m_xml.start("identification");
        m_xml.start("encoding");
        m_xml.element("software", "Velsora");
        m_xml.end();
        m_xml.end();
        m_xml.start("part-list");
        m_xml.start("score-part");
        m_xml.attribute("id", "P1");
        m_xml.element("part-name", "四声");
        m_xml.end();
        m_xml.end();
        m_xml.start("part");
        m_xml.attribute("id", "P1");
        for (int bar = 1; bar <= m_header.barCount; ++bar) {
            writeMeasure(bar);
        }
        m_xml.end();
        m_xml.end();
        return m_xml.finish();
    }

private:
    void writeAttributes() {
        m_xml.start("attributes");
        m_xml.element("divisions", kMusicXmlDivisions);
        m_xml.start("key");
        m_xml.element("fifths", m_header.keySignature);
        m_xml.element("mode", m_header.isMinor ? "minor" : "major");
        m_xml.end();
        m_xml.start("time");
        m_xml.element("beats", m_header.beatsPerBar);
        m_xml.element("beat-type", m_header.beatUnit);
        m_xml.end();
        m_xml.element("staves", 2);
        const char* signs[] = {"G", "F"};
        const int lines[] = {2, 4};
        for (int staff = 1; staff <= 2; ++staff) {
            m_xml.start("clef");
            m_xml.attribute("number", std::to_string(staff));
            m_xml.element("sign", signs[staff - 1]);
            m_xml.element("line", lines[staff - 1]);
            m_xml.end();
        }
        m_xml.end();
    }

    // Directions are written before the bar's first note, so offset counts divisions from the
    // bar's start. It is omitted when 0.
    void writeWords(const std::string& text, const char* placement, int staff, int offset) {
        m_xml.start("direction");
        m_xml.attribute("placement", placement);
        m_xml.start("direction-type");
        m_xml.element("words", text);
        m_xml.end();
        if (offset != 0) {
            m_xml.element("offset", offset);
        }
        m_xml.element("staff", staff);
        m_xml.end();
    }

    // The events of one voice in a bar: its notes where they start, cut where the next one
    // starts or the bar ends, and rests slot by slot in between.
    std::vector<Event> voiceEvents(int bar, Voice voice) const {
        // For example, with four beats per bar, bar 2 covers slots 5..8.
        const int firstSlot = (bar - 1) * m_header.beatsPerBar + 1;
        const int lastSlot = firstSlot + m_header.beatsPerBar - 1;
        std::vector<Event> notes;
        for (const VoicedNote& note : m_notes) {
            if (note.voice != voice || note.slot < firstSlot || note.slot > lastSlot) {
                continue;
            }
            // An extra note joins the event just before it when that event is in the same slot;
            // otherwise it becomes an event of its own.
            if (note.extra && !notes.empty() && notes.back().note->slot == note.slot) {
                notes.back().chordNotes.push_back(&note);
                continue;
            }
            Event event;
            event.start = (note.slot - firstSlot) * m_slotDivisions;
            event.duration = divisionsOfValue(note.value, m_slotDivisions);
            event.note = &note;
            notes.push_back(event);
        }
        std::vector<Event> events;
        int cursor = 0;
        // Rests are split at slot boundaries. For example, with 4-division slots, a gap from 2 to
        // 8 gives rests of 2 and then 4.
        auto restUntil = [&](int until) {
            while (cursor < until) {
                const int slotEnd = (cursor / m_slotDivisions + 1) * m_slotDivisions;
                Event rest;
                rest.start = cursor;
                rest.duration = std::min(until, slotEnd) - cursor;
                events.push_back(rest);
                cursor += rest.duration;
            }
        };
        for (std::size_t i = 0; i < notes.size(); ++i) {
            Event event = notes[i];
            restUntil(event.start);
            // A note is cut where the next note starts or where the bar ends.
            const int next = i + 1 < notes.size() ? notes[i + 1].start : m_measureDivisions;
            event.duration = std::min(event.duration, next - event.start);
            // Moving the cursor to the note's end leaves any gap before the next note to be filled
            // with rests.
            cursor = event.start + event.duration;
            events.push_back(event);
        }
        restUntil(m_measureDivisions);
        return events;
    }

    void writeEvent(const Event& event, Voice voice) {
        const int staff = staffOf(voice);
        // Computed from the cut duration; the main note and its chord notes share duration, type
        // and dots.
        const NoteShape shape = shapeOf(event.duration);
        auto writeOne = [&](const VoicedNote* note, bool chord, const std::string& lyric) {
            m_xml.start("note");
            // The chord element must come first in a note, so that the note sounds with the one
            // before it.
            if (chord) {
                m_xml.empty("chord");
            }
            if (note) {
                m_xml.start("pitch");
                m_xml.element("step", std::string(1, note->spelled.letter));
                if (note->spelled.alter != 0) {
                    m_xml.element("alter", note->spelled.alter);
                }
                m_xml.element("octave", note->spelled.octave);
                m_xml.end();
            } else {
                m_xml.empty("rest");
            }
            m_xml.element("duration", event.duration);
            m_xml.element("voice", static_cast<int>(voice));
            if (shape.type) {
                m_xml.element("type", shape.type);
            }
            for (int d = 0; d < shape.dots; ++d) {
                m_xml.empty("dot");
            }
            if (note && !note->accidental.empty()) {
                m_xml.element("accidental", accidentalName(note->accidental));
            }
            if (note) {
                // Stems go up for soprano and tenor and down for alto and bass, which keeps the
                // two voices of each staff apart.
                const bool up = voice == Voice::Soprano || voice == Voice::Tenor;
                m_xml.element("stem", up ? "up" : "down");
            }
            m_xml.element("staff", staff);
            // Only the main note carries a lyric.
            if (!lyric.empty()) {
                m_xml.start("lyric");
                m_xml.attribute("placement", "below");
                m_xml.element("syllabic", "single");
                m_xml.element("text", lyric);
                m_xml.end();
            }
            m_xml.end();
        };
        writeOne(event.note, false, event.lyric);
        for (const VoicedNote* extra : event.chordNotes) {
            writeOne(extra, true, {});
        }
    }

    void writeMeasure(int bar) {
        m_xml.start("measure");
        m_xml.attribute("number", std::to_string(bar));
        if (bar == 1) {
            writeAttributes();
            // The given voice's label goes above the treble staff for a soprano exercise and below
            // the bass staff for a bass exercise.
            const Voice given = m_header.isBassExercise ? Voice::Bass : Voice::Soprano;
            writeWords(m_header.isBassExercise ? kBassExerciseText : kSopranoExerciseText,
                       given == Voice::Bass ? "below" : "above", staffOf(given), 0);
        }
        std::array<std::vector<Event>, 4> voices;
        for (int v = 1; v <= 4; ++v) {
            voices[static_cast<std::size_t>(v - 1)] = voiceEvents(bar, static_cast<Voice>(v));
        }
        // Runs before any note is written, because it stores lyrics into the events and its word
        // directions must come at the bar's start.
        attachChordSymbols(bar, voices);
        for (int v = 1; v <= 4; ++v) {
            if (v > 1) {
                // Backup returns to the bar's start. Each voice's events are contiguous and add up
                // to exactly m_measureDivisions.
                m_xml.start("backup");
                m_xml.element("duration", m_measureDivisions);
                m_xml.end();
            }
            for (const Event& event : voices[static_cast<std::size_t>(v - 1)]) {
                writeEvent(event, static_cast<Voice>(v));
            }
        }
        // Only the last bar ends with a light-heavy barline.
        if (bar == m_header.barCount) {
            m_xml.start("barline");
            m_xml.attribute("location", "right");
            m_xml.element("bar-style", "light-heavy");
            m_xml.end();
        }
        m_xml.end();
    }

    // Each chord symbol goes as a lyric under the bass element that starts on its slot, else
    // under the lowest voice that starts there; a symbol on a slot where no voice starts (every
    // voice held over) is written as words below the bass staff instead.
    void attachChordSymbols(int bar, std::array<std::vector<Event>, 4>& voices) {
        const int firstSlot = (bar - 1) * m_header.beatsPerBar + 1;
        for (int beat = 0; beat < m_header.beatsPerBar; ++beat) {
            const std::string& symbol = m_symbols[static_cast<std::size_t>(firstSlot - 1 + beat)];
            if (symbol.empty()) {
                continue;
            }
            const int start = beat * m_slotDivisions;
            bool attached = false;
            // Searches index 3 (bass) up to index 0 (soprano) for an event starting exactly on the
            // slot. Rests count as events too, so a rest there also takes the lyric.
            for (int v = 3; v >= 0 && !attached; --v) {
                for (Event& event : voices[static_cast<std::size_t>(v)]) {
                    if (event.start == start) {
                        event.lyric = symbol;
                        attached = true;
                        break;
                    }
                }
            }
            if (!attached) {
                // The offset places the words at the slot within the bar.
                writeWords(symbol, "below", 2, start);
            }
        }
    }

    const ExerciseHeader& m_header;
    std::vector<VoicedNote> m_notes;
    std::vector<std::string> m_symbols;
    int m_slotDivisions;
    int m_measureDivisions;
    // Declared last, so it is constructed after the note data.
    XmlWriter m_xml;
};

// Beat units that give a whole number of divisions per slot.
bool wholeDivisionUnit(int unit) {
    return unit == 1 || unit == 2 || unit == 4 || unit == 8;
}

} // namespace

Result<std::vector<std::uint8_t>> writeMusicXml(const ExerciseHeader& header,
                                                std::span<const NoteRecord> records) {
    // Checked before ScoreWriter is built, because its constructor divides by beatUnit.
    if (header.barCount < 1 || header.beatsPerBar < 1 || !wholeDivisionUnit(header.beatUnit)) {
        return Error{"the exercise has no bars or a time signature MusicXML cannot divide"};
    }
    std::optional<std::vector<std::uint8_t>> written = ScoreWriter(header, records).write();
    if (!written) {
        return Error{"the MusicXML text could not be written"};
    }
    return *written;
}

} // namespace velsora
