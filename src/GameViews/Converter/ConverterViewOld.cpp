/*
 * Builds the older window, with one list of all objects and a group of keys laid along the slot
 * column. A tap on a card puts its object into the model, each objectChanged signal rebuilds the
 * keys from choices(), and a tap on a key goes back to the model through choose().
 */
#include "GameViews/Converter/ConverterViewOld.hpp"

#include "GameViews/Converter/ConverterViewModel.hpp"
#include "GameViews/Converter/Panels/Pieces.hpp"
#include "Utils/Locales.hpp"

namespace orbivane::converter {
namespace {

constexpr float widthShare = 0.85f;
constexpr float choiceHeight = 186;

ActionKey::Look lookOf(Action choice) {
    if (choice == Action::repair)
        return {"choice-repair", "features.repair", "info-repair"};
    return {"choice-demount", "converter.demount", "info-owndemount"};
}

} // namespace

void ConverterViewOld::create() {
    gameui::WindowOptions window = standardWindow();
    window.width = widthShare * screenW;
    addColumns(openWindow(window), [this](auto object) { _model.setContainer(std::move(object)); });
    _choices = content().add<Group>();
    // Connected after the group is made, since showChoices clears that group first.
    _model.objectChanged.connect(*this, [this] { showChoices(); });
    showObjects();
}

void ConverterViewOld::showObjects() {
    stock::LootStacks cards = listObjects(Selection::t_null);
    setInvitation(cards.empty() ? std::string() : LOC("converter.choose.any"));
    objectColumn().addScrollItems(std::move(cards));
}

void ConverterViewOld::showChoices() {
    _choices->clear();
    Bounds place = slotColumnBox();
    for (const Action choice : _model.choices()) {
        // The keys stack down from the column's top: the first covers 0 to 186 below it, the
        // second 186 to 372.
        place.bottom = place.top + choiceHeight;
        _choices->add<ActionKey>(lookOf(choice), place, [this, choice] { _model.choose(choice); })
            .setSelectedBackground(choice == _model.load().action);
        place.top = place.bottom;
    }
}

} // namespace orbivane::converter
