#include "answer_records.h"

#include <cstdlib>

namespace velsora {

namespace {

constexpr std::string_view kAnswerScore = "0";
// A note index is a 16-bit number: at most five digits.
constexpr std::size_t kMaxIndexDigits = 5;

} // namespace

bool onAnswerScore(const NoteRecord& record) {
    return record.linkItem == kAnswerScore;
}

int symbolOwner(const NoteRecord& record) {
    const std::string& tag = record.tag;
    if (tag.empty() || tag.size() > kMaxIndexDigits ||
        tag.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    return std::atoi(tag.c_str());
}

} // namespace velsora
