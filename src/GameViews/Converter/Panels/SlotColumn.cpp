/*
 * Lists what the model offers for the slot and lets a tap put a row's item into it. The rows are
 * fetched anew from `baseReagents` on each change of slot or object, and each is drawn from its
 * copy of that list together with the model's current load and stage. A tap goes to the model
 * first; if the model does not take the row, the shop handler is called instead.
 */
#include "GameViews/Converter/Panels/SlotColumn.hpp"

#include "BusinessLayer/GameObjects/GameObject.hpp"
#include "Engine/Widgets/TableView.hpp"
#include "GameViews/Converter/Panels/Pieces.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui/ScrollSigns.hpp"

namespace orbivane::converter {
namespace {

constexpr int rowsInSight = 3;
constexpr float pictureSide = 96;
constexpr float pictureY = -26;
/// The line at a row's foot.
constexpr float footY = 54;
constexpr float missingAlpha = 0.5f;
/// The column is narrower than the object column, and long words must keep whole.
constexpr float noticeSize = 22;

std::string nameOf(const SlotRow& row) {
    return row.isComponent() ? "component-" + row.classId + "-" + row.typeId
                             : "reagent-" + row.classId;
}

void addBonus(Group& group, const SlotRow& row) {
    addIcon(group, row.icon, {-42, footY}, 44);
    addFigures({.group = group,
                .text = bonusText(row.feature.getValue(), row.calculateWithPercent),
                .x = -14,
                .y = footY,
                .size = 32,
                .color = pColor::white,
                .align = anchors::left,
                .maxWidth = 84});
}

/// Which yields the reagent raises, and which it does not.
void addTrends(Group& group, const GameObject& reagent) {
    constexpr float pitch = 50;
    const std::vector<ResourceType> options = checkOptionsForItem(reagent);
    // Centres the icons on the row: three options start at -50 * 2 / 2 = -50 and go on at 0 and
    // 50.
    float x = -pitch * float(options.size() - 1) / 2;
    for (ResourceType option : options) {
        // A value of exactly zero counts as not raised and gets the arrow down.
        const bool raises = valueForObjectWithOption(reagent, option) > 0;
        addIcon(group, infoIcon(option), {x - 6, footY - 4}, 34);
        addIcon(group, raises ? "info-arrow-up" : "info-arrow-down", {x + 12, footY + 8}, 24);
        x += pitch;
    }
}

} // namespace

SlotColumn::SlotColumn(ConverterCoreModel& model, Bounds box, ShopHandler onShop)
    : _model(model), _onShop(std::move(onShop)),
      _list(add<engine::TableView>(engine::scrollOver(box, true, "slotColumn"))),
      _emptyNotice(addColumnNotice(*this, box, "slotNotice", noticeSize)) {
    _emptyNotice.setText(LOC("converter.empty.component"));
    ui::addScrollSigns(_list);
    model.slotChanged.connect(*this, [this] { showReagentsView(); });
    // Another object may bring other rows, so the list also returns to its top; a change in the
    // slot asks for no scrolling.
    model.objectChanged.connect(*this, [this] {
        showReagentsView();
        _list.scrollTo(0, 100ms);
    });
    // The signals tell only of later changes, so the first rows are fetched here.
    showReagentsView();
}

void SlotColumn::showReagentsView() {
    const std::vector<SlotRow> rows = _model.baseReagents();
    const Load& load = _model.load();
    _emptyNotice.isVisible = rows.empty() && load.object && load.action == Action::update;
    const Vec2 size{_list.size.width, _list.size.height / rowsInSight};
    // The builder keeps its own copy of the rows, so a row built later, on scrolling, still
    // matches the count given here.
    _list.setRows({.count = int(rows.size()),
                   .pitch = size.y,
                   .build = [this, rows, size](Group& group, int index) {
                       addRow(group, rows[index], size);
                   }});
}

void SlotColumn::addRow(Group& group, const SlotRow& row, Vec2 size) {
    // A reagent that has run out still takes taps, which may lead to the shop. A component that
    // has run out does so only if the policy offers missing ones.
    const bool isOffered =
        row.count > 0 || !row.isComponent() || _model.policy().offersMissingComponents;
    // The row is copied, since the tap comes long after this call has returned.
    const Callback take = [this, row] {
        if (!_model.takeIntoSlot(row))
            callIfSet(_onShop, ShopDetail{.key = "reagents", .objects = row.classId});
    };
    auto& plate =
        group.add<Plate>(nameOf(row), engine::Size{size.x, size.y}, isOffered ? take : Callback());
    const Load& load = _model.load();
    // Only a load that is ready marks its row; while a job runs, none is lit.
    const bool isInSlot = _model.stage() == Stage::ready && load.item && row.standsFor(*load.item);
    plate.setSelectedBackground(isInSlot);
    // What the hold holds: the one in the slot leaves it only when it is used.
    const int held = row.count + (isInSlot ? 1 : 0);

    auto& face = plate.add<Group>();
    // Only the face fades, not the plate. A row whose last piece is in the slot counts 0 + 1 = 1
    // and stays opaque.
    face.alpha = held > 0 ? 1 : missingAlpha;
    const bool hasBonus = row.isComponent() && (isOffered || isInSlot);
    const bool hasTrends = row.next && load.action == Action::container;
    // Without a line at the foot the picture moves to the middle of the row.
    const float y = hasBonus || hasTrends ? pictureY : 0;
    addAvatar(face, row.fileName, {22, y}, pictureSide);
    addFigures({.group = face,
                .text = std::to_string(held) + " X",
                .x = -26,
                .y = y,
                .size = 26,
                .align = anchors::right,
                .maxWidth = size.x / 2 - 40});
    if (hasBonus)
        addBonus(face, row);
    if (hasTrends)
        addTrends(face, *row.next);
}

} // namespace orbivane::converter
