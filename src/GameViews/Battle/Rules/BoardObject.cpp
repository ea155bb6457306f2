#include "GameViews/Battle/Rules/BoardObject.hpp"

#include "GameViews/Battle/Rules/Combatant.hpp"

namespace orbivane::battle {

TileUnit* BoardObject::asUnit() {
    return dynamic_cast<TileUnit*>(this);
}

const TileUnit* BoardObject::asUnit() const {
    return dynamic_cast<const TileUnit*>(this);
}

TileData* BoardObject::asTile() {
    return dynamic_cast<TileData*>(this);
}

const TileData* BoardObject::asTile() const {
    return dynamic_cast<const TileData*>(this);
}

} // namespace orbivane::battle
