/*
 * Shows stacks of objects as a scrolling column of cards, each drawn from the first object of its
 * stack. `addScrollItems` stores the stacks and gives the table a builder, which makes the card of
 * a row and keeps a handle to it under the same index, so `_stacks` and `_cards` must agree in
 * length and order. The highlight is set when a card is built and again on `objectChanged`, both
 * times by comparing the stack's first object with the one in the model's load.
 */
#include "GameViews/Converter/Panels/ObjectColumn.hpp"

#include "BusinessLayer/GameObjects/GameObject.hpp"
#include "Engine/Widgets/TableView.hpp"
#include "GameViews/Converter/Panels/Pieces.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui/ScrollSigns.hpp"

#include <algorithm>

namespace orbivane::converter {
namespace {

/// A part of the next card shows that the list goes on.
constexpr float cardHeight = 172;
constexpr float pictureMargin = 18;
constexpr float yieldPitch = 42;
/// A card without yields names its object under the picture.
constexpr float nameRoom = 30;
constexpr float nameSize = 24;
constexpr float readoutsGap = 10;

// A capsule is named by its type and anything else by its own id, so a stack's card bears the id
// of its first object.
std::string nameOf(const GameObject& object) {
    const bool isCapsule = object.unitType() == ResourceTypes::stock::freezed;
    return "card-" + std::string(object.unitType().name()) + "-" +
           (isCapsule ? object.typeId() : object.id());
}

} // namespace

class ObjectCard : public Plate {
public:
    ObjectCard(const stock::LootStack& stack, float width, Callback onpress)
        : Plate(nameOf(*stack.front()), {width, cardHeight}, std::move(onpress)) {
        const GameObject& object = *stack.front();
        Bounds inner = Bounds::centered({width, cardHeight}).grown(-pictureMargin);
        if (object.converterViewParams().showCheckOptions) {
            // The yields are placed before the right edge moves to 10 left of the card's middle;
            // from then on the name and the picture share the left half.
            addYields(object, inner.right);
            // Clear of the readouts' left ends.
            inner.right = -readoutsGap;
            // What the container holds, told apart from its load in the ore run and from the
            // yield that a job at the power chosen makes of it.
            addName(LOC("converter.holds"), inner);
            inner.bottom -= nameRoom;
        } else {
            addName(object.name(), inner);
            inner.bottom -= nameRoom;
        }
        addObject(*this, object, inner);
        if (object.demounting)
            addIcon(*this, "busy", {inner.right - 20, inner.top + 20}, 50).name = "busy";
        // The whole stack, also while its first is in the converter: it leaves the hold only
        // with a conversion.
        if (stack.size() > 1)
            addFigures({.group = this,
                        .text = std::to_string(stack.size()) + " X",
                        .x = inner.left + 2,
                        .y = inner.top + 10,
                        .size = 28,
                        .color = pColor::white,
                        .align = anchors::left});
    }

private:
    void addName(const std::string& name, const Bounds& inner) {
        // The callers cut `nameRoom` off only after this call, so the bottom is still 86 - 18 = 68
        // and the name stands at 68 - 15 + 4 = 57.
        addFigures({.group = this,
                    .text = name,
                    .x = inner.center().x,
                    .y = inner.bottom - nameRoom / 2 + 4,
                    .size = nameSize,
                    .color = pColor::white,
                    .maxWidth = inner.width()});
    }

    void addYields(const GameObject& container, float right) {
        // The rows stand at -42, 0 and 42, so three yields are centred on the card.
        float y = -yieldPitch;
        for (ResourceType option : checkOptionsForItem(container)) {
            const double amount =
                yieldAtPower(valueForObjectWithOption(container, option), fullPower);
            addArt(*this, "readout", {right - 42, y}, engine::Size{88, 36});
            addIcon(*this, infoIcon(option), {right - 16, y}, 32);
            addFigures({.group = this,
                        .text = std::to_string(roundToInt(amount)),
                        .x = right - 35,
                        .y = y,
                        .align = anchors::right,
                        .maxWidth = 44});
            y += yieldPitch;
        }
    }
};

ObjectColumn::ObjectColumn(ConverterCoreModel& model, Bounds box, TapHandler onPress)
    : _model(model), _onPress(std::move(onPress)),
      _list(add<engine::TableView>(engine::scrollOver(box, true, "objectColumn"))),
      _emptyNotice(addColumnNotice(*this, box, "emptyNotice")) {
    ui::addScrollSigns(_list);
    model.objectChanged.connect(*this, [this] { markCards(); });
}

void ObjectColumn::addScrollItems(stock::LootStacks stacks, const std::string& emptyNotice) {
    _emptyNotice.setText(emptyNotice);
    _emptyNotice.isVisible = stacks.empty();
    // The builder reads both lists by row index, so they are replaced before the table gets its
    // new rows.
    _stacks = std::move(stacks);
    _cards.assign(_stacks.size(), {});
    _list.setRows(
        {.count = int(_stacks.size()), .pitch = cardHeight, .build = [this](Group& row, int index) {
             // The tap holds the object itself and not its index, so it still means the same
             // object after the stacks are replaced.
             const auto object = _stacks[index].front();
             auto& card = row.add<ObjectCard>(_stacks[index], _list.size.width,
                                              [this, object] { callIfSet(_onPress, object); });
             card.setSelectedBackground(object == _model.load().object);
             _cards[index] = card;
         }});
}

void ObjectColumn::markCards() {
    for (std::size_t index = 0; index < _cards.size(); ++index) {
        // Rows without a card are passed over; the builder marks them when it makes their cards.
        if (_cards[index])
            _cards[index]->setSelectedBackground(_stacks[index].front() == _model.load().object);
    }
}

void ObjectColumn::scrollToTop() {
    _list.scrollTo(0);
}

void ObjectColumn::scrollToSelected() {
    // Looks only at the first of each stack. A match at index 2 scrolls to 172 * 2 = 344; without
    // a match the list stays where it is.
    const auto stack = std::ranges::find(_stacks, _model.load().object,
                                         [](const auto& objects) { return objects.front(); });
    if (stack != _stacks.end())
        _list.scrollTo(cardHeight * float(stack - _stacks.begin()));
}

} // namespace orbivane::converter
