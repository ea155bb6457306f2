/// The converter's rules: what each tab lists, and what the tab means for a broken robot.
#pragma once

#include "GameViews/Converter/ConverterCoreModel.hpp"
#include "GameViews/Stock/LootStacks.hpp"

namespace orbivane::converter {

/// The tabs of the window; `t_null` lists everything.
enum class Selection { t_null, t_repair, t_demount, t_container, t_update, t_unfreeze };

/// One entry for each card: the stacks of trophies and capsules, and other objects singly.
/// It sorts the hold's own lists.
stock::LootStacks listObjects(Selection selection);

/// The tab that lists the objects of an action.
Selection selectionFor(Action action);

class ConverterViewModel : public ConverterCoreModel {
public:
    /// Makes it the selection, and lists it.
    stock::LootStacks objects(Selection selection);

    /// Puts the object of a tapped card in, with a reagent of the first row if one is held.
    void selectCard(std::shared_ptr<GameObject> object);

private:
    Action actionForBrokenRobot(const GameObject& robot) override;

    Selection _selectedType = Selection::t_null;
};

} // namespace orbivane::converter
