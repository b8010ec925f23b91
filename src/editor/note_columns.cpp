#include "note_columns.h"

#include <algorithm>
#include <cmath>

namespace velsora {

namespace {

// Columns of all surfaces share one map: the surface is the high part of the key.
long long keyOf(int surface, double left) {
    const auto column = static_cast<long long>(std::floor(left / NoteColumns::kColumnWidth));
    return (static_cast<long long>(surface) << 40) + column;
}

} // namespace

void NoteColumns::add(int note, int surface, double left) {
    m_columns[keyOf(surface, left)].push_back(note);
}

void NoteColumns::move(int note, int surface, double oldLeft, double newLeft) {
    const long long from = keyOf(surface, oldLeft);
    const long long to = keyOf(surface, newLeft);
    if (from == to) {
        return;
    }
    auto found = m_columns.find(from);
    if (found != m_columns.end()) {
        std::erase(found->second, note);
    }
    m_columns[to].push_back(note);
}

std::vector<int> NoteColumns::near(int surface, double from) const {
    // A window as wide as a column touches at most two columns.
    std::vector<int> notes;
    const long long first = keyOf(surface, from);
    for (long long key = first; key <= first + 1; ++key) {
        if (auto found = m_columns.find(key); found != m_columns.end()) {
            notes.insert(notes.end(), found->second.begin(), found->second.end());
        }
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

} // namespace velsora
