#pragma once

#include <map>
#include <vector>

#include "score_item.h"

namespace velsora {

// An indexed family of glyph labels: elements keyed by index, element 0 the template. Removing an
// element leaves a gap; a new element always goes after the highest index.
class LabelArray {
public:
    LabelArray(LabelFamily family, ScoreItem templateItem);

    LabelFamily family() const { return m_family; }
    const ScoreItem& templateItem() const { return m_items.at(0); }

    // The element with this index (0 is the template), or nullptr.
    ScoreItem* find(int index);
    const ScoreItem* find(int index) const;

    // Appends the item at the highest index + 1 and returns it (family and index are set).
    ScoreItem& add(ScoreItem item);
    // Puts the item at its own index, replacing what was there (used for the braces).
    ScoreItem& set(ScoreItem item);
    // Removes element index (> 0); false when there is none.
    bool remove(int index);
    // Removes every element above 0.
    void clear();

    int upperBound() const { return m_items.rbegin()->first; }
    // Indices above 0 in ascending order; safe to iterate while elements are removed.
    std::vector<int> indices() const;
    int count() const { return static_cast<int>(m_items.size()) - 1; }

    // Every element including the template, in index order.
    const std::map<int, ScoreItem>& elements() const { return m_items; }

private:
    LabelFamily m_family;
    std::map<int, ScoreItem> m_items;
};

} // namespace velsora
