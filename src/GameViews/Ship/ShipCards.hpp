/// The texts and pictures of the ship window: its cards, and the sheet of the ship's best values.
#pragma once

#include "GameViews/Ship/ShipViewModel.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane {

inline constexpr Vec2 shipCardSize{780, 136};

enum class ShownLevel { current, next };

/// Draws a card without its button, round the origin of the group.
void drawShipCard(Group& group, const ShipViewModel& model, const OptionCard& card,
                  ShownLevel level);
/// Draws what the gun and the stores can be upgraded to, downwards from the origin of the group.
void drawShipSheet(Group& group, const ShipViewModel& model, float width);

} // namespace orbivane
