/*
 * Tests writeMusicXml and spellPitch. The written bytes are read back with QXmlStreamReader into a
 * ReadBack, which flattens each pitched note to one string and collects rests, lyric and words
 * texts and the key, time and division attributes. That lets the tests compare plain vectors and
 * strings. Headers and records come from the helpers in page_fixture.h.
 */
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <map>

#include "page_fixture.h"
#include "print/four_voices.h"
#include "print/musicxml_writer.h"

namespace velsora {
namespace {

// What an independent reader finds in the written file.
struct ReadBack {
    QString version;
    int measures = 0;
    // "voice/staff step alter octave duration type" per note, in file order.
    std::vector<std::string> notes;
    int rests = 0;
    std::vector<std::string> lyrics;
    std::vector<std::string> words;
    std::map<std::string, std::string> attributes;
    bool wellFormed = false;
};

// Children of a note are collected until its closing tag, then the note is either counted as a
// rest or flattened. Missing children become empty strings because map operator[] inserts them. A
// natural note has no alter, which gives strings like "1/1 A4 4 quarter".
ReadBack readBack(const std::vector<std::uint8_t>& bytes) {
    QXmlStreamReader xml(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                    static_cast<qsizetype>(bytes.size())));
    ReadBack out;
    std::map<std::string, std::string> note;
    bool inNote = false;
    bool rest = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const std::string name = xml.name().toString().toStdString();
            if (name == "score-partwise") {
                out.version = xml.attributes().value("version").toString();
            } else if (name == "measure") {
                ++out.measures;
            } else if (name == "note") {
                inNote = true;
                rest = false;
                // Cleared per note so that children of the previous note do not carry over.
                note.clear();
            } else if (name == "rest") {
                rest = true;
            } else if (name == "text" || name == "words") {
                (name == "text" ? out.lyrics : out.words)
                    .push_back(xml.readElementText().toStdString());
            } else if (inNote && (name == "step" || name == "alter" || name == "octave" ||
                                  name == "duration" || name == "voice" || name == "type" ||
                                  name == "staff")) {
                note[name] = xml.readElementText().toStdString();
            } else if (!inNote && (name == "fifths" || name == "mode" || name == "beats" ||
                                   name == "beat-type" || name == "divisions")) {
                out.attributes[name] = xml.readElementText().toStdString();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("note")) {
            inNote = false;
            if (rest) {
                ++out.rests;
            } else {
                out.notes.push_back(note["voice"] + "/" + note["staff"] + " " + note["step"] +
                                    note["alter"] + note["octave"] + " " + note["duration"] + " " +
                                    note["type"]);
            }
        }
    }
    // The reader also reaches atEnd when it stops on an error, so this flag tells a complete parse
    // from a broken one.
    out.wellFormed = !xml.hasError();
    return out;
}

