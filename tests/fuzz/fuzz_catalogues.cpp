// The chord catalogue and the message catalogue read from the same cp932 text, and every chord
// the chord catalogue holds looked up by its code.

#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "core/text_encoding.h"
#include "fuzz_support.h"

using namespace velsora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = cp932ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!text) {
        return 0;
    }
    if (Result<TextCatalogue> messages = TextCatalogue::parse(*text)) {
        for (int n = 0; n <= messages->count() + 1; ++n) {
            (void)messages->text(n);
        }
    }
    if (Result<ChordCatalogue> chords = ChordCatalogue::parse(*text)) {
        for (const Chord& chord : chords->chords()) {
            (void)chords->find(chord.index);
        }
        for (int code : {0, 1, 1000, 1001, -1, 32767}) {
            (void)chords->find(code);
        }
    }
    return 0;
}
