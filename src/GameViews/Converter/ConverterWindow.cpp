/*
 * Runs what both converter windows share: the columns, the object they were opened with, the
 * music, the shop and the closing. A derived create() calls openWindow first, then addColumns,
 * which needs the content group made there, and then showObjects, which needs the columns. An
 * entry object waits for the end of the fade and is put in once by putEntryIn. A locked model
 * blocks both closing and the way to the shop.
 */
#include "GameViews/Converter/ConverterWindow.hpp"

#include "GameViews/Converter/Panels/Pieces.hpp"
#include "GameViews/Converter/Panels/SlotColumn.hpp"
#include "GameViews/Converter/Panels/WorkPanel.hpp"

namespace orbivane::converter {
namespace {

constexpr float frameMargin = 32;
constexpr float objectColumnWidth = 220;
constexpr float slotColumnWidth = 184;
constexpr float workPanelMargin = 8;

/// A column's rack and the bench's plate are framed: an announcement stands wholly inside one or
/// wholly outside it.
void addBackground(Group& group, std::string_view art, const Bounds& box) {
    addArt(group, art, box.center(), engine::Size{box.width(), box.height()}).isFramed = true;
}

} // namespace

Bounds ConverterWindow::openWindow(gameui::WindowOptions options) {
    dim();
    options.hide = true;
    gameui::Window& window = createWindow(options);
    _content = window.content();
    // putEntryIn uses the columns, which do not exist yet at this point, so it has to wait until
    // create() has added them.
    window.show({.animate = gameui::Animate::fade, .onComplete = [this] { putEntryIn(); }});
    return window.frame().grown(-frameMargin);
}

void ConverterWindow::addColumns(Bounds room, ObjectColumn::TapHandler onCard) {
    // Cuts a column off the left of the room and moves the room's edge past it and the gap. The
    // order of the calls is thus the order on screen, and the bay starts 220 + 8 + 184 + 8 = 420
    // from the left.
    const auto takeColumn = [&](float width) {
        const Bounds box{room.left, room.top, room.left + width, room.bottom};
        room.left = box.right + columnGap;
        addBackground(content(), "rack", box);
        return box.grown(-3);
    };
    _objectColumn =
        content().add<ObjectColumn>(model(), takeColumn(objectColumnWidth), std::move(onCard));
    _slotColumnBox = takeColumn(slotColumnWidth);
    content().add<SlotColumn>(model(), _slotColumnBox,
                              [this](ShopDetail page) { customShopTransition(std::move(page)); });
    addBackground(content(), "bay", room);
    _workPanel = content().add<WorkPanel>(model(), room.grown(-workPanelMargin));

    // Refilling may send the list back to its top, as the tabbed window does, so the scroll to the
    // selected card comes second.
    model().holdChanged.connect(*this, [this] {
        showObjects();
        _objectColumn->scrollToSelected();
    });
}

void ConverterWindow::setInvitation(std::string text) {
    // Stored even while an entry object is due, because putEntryIn hands it to the panel later.
    _invitation = std::move(text);
    if (!_isEntryDue)
        _workPanel->setInvitation(_invitation);
}

void ConverterWindow::putEntryIn() {
    // The flag is cleared before the work starts: a second call then does nothing, and the texts
    // set by onEntryObject reach the panel.
    if (!std::exchange(_isEntryDue, false))
        return;
    _workPanel->setInvitation(_invitation);
    model().setContainer(params().object);
    onEntryObject();
    // onEntryObject may have listed another tab, so the card is looked for after it.
    _objectColumn->scrollToSelected();
    for (const SlotRow& row : model().baseReagents()) {
        // Rows that are not components, or of which none is held, are passed over. Without a match
        // the slot is left as it is.
        if (row.isComponent() && row.count > 0 &&
            row.feature.name() == params().componentOptionName) {
            model().takeIntoSlot(row);
            break;
        }
    }
}

void ConverterWindow::oncreate() {
    playMusic(sounds::music::converterMusic);
}

void ConverterWindow::ondestroy() {
    playMusic(sounds::music::gameMusic_1);
}

void ConverterWindow::onClosePressed() {
    // The older window answers under this same key.
    if (!model().isLocked())
        dismiss(ViewAnswer{.fromView = views::converter, .needUpdate = model().didUsedConverter()});
}

void ConverterWindow::onAnswer(const ViewAnswer& answer) {
    if (answer.didBought)
        model().updateComponentsBase();
    else
        reactToDialog(answer);
}

void ConverterWindow::onResourcePanel(const std::string& resourceName) {
    customShopTransition({.key = "resources", .objects = resourceName});
}

void ConverterWindow::customShopTransition(ShopDetail page) {
    if (!model().isLocked())
        gameModelShowView(shopRequest(std::move(page)));
}

} // namespace orbivane::converter
