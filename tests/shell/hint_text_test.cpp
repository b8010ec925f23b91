/*
 * Checks hintText, which turns an exercise's advice into the text shown. A number picks that line
 * of the hint catalogue, other text passes through, empty advice gives message 50, and a number
 * with no hint line gives messages 62 and 63.
 */
#include <gtest/gtest.h>

#include "shell/hint_text.h"

namespace velsora {
namespace {

// Message n sits at index n-1, so only messages 50, 62 and 63 have text.
TextCatalogue messages() {
    std::vector<std::string> texts(63);
    texts[49] = "message 50";
    texts[61] = "message 62";
    texts[62] = "message 63";
    return TextCatalogue(std::move(texts));
}

// Numbers 4, 0 and -1 have no hint line and give messages 62 and 63 joined by a carriage return;
// "12a" is not a number.
TEST(HintText, AdviceTextChoosesTheHint) {
    const TextCatalogue hints({"hint 1", "hint 2", "hint 3"});
    struct Case {
        const char* advice;
        const char* shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"2", "hint 2"},
             {" 3 ", "hint 3"},
             {"2.5", "hint 2"}, // halves go to the even line
             {"12a", "12a"},
             {"連続5度に注意", "連続5度に注意"},
             {"", "message 50"},
             {"4", "message 62\rmessage 63"},
             {"0", "message 62\rmessage 63"},
             {"-1", "message 62\rmessage 63"},
         }) {
        EXPECT_EQ(hintText(c.advice, hints, messages()), c.shown) << c.advice;
    }
}

// With an empty hint catalogue, any number gives message 50 and other text still passes through.
TEST(HintText, NumberWithoutHintCatalogueGivesMessage50) {
    EXPECT_EQ(hintText("1", TextCatalogue(), messages()), "message 50");
    EXPECT_EQ(hintText("text", TextCatalogue(), messages()), "text");
}

} // namespace
} // namespace velsora