TEST(MusicXmlWriterTest, FourVoicesOnTwoStavesWithChordSymbolsUnderTheBass) {
    ExerciseHeader header = testing::pageHeader(1, 2, 4, -1);
    header.isMinor = true;
    header.isBassExercise = true;
    // Slot 1: D minor chord; slot 2: A major, its C sharp a half note cut at the bar line.
    std::vector<NoteRecord> records{
        testing::noteRecord(1, 1, 5, 50, "q", "L4"),  // D3 bass
        testing::noteRecord(2, 1, 9, 57, "q"),        // A3 tenor
        testing::noteRecord(3, 1, 23, 65, "Q"),       // F4 alto
        testing::noteRecord(4, 1, 25, 69, "q"),       // A4 soprano
        testing::noteRecord(5, 2, 2, 45, "q", "L4"),  // A2 bass
        testing::noteRecord(6, 2, 9, 57, "q"),        // A3 tenor
        testing::noteRecord(7, 2, 22, 64, "q"),       // E4 soprano
        testing::noteRecord(8, 2, 20, 61, "H", "U2"), // C#4 alto
        testing::chordBoxRecord(1, 1, "I"),           testing::chordBoxRecord(2, 2, "V"),
    };
    // Attaches a sharp to records[7], the C sharp alto half note. This is what gives it alter 1,
    // seen below as "C14": step C, alter 1, octave 4.
    records.push_back(testing::symbolRecord(records[7], "#"));
    Result<std::vector<std::uint8_t>> written = writeMusicXml(header, records);
    ASSERT_TRUE(written.ok());
    const ReadBack back = readBack(*written);
    ASSERT_TRUE(back.wellFormed);
    EXPECT_EQ(back.version, "4.0");
    EXPECT_EQ(back.measures, 1);
    EXPECT_EQ(back.attributes.at("fifths"), "-1");
    EXPECT_EQ(back.attributes.at("mode"), "minor");
    EXPECT_EQ(back.attributes.at("beats"), "2");
    EXPECT_EQ(back.attributes.at("beat-type"), "4");
    // Four divisions per quarter, so every quarter below has duration 4.
    EXPECT_EQ(back.attributes.at("divisions"), "4");
    // Voice by voice: soprano, alto (treble staff), tenor, bass (bass staff); the half note of
    // slot 2 is cut at the bar line.
    const std::vector<std::string> expected{
        "1/1 A4 4 quarter", "1/1 E4 4 quarter", "2/1 F4 4 quarter", "2/1 C14 4 quarter",
        "3/2 A3 4 quarter", "3/2 A3 4 quarter", "4/2 D3 4 quarter", "4/2 A2 4 quarter",
    };
    EXPECT_EQ(back.notes, expected);
    EXPECT_EQ(back.rests, 0);
    EXPECT_EQ(back.lyrics, (std::vector<std::string>{"I", "V"}));
    // The words text is the exercise-type label, here the one for a bass exercise.
    EXPECT_EQ(back.words, (std::vector<std::string>{"バス課題"}));
}

TEST(MusicXmlWriterTest, EmptyVoicesRestSlotBySlotAndCarryTheChordSymbols) {
    ExerciseHeader header = testing::pageHeader(2, 3, 8);
    header.isBassExercise = false;
    std::vector<NoteRecord> records{testing::noteRecord(1, 1, 27, 72, "h", "L1.5"),
                                    testing::chordBoxRecord(1, 2, "V7")};
    const ReadBack back = readBack(*writeMusicXml(header, records));
    EXPECT_EQ(back.measures, 2);
    // The dotted half is cut to the bar of three eighths.
    EXPECT_EQ(back.notes, (std::vector<std::string>{"1/1 C5 6 quarter"}));
    // Alto, tenor and bass rest on each of the six slots, the soprano in the second bar.
    EXPECT_EQ(back.rests, 3 * 6 + 3);
    EXPECT_EQ(back.lyrics, (std::vector<std::string>{"V7"}));
    EXPECT_EQ(back.words, (std::vector<std::string>{"ソプラノ課題"}));
}

TEST(MusicXmlWriterTest, SpellingFollowsTheStaffStep) {
    struct Case {
        int rawIndex, pitch;
        char letter;
        int alter, octave;
    };
    // The same pitch 61 is C sharp at index 20 and D flat at index 21, and pitch 60 is C at both
    // 11 and 20. So the step index chooses the letter and the pitch only sets alter and octave.
    for (const Case c : {Case{0, 41, 'F', 0, 2}, Case{11, 60, 'C', 0, 4}, Case{20, 60, 'C', 0, 4},
                         Case{20, 61, 'C', 1, 4}, Case{21, 61, 'D', -1, 4}, Case{34, 84, 'C', 0, 6},
                         Case{21, 70, 'A', 1, 4}}) {
        const SpelledPitch spelled = spellPitch(c.rawIndex, c.pitch);
        EXPECT_EQ(spelled.letter, c.letter) << c.rawIndex << " " << c.pitch;
        EXPECT_EQ(spelled.alter, c.alter) << c.rawIndex << " " << c.pitch;
        EXPECT_EQ(spelled.octave, c.octave) << c.rawIndex << " " << c.pitch;
    }
}

TEST(MusicXmlWriterTest, AnUndividableTimeSignatureIsRefused) {
    // An empty record list is enough for the header alone to be refused.
    EXPECT_FALSE(writeMusicXml(testing::pageHeader(2, 4, 3), {}).ok());
    EXPECT_FALSE(writeMusicXml(testing::pageHeader(0, 4, 4), {}).ok());
}

} // namespace
} // namespace velsora
