/*
 * Builds and removes row groups as the offset changes, driven by the scroll view's `scrolled`
 * signal. `_built` maps the index of each existing row to its group, and `setRows` empties it and
 * starts anew.
 */
#include "Engine/Widgets/TableView.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

TableView::TableView(const ScrollViewOptions& options) : ScrollView(options) {
    scrolled.connect(*this, [this] { showRowsInSight(); });
}

void TableView::setRows(TableRows rows) {
    content().clear();
    _built.clear();
    _rows = std::move(rows);
    // The length must be set before the scroll, which is limited by it. That scroll emits
    // `scrolled` even if the offset stays, and so builds the new rows.
    setScrollLength(static_cast<float>(_rows.count) * _rows.pitch + 2 * _rows.margin);
    scrollTo(offset());
}

Group* TableView::row(int index) const {
    const auto found = _built.find(index);
    return found != _built.end() ? found->second.get() : nullptr;
}

void TableView::showRowsInSight() {
    // One more on each side, for drawings that reach out of their row.
    constexpr int spare = 1;
    const bool isVertical = axis() == Axis::vertical;
    // The pitch divides, so it must not be 0. With pitch 50 and margin 10, place 130 gives 2.4, so
    // row 2.
    const auto rowAt = [this](float place) {
        return static_cast<int>(std::floor((place - _rows.margin) / _rows.pitch));
    };
    const int first = std::max(0, rowAt(offset()) - spare);
    const int last = std::min(_rows.count - 1,
                              rowAt(offset() + (isVertical ? size.height : size.width)) + spare);

    std::erase_if(_built, [&](const auto& entry) {
        const bool isGone = entry.first < first || entry.first > last;
        // The handle may be empty if the group went by another way.
        if (isGone && entry.second)
            entry.second->remove();
        return isGone;
    });
    for (int index = first; index <= last; ++index) {
        if (_built.contains(index))
            continue;
        const float centre = _rows.margin + (static_cast<float>(index) + 0.5f) * _rows.pitch;
        auto& fresh = content().add<Group>();
        fresh.moveTo(isVertical ? Vec2{size.width / 2, centre} : Vec2{centre, size.height / 2});
        // Entered before the build call, so that `row` already finds it from there.
        _built[index] = fresh;
        callIfSet(_rows.build, fresh, index);
    }
}

} // namespace engine
