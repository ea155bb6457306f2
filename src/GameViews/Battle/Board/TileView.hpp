/// One square of the board, with the obstacle or container that stands on it.
#pragma once

#include "GameViews/Battle/Board/ObjectView.hpp"

namespace orbivane {
class PlanetType;
}

namespace orbivane::battle {

/// What scripted tests call a square: "square-3,2".
std::string squareName(Position position);

class TileView final : public ObjectView {
public:
    TileView(const ViewLayers& layers, const LiftLayers& lift, const TileData& tile,
             TapAction onTap);

    Vec2 bodyPoint() const override;

    /// Draws the square's present type, with its armour if it has any.
    void updateTileTypeInfo(const PlanetType* planetType, bool animated);
    /// The obstacle trembles under a hit.
    void shake();
    /// The obstacle collapses.
    void onDied();

    const Node* standing() const override { return _typeView.get(); }
    Vec2 badgePlace(const Footing& footing, int linesAbove) const override;

private:
    const TileData& _tile;
    Handle<Image> _typeView;
};

} // namespace orbivane::battle
