/// A scroll view of equal rows, of which only those in sight exist, however long the list.
#pragma once

#include "Engine/Widgets/ScrollView.hpp"

#include <map>

namespace engine {

struct TableRows {
    int count = 0;
    /// From the start of one row to the start of the next, along the axis.
    float pitch = 50;
    /// Fills a row as it comes into sight. The row's origin is its centre; rows count from 0.
    std::function<void(Group& row, int index)> build = {};
    /// Empty space before the first row and after the last.
    float margin = 0;
};

class TableView : public ScrollView {
public:
    explicit TableView(const ScrollViewOptions& options);

    /// Replaces the rows, staying as near the present offset as their number allows.
    void setRows(TableRows rows);
    /// Null while the row is out of sight.
    Group* row(int index) const;

private:
    void showRowsInSight();

    TableRows _rows;
    std::map<int, Handle<Group>> _built;
};

} // namespace engine
