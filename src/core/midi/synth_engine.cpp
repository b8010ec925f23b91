/*
 * Wraps the synthesizer library behind one engine object and a log collector. create() checks the
 * sound font file, builds settings and a synthesizer, loads the font and selects program 0 of bank
 * 0 on every channel. A SynthLogCapture alive during creation turns the library's complaints into
 * the text of the returned error. apply() turns short messages into library calls, render() fills
 * caller buffers, and the destructor frees the synthesizer before the settings it was built from.
 */
#include "core/midi/synth_engine.h"

#include <filesystem>

namespace velsora {

namespace {

// Loud enough for a four-voice chord without clipping; the library default is rather quiet.
constexpr double kGain = 1.0;
constexpr int kPianoProgram = 0;

// Carries the SynthError value as the integer code of Error, so callers can compare the code
// against the enum.
Error synthError(SynthError code, std::string message) {
    return Error{std::move(message), static_cast<int>(code)};
}

} // namespace

Result<std::unique_ptr<SynthEngine>> SynthEngine::create(const std::string& soundFontPath,
                                                         double sampleRate) {
    std::error_code ec;
    // The cheap file checks come first, so a missing or foreign file is reported with its own code
    // before any library object exists.
    if (soundFontPath.empty() || !std::filesystem::is_regular_file(soundFontPath, ec)) {
        return synthError(SynthError::soundFontMissing, "sound font not found: " + soundFontPath);
    }
    if (!fluid_is_soundfont(soundFontPath.c_str())) {
        return synthError(SynthError::soundFontUnreadable, "not a sound font: " + soundFontPath);
    }
    SynthLogCapture log;
    // From here an early return drops the half-built engine, and its destructor frees only the
    // handles already set.
    std::unique_ptr<SynthEngine> engine(new SynthEngine);
    engine->m_sampleRate = sampleRate;
    engine->m_settings = new_fluid_settings();
    if (engine->m_settings == nullptr) {
        return synthError(SynthError::synthUnavailable, "cannot create synthesizer settings");
    }
    fluid_settings_setnum(engine->m_settings, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(engine->m_settings, "synth.gain", kGain);
    engine->m_synth = new_fluid_synth(engine->m_settings);
    if (engine->m_synth == nullptr) {
        return synthError(SynthError::synthUnavailable, "cannot create synthesizer: " + log.text());
    }
    // The returned id is needed below to select the font's programs; the last argument asks the
    // library to reset presets after loading.
    const int fontId = fluid_synth_sfload(engine->m_synth, soundFontPath.c_str(), 1);
    if (fontId == FLUID_FAILED) {
        return synthError(SynthError::soundFontUnreadable,
                          "cannot load sound font " + soundFontPath + ": " + log.text());
    }
    // Every channel the library provides starts on the piano, whichever channel a score later
    // uses.
    const int channels = fluid_synth_count_midi_channels(engine->m_synth);
    for (int channel = 0; channel < channels; ++channel) {
        fluid_synth_program_select(engine->m_synth, channel, fontId, 0, kPianoProgram);
    }
    return engine;
}

SynthEngine::~SynthEngine() {
    if (m_synth != nullptr) {
        delete_fluid_synth(m_synth);
    }
    if (m_settings != nullptr) {
        delete_fluid_settings(m_settings);
    }
}

int SynthEngine::apply(MidiShortMessage message) {
    const int status = messageStatus(message);
    const int key = messageData1(message);
    const int velocity = messageData2(message);
    // Example: status 0x93 gives kind 0x90 (note-on) and channel 3.
    const int kind = status & 0xF0;
    const int channel = status & 0x0F;
    if (kind != 0x80 && kind != 0x90 && kind != 0xB0 && kind != 0xC0) {
        return 0;
    }
    if (key > 127 || velocity > 127) {
        return static_cast<int>(SynthError::invalidMessage);
    }
    // The instrument and the volume chosen in the options.
    if (kind == 0xC0) {
        // A program change carries the program number in the first data byte; the second byte is
        // not used.
        fluid_synth_program_change(m_synth, channel, key);
        return 0;
    }
    if (kind == 0xB0) {
        fluid_synth_cc(m_synth, channel, key, velocity);
        return 0;
    }
    // A note-on with velocity 0 and every 0x80 message both take the note-off branch.
    if (kind == 0x90 && velocity > 0) {
        fluid_synth_noteon(m_synth, channel, key, velocity);
    } else {
        // Ending a note that is not sounding is normal (the stop command silences the whole
        // range), so the library's "no such voice" result is not an error.
        fluid_synth_noteoff(m_synth, channel, key);
    }
    return 0;
}

void SynthEngine::render(std::span<float> interleavedStereo) {
    const int frames = static_cast<int>(interleavedStereo.size() / 2);
    if (frames == 0) {
        return;
    }
    // Left samples go to even indexes and right samples to odd ones (offsets 0 and 1, step 2),
    // which interleaves them in one buffer; 2048 floats render 1024 frames, and an odd last float
    // is left untouched.
    fluid_synth_write_float(m_synth, frames, interleavedStereo.data(), 0, 2,
                            interleavedStereo.data(), 1, 2);
}

int SynthEngine::activeVoiceCount() const {
    return fluid_synth_get_active_voice_count(m_synth);
}

SynthLogCapture::SynthLogCapture() {
    // Info messages are routed here too so they are not printed, although collect() drops them.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO}) {
        fluid_set_log_function(level, &SynthLogCapture::collect, this);
    }
}

SynthLogCapture::~SynthLogCapture() {
    // Errors and warnings go back to the library's default printer; info output stays switched
    // off.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN}) {
        fluid_set_log_function(level, fluid_default_log_function, nullptr);
    }
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
}

void SynthLogCapture::collect(int level, const char* message, void* self) {
    // Only panic, error and warning messages are kept, and several are joined with "; ", as in "a;
    // b".
    if (level > FLUID_WARN || message == nullptr) {
        return;
    }
    auto* capture = static_cast<SynthLogCapture*>(self);
    if (!capture->m_text.empty()) {
        capture->m_text += "; ";
    }
    capture->m_text += message;
}

} // namespace velsora
