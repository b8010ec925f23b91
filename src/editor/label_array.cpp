/*
 * Holds one family of score labels in an ordered map keyed by index, with element 0 as the
 * template that new elements copy. add and set stamp the family onto each item. remove refuses
 * indices of 0 or less, and clear erases only indices above 0. The template therefore stays, so
 * upperBound and templateItem always find an element.
 */
#include "label_array.h"

#include <charconv>

namespace velsora {

// Reads the whole tag as a positive decimal index. Other text, trailing characters, or a value of
// 0 or less give 0.
int ScoreItem::ownerIndex() const {
    int value = 0;
    auto [end, ec] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
    if (ec != std::errc() || end != tag.data() + tag.size() || value <= 0) {
        return 0;
    }
    return value;
}

LabelArray::LabelArray(LabelFamily family, ScoreItem templateItem) : m_family(family) {
    templateItem.family = family;
    templateItem.index = 0;
    m_items.emplace(0, std::move(templateItem));
}

ScoreItem* LabelArray::find(int index) {
    auto it = m_items.find(index);
    return it == m_items.end() ? nullptr : &it->second;
}

const ScoreItem* LabelArray::find(int index) const {
    auto it = m_items.find(index);
    return it == m_items.end() ? nullptr : &it->second;
}

ScoreItem& LabelArray::add(ScoreItem item) {
    item.family = m_family;
    item.index = upperBound() + 1;
    return m_items.emplace(item.index, std::move(item)).first->second;
}

ScoreItem& LabelArray::set(ScoreItem item) {
    item.family = m_family;
    ScoreItem& slot = m_items[item.index];
    slot = std::move(item);
    return slot;
}

bool LabelArray::remove(int index) {
    if (index <= 0) {
        return false;
    }
    return m_items.erase(index) > 0;
}

void LabelArray::clear() {
    m_items.erase(m_items.upper_bound(0), m_items.end());
}

std::vector<int> LabelArray::indices() const {
    std::vector<int> result;
    result.reserve(m_items.size());
    for (const auto& [index, item] : m_items) {
        if (index > 0) {
            result.push_back(index);
        }
    }
    return result;
}

} // namespace velsora
