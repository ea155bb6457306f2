/*
 * Draws the middle of the converter for the model's present stage: an invitation, a load to be set
 * up, a running job or a finished one. `showObject` clears the panel and builds it anew when the
 * object changes, while `updateOptions` refills only the offer layer and adjusts the machine and
 * the power bar when slot or power change. The buttons only call the model, and its signals bring
 * the panel up to date. The offer layer must exist before `updateOptions` can draw, so
 * `showObject` creates it last and then calls that method itself.
 */
#include "GameViews/Converter/Panels/WorkPanel.hpp"

#include "GameUi/gameui.hpp"
#include "GameViews/Converter/Panels/BoxRow.hpp"
#include "GameViews/Converter/Panels/FinishPanel.hpp"
#include "GameViews/Converter/Panels/Pieces.hpp"

#include <algorithm>

namespace orbivane::converter {
namespace {

/// The bar's frame stays this much inside the width that it is given.
constexpr float barOverhang = 32;
constexpr float barDepth = 52;
constexpr engine::Size buttonSize{500, 96};
/// From the panel's lower edge.
constexpr float buttonRise = 52;
constexpr float hintRise = 123;
constexpr Color hintBacking = Color::hex(0x0c0b1e);
/// Below the furnace door, where the convert button will stand, in two lines at most.
constexpr float invitationRise = 40;
constexpr float invitationMargin = 24;
constexpr float invitationHeight = 60;

struct ButtonLook {
    const char* captionKey;
    const char* icon;
};

// An update needs an object in the load, because the caption depends on whether it is a hero.
ButtonLook convertButtonFor(const Load& load) {
    switch (load.action) {
    case Action::unfreeze:
        return {"converter.unfreeze", "icon-convert"};
    case Action::update:
        return isHero(*load.object) ? ButtonLook{"converter.implant", "icon-repair"}
                                    : ButtonLook{"converter.update", "icon-update"};
    case Action::demount:
    case Action::owndemount:
        return {"converter.demount", "icon-convert"};
    case Action::repair:
        return {"converter.repair", "icon-repair"};
    // Takes in every action not listed above, among them the container's.
    default:
        return {"converter.start", "icon-convert"};
    }
}

// Red unless told otherwise: the hints that warn leave the colour out, and those that invite or
// confirm pass green.
struct Hint {
    std::string text;
    Color color = pColor::red;
};

/// "No room for all of it: Metals, Food. What does not fit is lost."
std::string noRoomText(const std::vector<ResourceType>& crowded) {
    std::string names;
    for (const ResourceType type : crowded)
        names += (names.empty() ? "" : ", ") + type.title();
    return LOC("converter.container.noRoom", names);
}

// True for an empty column as well, so `hintFor` deals with that case before it asks.
bool holdsNone(const std::vector<SlotRow>& column) {
    return std::ranges::none_of(column, [](const SlotRow& row) { return row.count > 0; });
}

/// `column`: what the slot's column offers; `crowded`: the yields that may find no room.
std::optional<Hint> hintFor(const Load& load, const Offer& offer,
                            const std::vector<SlotRow>& column,
                            const std::vector<ResourceType>& crowded) {
    // An empty slot beside an empty screen would leave the player guessing; an empty column says
    // why itself.
    if (load.action == Action::update && !load.item) {
        if (column.empty())
            return {};
        // The Captain's column shows every kind of implant, also those that none is left of.
        if (isHero(*load.object) && holdsNone(column))
            return Hint{LOC("converter.implant.none")};
        // Reached when there is something to choose from, or when the unit is no hero and its rows
        // are all at zero.
        return Hint{
            LOC(isHero(*load.object) ? "converter.implant.choose" : "converter.update.choose"),
            pColor::green};
    }
    // A demount gets a hint either way, green with an item in the slot and red without.
    if (load.action == Action::demount)
        return load.item ? Hint{LOC("converter.demount.yes"), pColor::green}
                         : Hint{LOC("converter.demount.no")};
    if (load.action == Action::unfreeze && !load.item)
        return Hint{LOC("converter.unfreeze.no")};
    // A chance of exactly 100 gives no hint; 99 does.
    if (load.action == Action::repair && offer.chanceValue < 100)
        return Hint{LOC("converter.repair.no")};
    // The rules let a job run into full stores; the player is only told what it would waste.
    if (load.action == Action::container && !crowded.empty())
        return Hint{noRoomText(crowded)};
    return {};
}

} // namespace

// The group sits at the middle of the box and `_area` is the same box around the group's own
// origin. A box 600 high gives a top of -300 and a bottom of 300, and all heights in this panel
// are reckoned from those two.
WorkPanel::WorkPanel(ConverterCoreModel& model, Bounds box)
    : Group({.x = box.center().x, .y = box.center().y, .name = "workPanel"}), _model(model),
      _area(Bounds::centered({box.width(), box.height()})) {
    model.objectChanged.connect(*this, [this] { showObject(); });
    model.slotChanged.connect(*this, [this] { updateOptions(); });
    model.powerChanged.connect(*this, [this] { updateOptions(); });
    // Progress may be reported while no window stands to show it.
    model.converterModelShowProgress.connect(*this, [this](EventProgress progress) {
        if (_progressWindow)
            _progressWindow->update(progress);
    });
    model.converterDamageCallBack.connect(*this, gameui::showConverterDamageInfoWindow);
    showObject();
}

// The text is stored at any stage but drawn at once only when the converter is empty; otherwise it
// waits until `showObject` next finds that stage. Setting the same text again costs no rebuild.
void WorkPanel::setInvitation(std::string text) {
    if (text == _invitation)
        return;
    _invitation = std::move(text);
    if (_model.stage() == Stage::empty)
        showObject();
}

void WorkPanel::showObject() {
    // Everything is built anew below, so what belonged to the former stage has to go first.
    clear();
    const Stage stage = _model.stage();
    if (stage == Stage::empty)
        return addInvitation();
    // A finished job must still be in the model here. The check that follows then ends the method,
    // so neither machine nor offer is drawn with the finish panel.
    if (stage == Stage::finished)
        addFinishPanel(*this, _area, *_model.job(), [this] { _model.collect(); });
    if (stage != Stage::ready && stage != Stage::running)
        return;

    _machine = add<Group>();
    addMachine(*_machine, BoxRow(_area), _model.load());
    // A running job gets the progress window and a ready load the power bar, never both. The offer
    // layer comes after them and so lies on top.
    stage == Stage::running ? addProgressWindow() : addPowerBar();
    _offerLayer = add<Group>();
    updateOptions();
}

void WorkPanel::addInvitation() {
    if (_invitation.empty())
        return;
    // The text wraps in a box 48 narrower than the panel, but the tag behind it is only as wide as
    // the words, since a label picks the overload that measures them.
    addBacking(addFigures({.group = this,
                           .text = _invitation,
                           .y = _area.bottom - invitationRise,
                           .width = _area.width() - 2 * invitationMargin,
                           .size = 24,
                           .color = pColor::green,
                           .text_align = TextAlign::center,
                           .maxHeight = invitationHeight,
                           .name = "invitation"}),
               hintBacking);
}

void WorkPanel::updateOptions() {
    // Slot and power may change at a stage for which no offer layer was built.
    if (!_offerLayer)
        return;
    _offerLayer->clear();
    const Load& load = _model.load();
    const auto prompt = _model.repairPrompt();
    // The power bar is a child of the machine, so a repair prompt hides both at once.
    _machine->isVisible = !prompt;
    if (_powerBar)
        _powerBar->isVisible = !load.hasNanoClean();
    // The prompt comes before everything else: while it stands, neither the slot nor an offer is
    // drawn.
    if (prompt)
        return addRepairPrompt(*prompt);

    const BoxRow row(_area);
    addSlotContent(*_offerLayer, row.slot, _model);
    if (load.hasNanoClean())
        return addNanoCleanView();

    // Reckoned once and handed on, so that the result, the bar, the hint and the price all come
    // from the same offer.
    const Offer offer = _model.calculateConvertation();
    addResultBox(*_offerLayer, row.result, load, offer);
    // Without a power bar there is nothing to set up, so a running job shows its slot and result
    // but no hint and no convert button.
    if (!_powerBar)
        return;
    // The bar's length follows the offer's power and the figure the load's. With no time for an
    // animation it jumps to its place.
    _powerBar->updateProgress(
        {.p = offer.power, .valuetext = roundHalfUp(load.power), .animatedTime = 0ms});
    addHint(offer);
    addConvertButton(offer);
}

// The bar has three captions: minerals for a repair, food for a unit that trains on it, and damage
// for the rest. Only a repair shows the value as text.
void WorkPanel::addPowerBar() {
    const Load& load = _model.load();
    const bool isRepair = load.action == Action::repair;
    const bool takesFood = load.action == Action::update && trainsOnFood(*load.object);
    const std::string caption = isRepair
                                    ? ui::upper(features::minerals.title() + ":")
                                    : LOC(takesFood ? "converter.foodneed" : "converter.damage");
    // The food stake shows its percentage as the power does, so that each step of it reads.
    _powerBar = gameui::createProgressPanel({.group = _machine,
                                             .name = "power",
                                             .y = _area.top + barDepth,
                                             .width = _area.width() + barOverhang,
                                             .caption = ui::Caption{.text = caption},
                                             .showLeftSide = true,
                                             .showRightSide = true,
                                             .showValueText = isRepair,
                                             .plusMinusPressed = [this](bool isPlus) {
                                                 // Only the model is told; the bar itself moves when
                                                 // `powerChanged` leads to `updateOptions`.
                                                 _model.incPowerValue(isPlus ? _model.powerStep()
                                                                             : -_model.powerStep());
                                             }});
}

void WorkPanel::addProgressWindow() {
    // The button's place is given relative to the bar, so the bar's own y is taken off again. In
    // an area 600 high the bar is at -248 and the button at 300 - 52 + 248 = 496 from it, which is
    // 248 in the panel, the same height as in `addButton`.
    const float barY = _area.top + barDepth;
    _progressWindow = gameui::createJobProgress(
        {.group = this,
         .y = barY,
         .width = _area.width() + barOverhang,
         .totalTime = double(_model.job()->times().value_or(EventTimes()).progressTime),
         .buttonPosition = {0, _area.bottom - buttonRise - barY},
         .buttonWidth = buttonSize.width,
         .onSpeedUp = [this] { _model.doForceUpdateForOption(); }});
}

// The button goes onto the offer layer, so the next `updateOptions` removes it and a new one takes
// up the changed price and state.
void WorkPanel::addButton(const char* control, const char* captionKey, const char* icon,
                          Resources price, Callback onPress, bool isEnabled) {
    gameui::createPriceButton({.group = _offerLayer,
                               .name = control,
                               .y = _area.bottom - buttonRise,
                               .w = buttonSize.width,
                               .h = buttonSize.height,
                               .caption = {.text = LOC(captionKey)},
                               .iconParams = {.icon = icon, .tint = pColor::black},
                               .priceData = std::move(price),
                               .enabled = isEnabled,
                               .onPress = std::move(onPress)});
}

// The offer must hold at least one price, as the first is read without a check.
void WorkPanel::addConvertButton(const Offer& offer) {
    const ButtonLook look = convertButtonFor(_model.load());
    // The rest of a repair's price stands in the slot.
    addButton(
        "convert", look.captionKey, look.icon, {offer.prices.front()}, [this] { _model.convert(); },
        _model.canConvert());
}

void WorkPanel::addHint(const Offer& offer) {
    const auto hint =
        hintFor(_model.load(), offer, _model.baseReagents(), _model.yieldsWithoutRoom(offer));
    // The policy can switch off all hints, whatever their colour.
    if (!hint || !_model.policy().showsHints)
        return;
    addBacking(addFigures({.group = _offerLayer,
                           .text = hint->text,
                           .y = _area.bottom - hintRise,
                           .size = 23,
                           .color = hint->color,
                           .maxWidth = _area.width() - 50}),
               hintBacking);
}

// Takes the place of the result, the hint and the convert button; `updateOptions` has hidden the
// power bar and drawn the slot already.
void WorkPanel::addNanoCleanView() {
    const BoxRow row(_area);
    // The chamber is narrower than the screen that it replaces, and must still meet the valve.
    addChamber(*_offerLayer, {-row.object.x + 2 * row.slot.x, row.result.y}, _model.load(), 0);
    // The empty price means that this button names no cost.
    addButton("nanoClean", "converter.nanoclean", "icon-convert", {},
              [this] { _model.doNanoClean(); });
}

// Drawn wholly on the offer layer, because the machine is hidden meanwhile. Once the model has no
// prompt left, the next `updateOptions` clears this view and shows the machine again.
void WorkPanel::addRepairPrompt(const RepairPrompt& prompt) {
    ui::createText({.group = _offerLayer,
                    .text = LOC("converter.needrepair"),
                    .y = _area.top + barDepth + 6,
                    .width = _area.width() - 90,
                    .size = 28,
                    .color = pColor::green,
                    .text_align = TextAlign::center,
                    .maxHeight = 80,
                    .shadow = ui::Shadow{}});
    addArt(*_offerLayer, "pedestal", {0, 10});
    addObject(*_offerLayer, *_model.load().object, boxAround({0, 4}, {300, 250}));
    // The caption depends on what is to be restored: life has its own, and any other option reads
    // as a repair. The prompt is copied into the handler, since the caller's is gone by the time
    // of the tap.
    addButton("repairFirst", prompt.option == features::life ? "weapon-med" : "features.repair",
              "icon-repair", prompt.price, [this, prompt] { _model.payRepairPrompt(prompt); });
}

} // namespace orbivane::converter
