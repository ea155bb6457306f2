/// The work panel's sum, "object + slot = result", and what its three boxes show.
#pragma once

#include "GameViews/Converter/ConverterCoreModel.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::converter {

/// The centres of the boxes.
struct BoxRow {
    explicit BoxRow(const Bounds& area);

    Vec2 object;
    Vec2 slot;
    Vec2 result;
};

/// The pipes, the two signs, the empty slot, and the chamber with the object and its medals.
void addMachine(Group& group, const BoxRow& row, const Load& load);
/// A chamber with the object in it, under that many filled stars if it is being upgraded.
void addChamber(Group& group, Vec2 at, const Load& load, int medals);

/// The item in the slot, with a tap area that takes it out, or what the action takes in its place.
void addSlotContent(Group& group, Vec2 at, ConverterCoreModel& model);

/// The screen that shows the yields, or the gain and the chance.
void addResultBox(Group& group, Vec2 at, const Load& load, const Offer& offer);

/// Plain at 0, red up to 50, yellow below 80, then green.
Color chanceColor(double chance);

} // namespace orbivane::converter
