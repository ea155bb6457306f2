/*
 * Builds the converter's window with tabs and refills its object column when the tab changes. A
 * tap on a tab stores the selection, empties the converter and lists anew, while a tap on a card
 * goes to the model's selectCard. If the window was opened with an object, the base class puts it
 * in and then calls onEntryObject, which turns to the tab that lists it. One table gives the tabs
 * their order, looks and texts.
 */
#include "GameViews/Converter/ConverterView.hpp"

#include "GameViews/Converter/Panels/Pieces.hpp"
#include "Utils/Locales.hpp"

#include <algorithm>

namespace orbivane::converter {
namespace {

constexpr float extraWidth = 9;
/// With the gap that follows it.
constexpr float tabColumnWidth = 150;

struct Tab {
    Selection selection;
    ActionKey::Look look;
    /// Why its column may be empty.
    const char* emptyKey;
    /// What to do while the column has cards and nothing is in the converter.
    const char* chooseKey;
};

const Tab tabs[] = {
    {Selection::t_repair,
     {"action-repair", "features.repair", "info-repair"},
     "converter.empty.repair",
     "converter.choose.repair"},
    {Selection::t_demount,
     {"action-demount", "converter.demount", "info-owndemount"},
     "converter.empty.demount",
     "converter.choose.demount"},
    {Selection::t_container,
     {"action-container", "main.containers", "info-container"},
     "converter.empty.container",
     "converter.choose.container"},
    {Selection::t_unfreeze,
     {"action-unfreeze", "converter.unfreeze", "info-unfreeze"},
     "converter.empty.unfreeze",
     "converter.choose.unfreeze"},
};

/// The upgrades have no tab, and list the hero at least.
const Tab upgrades{Selection::t_update, {}, nullptr, "converter.choose.update"};

// A selection without a tab gets the entry of the upgrades, so the answer is a valid reference for
// t_null too.
const Tab& tabFor(Selection selection) {
    const auto* tab = std::ranges::find(tabs, selection, &Tab::selection);
    return tab == std::end(tabs) ? upgrades : *tab;
}

std::string textOf(const char* key) {
    return key ? LOC(key) : std::string();
}

} // namespace

void ConverterView::create() {
    gameui::WindowOptions window = standardWindow();
    window.width += extraWidth;
    if (params().isUpdateView) {
        window.width -= tabColumnWidth;
        window.x += tabColumnWidth / 2;
    }
    Bounds room = openWindow(window);
    if (!params().isUpdateView) {
        // The keys end one gap short of their column: 150 - 8 leaves them 142, and the other
        // columns start at the full 150.
        addTabs({room.left, room.top, room.left + tabColumnWidth - columnGap, room.bottom});
        room.left += tabColumnWidth;
    }
    addColumns(room, [this](auto object) { _model.selectCard(std::move(object)); });
    showObjects();
}

void ConverterView::addTabs(const Bounds& box) {
    const float height = box.height() / std::size(tabs);
    Bounds place{box.left, box.top, box.right, box.top + height};
    for (const Tab& tab : tabs) {
        // The handler may keep a reference to the tab, because the table lives as long as the
        // program.
        _tabs[tab.selection] =
            &content().add<ActionKey>(tab.look, place, [this, &tab] { onTab(tab.selection); });
        place.top += height;
        place.bottom += height;
    }
}

void ConverterView::onTab(Selection selection) {
    if (_model.isLocked())
        return;
    // A tap on the tab that is already open does the same as on another: the object goes out and
    // the list returns to its top.
    _selection = selection;
    _model.setContainer(nullptr);
    showObjects();
}

void ConverterView::showObjects() {
    for (const auto& [selection, tab] : _tabs)
        tab->setSelectedBackground(selection == _selection);
    const Tab& tab = tabFor(_selection);
    // The model's objects() also notes which tab is open, and a broken robot's action depends on
    // that, so listObjects alone would not do here.
    stock::LootStacks cards = _model.objects(_selection);
    // The stacks are moved away by the next call, so whether there are cards must be settled
    // first.
    setInvitation(cards.empty() ? std::string() : textOf(tab.chooseKey));
    objectColumn().addScrollItems(std::move(cards), textOf(tab.emptyKey));
    objectColumn().scrollToTop();
}

void ConverterView::onEntryObject() {
    const Action action = _model.load().action;
    // An upgrade keeps the selection as it is, since t_update has no tab to turn to.
    if (action == Action::none || action == Action::update)
        return;
    _selection = selectionFor(action);
    showObjects();
}

} // namespace orbivane::converter
