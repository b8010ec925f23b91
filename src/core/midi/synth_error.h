#pragma once

namespace velsora {

// Error codes of the built-in synthesizer, reported where a device gives its result number.
enum class SynthError : int {
    soundFontMissing = 1,
    soundFontUnreadable = 2,
    synthUnavailable = 3,
    noAudioDriver = 4,
    wavFileUnwritable = 5,
    wavWriteFailed = 6,
    invalidMessage = 7,
};

} // namespace velsora
