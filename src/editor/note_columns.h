#pragma once

#include <unordered_map>
#include <vector>

namespace velsora {

// The notes of a score grouped by surface and by 25-pixel column of their left edge. The rules
// that validate a note look only at notes whose left edge lies within 25 pixels of a point, so
// with this index placing many notes at once costs time in proportion to their number instead of
// its square.
class NoteColumns {
public:
    static constexpr double kColumnWidth = 25;

    void add(int note, int surface, double left);
    void move(int note, int surface, double oldLeft, double newLeft);
    // Every note of the surface whose left edge may lie in [from, from + kColumnWidth), in
    // ascending index order (the order of a scan of the whole score); callers still check the
    // exact condition.
    std::vector<int> near(int surface, double from) const;

private:
    std::unordered_map<long long, std::vector<int>> m_columns;
};

} // namespace velsora
