/// The list of what may go into the converter: one card for each object or stack.
#pragma once

#include "GameViews/Converter/ConverterCoreModel.hpp"
#include "GameViews/Stock/LootStacks.hpp"
#include "Utils/ui/Label.hpp"

namespace engine {
class TableView;
}

namespace orbivane::converter {

class ObjectCard;

/// It marks the card of the model's object by itself. Cards are named like "card-soldiers-3".
class ObjectColumn : public Group {
public:
    using TapHandler = std::function<void(std::shared_ptr<GameObject>)>;

    ObjectColumn(ConverterCoreModel& model, Bounds box, TapHandler onPress);

    /// Replaces the cards and keeps the scroll position. Without cards the column says why, in
    /// `emptyNotice`.
    void addScrollItems(stock::LootStacks stacks, const std::string& emptyNotice = {});
    void scrollToTop();
    /// Brings the card of the model's object to the top, if there is one.
    void scrollToSelected();

private:
    void markCards();

    ConverterCoreModel& _model;
    TapHandler _onPress;
    engine::TableView& _list;
    ui::Label& _emptyNotice;
    stock::LootStacks _stacks;
    /// One for each stack; empty while its card is out of sight.
    std::vector<Handle<ObjectCard>> _cards;
};

} // namespace orbivane::converter
