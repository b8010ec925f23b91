/*
 * Builds two channel-2 messages, a program change and then a volume controller, packed the same
 * way as shortMessage.
 */
#include "core/midi/midi_voice.h"

namespace velsora {

std::vector<MidiShortMessage> playbackVoiceMessages(int program, int volume) {
    constexpr std::uint32_t kProgramChangeChannel2 = 0xC1;
    constexpr std::uint32_t kControlChangeChannel2 = 0xB1;
    constexpr std::uint32_t kChannelVolume = 7;
    // Values are masked to 7 bits, so 128 becomes 0 and 130 becomes 2.
    const auto dataByte = [](int value) { return static_cast<std::uint32_t>(value) & 0x7Fu; };
    return {kProgramChangeChannel2 | dataByte(program) << 8,
            kControlChangeChannel2 | kChannelVolume << 8 | dataByte(volume) << 16};
}

} // namespace velsora
