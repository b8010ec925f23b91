/*
 * Tests the MIDI port wrapper and short-message packing against a recording output. The recorder
 * keeps each message with its stamp, counts close calls, and can be told to fail sends or close
 * with a given result. The fixture keeps a raw pointer to the recorder after handing ownership to
 * the port, so tests can inspect what reached the device. Sends are checked for their error texts,
 * all-notes-off for covering the score range, and close for making the port unavailable.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/fixed_texts.h"
#include "core/midi/midi_port.h"
#include "core/midi/recording_midi_output.h"

namespace velsora {
namespace {

struct ShortMessageCase {
    int note;
    int velocity;
    MidiShortMessage expected;
};

TEST(ShortMessage, PacksStatusNoteAndVelocity) {
    // Every message is a note-on for channel two (status 0x91), with the note in the second byte
    // and the velocity in the third. The first row is 0x91 + (0x3C << 8) + (0x64 << 16) = 145 +
    // 15360 + 6553600 = 6569105.
    const ShortMessageCase cases[] = {
        {60, 100, 6569105},  // 0x00643C91: bytes 91 3C 64 00 in sending order
        {60, 0, 0x3C91},     // velocity 0 ends the note
        {41, 0, 0x2991},     // lowest note of the score range
        {83, 127, 0x7F5391}, // highest note, loudest
        {0, 0, 0x91},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "note " << c.note << " velocity " << c.velocity);
        const MidiShortMessage message = shortMessage(c.note, c.velocity);
        EXPECT_EQ(message, c.expected);
        // Each field is read back from the packed value.
        EXPECT_EQ(messageStatus(message), 0x91);
        EXPECT_EQ(messageData1(message), c.note);
        EXPECT_EQ(messageData2(message), c.velocity);
    }
}

class MidiPortTest : public testing::Test {
protected:
    MidiPortTest() {
        auto output = std::make_unique<RecordingMidiOutput>();
        // The pointer is taken before ownership of the recorder moves into the port.
        recorder = output.get();
        port = MidiPort(std::move(output));
    }

    RecordingMidiOutput* recorder = nullptr;
    MidiPort port;
};

TEST_F(MidiPortTest, NoteOnSendsOneShortMessage) {
    ASSERT_TRUE(port.available());
    EXPECT_EQ(port.noteOn(60, 100), std::nullopt);
    EXPECT_EQ(recorder->messages(), std::vector<MidiShortMessage>{6569105});
}

TEST_F(MidiPortTest, AllNotesOffSilencesTheScoreRangeInOrder) {
    EXPECT_TRUE(port.allNotesOff().empty());
    const auto messages = recorder->messages();
    // Notes 41 to 83, the score range, give 43 messages, sent lowest first and all with velocity
    // 0.
    ASSERT_EQ(messages.size(), 43u);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messageStatus(messages[i]), 0x91);
        EXPECT_EQ(messageData1(messages[i]), 41 + static_cast<int>(i));
        EXPECT_EQ(messageData2(messages[i]), 0);
    }
}

TEST_F(MidiPortTest, SendFailureIsReportedAndThePortStaysOpen) {
    recorder->setSendResult(67);
    // The error text is the fixed prefix followed by the device's result code.
    EXPECT_EQ(port.noteOn(60, 100), std::string(fixed_texts::kMidiSendError) + "67");
    EXPECT_EQ(port.noteOn(60, 100), "midiShortMsg()Error result=67");
    EXPECT_TRUE(port.available());

    // The stop command still tries every note, so one bad message cannot leave others hanging.
    const auto errors = port.allNotesOff();
    EXPECT_EQ(errors.size(), 43u);
    // Failed sends are still recorded: two note-ons plus 43 note-offs.
    EXPECT_EQ(recorder->entries().size(), 2u + 43u);

    recorder->setSendResult(0);
    // Once sends succeed again, the port works without being reopened.
    EXPECT_EQ(port.noteOn(62, 90), std::nullopt);
}

TEST_F(MidiPortTest, CloseFailureIsReportedAndThePortBecomesUnavailable) {
    recorder->setCloseResult(5);
    // The close-failure text carries the result code, and the port becomes unavailable even so.
    EXPECT_EQ(port.close(), "midiOutClose()Error result=5");
    EXPECT_FALSE(port.available());
    EXPECT_TRUE(recorder->closed());

    // Nothing reaches a closed device, and a second close does not close it again.
    EXPECT_EQ(port.noteOn(60, 100), std::nullopt);
    EXPECT_TRUE(port.allNotesOff().empty());
    EXPECT_EQ(port.close(), std::nullopt);
    EXPECT_TRUE(recorder->entries().empty());
    EXPECT_EQ(recorder->closeCount(), 1);
}

TEST_F(MidiPortTest, SuccessfulCloseReportsNothing) {
    EXPECT_EQ(port.close(), std::nullopt);
    EXPECT_FALSE(port.available());
}

TEST(MidiPort, WithoutDeviceEveryOperationIsSilent) {
    // Both a default-constructed port and one given a null output have no device.
    MidiPort ports[2] = {MidiPort(), MidiPort(nullptr)};
    for (MidiPort& port : ports) {
        EXPECT_FALSE(port.available());
        EXPECT_EQ(port.noteOn(60, 100), std::nullopt);
        EXPECT_TRUE(port.allNotesOff().empty());
        EXPECT_EQ(port.close(), std::nullopt);
    }
}

TEST(RecordingMidiOutput, StampsEachMessageWithTheCallersTime) {
    RecordingMidiOutput recorder;
    // The stamp set before a send is attached to that message.
    recorder.setStamp(3);
    recorder.sendShortMessage(shortMessage(60, 100));
    recorder.setStamp(7);
    recorder.sendShortMessage(shortMessage(60, 0));
    ASSERT_EQ(recorder.entries().size(), 2u);
    EXPECT_EQ(recorder.entries()[0].stamp, 3);
    EXPECT_EQ(recorder.entries()[1].stamp, 7);
    EXPECT_EQ(recorder.entries()[1].message, shortMessage(60, 0));
}

TEST(MidiOpenErrorText, PutsTheCodeBeforeTheTwoAdviceLines) {
    // The result code follows a fixed prefix; a carriage return comes before the first advice line
    // and a newline before the second.
    EXPECT_EQ(midiOpenErrorText(4, "first", "second"),
              "midiOutOpen()Error result=4\rfirst\nsecond");
}

} // namespace
} // namespace velsora
