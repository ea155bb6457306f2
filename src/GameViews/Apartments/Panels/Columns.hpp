/// The columns into which the quarters and the book reader divide their window.
#pragma once

#include "Engine/Widgets/ScrollView.hpp"
#include "GameUi/Window.hpp"

namespace orbivane::apartments {

/// The part of a window that its columns share.
Bounds innerBox(const gameui::Window& window);
/// Cuts a column, and the gap after it, off the left of a box.
Bounds takeColumn(Bounds& box, float width);
/// The thin frame on which a page, a cell or a row lies.
Group& addPlate(Group& group, Bounds box);

inline constexpr float tileHeight = 160;

/// A framed button with a title, above either an image or a subtitle.
struct Tile {
    std::string name = {};
    std::string title = {};
    std::string image = {};
    std::string subTitle = {};
};

/// A column of tiles, of which the one chosen last is lit.
class TileList : public engine::ScrollView {
public:
    using ChoiceHandler = std::function<void(std::size_t index)>;

    explicit TileList(Bounds box);

    /// Replaces the tiles; none is chosen.
    void setTiles(const std::vector<Tile>& tiles, float height, ChoiceHandler onChosen);
    void removeTiles() { setTiles({}, 0, {}); }
    /// What a tap on that tile does.
    void choose(std::size_t index);

    /// While this answers false, taps do nothing.
    std::function<bool()> acceptsChoice;

private:
    struct Row {
        ui::Label* caption;
        Color litColor;
        Node* light;
    };

    Row addRow(const Tile& tile, std::size_t index, float height);

    std::vector<Row> _rows;
    ChoiceHandler _onChosen;
};

} // namespace orbivane::apartments
