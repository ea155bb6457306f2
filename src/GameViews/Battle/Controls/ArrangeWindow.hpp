/// The list from which the player drags the army onto the board.
#pragma once

#include "Engine/Widgets/ScrollView.hpp"
#include "GameViews/Battle/Rules/Combatant.hpp"
#include "Utils/ui/Button.hpp"

namespace orbivane::battle {

class BattleViewModel;
class BoardView;

/// What scripted tests call the portrait by which a unit is dragged.
std::string recruitName(const TileUnit& unit);

class ArrangeWindow final : public Group {
public:
    ArrangeWindow(BattleViewModel& model, BoardView& board, std::vector<const TileUnit*> units);

private:
    struct Row {
        const TileUnit* unit;
        Group* group;
        Node* grip;
    };

    struct Drag {
        std::vector<Position> squares;
        Node* avatar;
        std::optional<Position> hovered = {};
        /// Where the finger is, in the board's points.
        Vec2 onBoard = {};
    };

    void build();
    void addRow(const TileUnit& unit);
    void refresh();

    bool touch(const TileUnit& unit, Node& grip, const Touch& touch);
    void beginDrag(const TileUnit& unit);
    void dragTo(Vec2 point);
    /// Answers the square that the unit was over.
    std::optional<Position> endDrag();
    bool isNearMiddle(Vec2 onBoard, Position square) const;
    /// A drop on a square that takes no such unit says why, over that square.
    void explainRefusal(const TileUnit& unit, Vec2 onBoard);

    BattleViewModel& _model;
    BoardView& _board;
    const std::vector<const TileUnit*> _units;
    std::vector<Row> _rows;
    engine::ScrollView* _scrollView = nullptr;
    ui::Button* _buttonStartBattle = nullptr;
    std::optional<Drag> _drag;
};

} // namespace orbivane::battle
