/*
 * A card is drawn in layers: the bay's face, the picture fitted into its room, the title, and last
 * what the card's kind calls for. Salvage gets a converter button with its busy sign and count, a
 * keepsake gets only text, and a unit gets a details button. Positions are measured from the
 * group's origin, with y growing downwards. The functions keep no state and hand the caller's
 * callback on to the buttons, so the caller decides what a press opens.
 */
#include "GameViews/Stock/StockCardView.hpp"

#include "BusinessLayer/GameObjects/GameObject.hpp"
#include "GameUi/ObjectPicture.hpp"
#include "GameUi/RigObject.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Stock/LootStacks.hpp"

namespace orbivane::stock {
namespace {

// From the centre of the card
constexpr float nameY = -218;
// The lower edge is the floor on which pictures stand. It lies 82 above the middle of the button,
// and the top stays below the name.
constexpr Bounds pictureRoom{-128, -160, 128, 112};
constexpr Vec2 countPlace{126, -146};
constexpr Vec2 busyPlace{-92, -136};
constexpr float buttonY = 194;

constexpr float textWidth = 250;
constexpr float buttonWidth = 264;
constexpr float busySide = 80;
constexpr float imageScale = 1.5f;
/// Figures lie small in the unit window, and have a whole bay to fill here.
constexpr float rigScale = 2;

// Salvage skips the shop picture even if it has one. The picture from the description comes next,
// and the converter's is the last resort.
ObjectPicture pictureOf(const StockCard& card) {
    if (card.kind != CardKind::salvage)
        if (const auto shopPicture = card.object->saleshopViewParams())
            return *shopPicture;
    const auto described = card.object->infoViewParams().descriptionView;
    return described ? described->picture : card.object->converterViewParams();
}

// Fitting alone may leave a gap under a picture that is wider than it is tall. If its lower edge
// ends at 90, the node moves down by 112 - 90 = 22. The bounds must be read after the fit, which
// changes them.
void standOnFloor(Node& node) {
    gameui::fitInto(node, pictureRoom);
    node.y += pictureRoom.bottom - node.bounds().bottom;
}

void drawPicture(Group& group, const StockCardOptions& options) {
    const ObjectPicture picture = pictureOf(options.card);
    Node& node = gameui::createObjectPicture(group, picture);
    node.setScale(picture.rig ? rigScale * picture.rigScale : imageScale);

    // Null for a picture that is not a rig; such salvage is drawn as it is, with no death to play.
    auto* rig = dynamic_cast<gameui::RigObject*>(&node);
    const bool isWreck = rig != nullptr && options.card.kind == CardKind::salvage;
    // The rig is put at the end of its death before it is measured, so that the fit and the floor
    // suit the lying body. Measured upright, it would be sized for a pose it does not end in. Only
    // afterwards is the animation set again for cards that play the fall.
    if (isWreck) {
        rig->setAnimationByType(unitAnimations::death);
        rig->seek(rig->lengthOf(unitAnimations::death));
    }
    standOnFloor(node);
    if (isWreck && options.playsDeath)
        rig->setAnimationByType(unitAnimations::death);
}

// Containers share one title, whatever their own names are.
std::string titleOf(const GameObject& object) {
    if (object.unitType() == ResourceTypes::stock::containers)
        return LOC("stock.detail.containers");
    return object.name();
}

void addConverterButton(Group& group, const GameObject& object, const Callback& onpress) {
    // The machine test goes first, so a soldier, worker or spacesuit offers repair whether or not
    // it has a rig. Of the rest, what has no rig is opened as goods, and what has one is trashed.
    // The icon below follows the same order of tests and must change together with the caption.
    const bool canBeRepaired = isMachine(object);
    const bool holdsGoods = !object.hasRigObject();
    const char* captionKey = canBeRepaired ? "features.repair"
                             : holdsGoods  ? "stock.detail.open"
                                           : "unit.trash";
    const char* icon = canBeRepaired ? "icon-repair" : holdsGoods ? "icon-convert" : "icon-trash";
    ui::Button& button = gameui::createBigOvalButton(
        {.group = group,
         .name = "convert-" + std::string(object.unitType().name()),
         .y = buttonY,
         .width = buttonWidth,
         .caption = {.text = ui::upper(LOC(captionKey)), .size = 32, .maxWidth = 140},
         .offset = {26, -7},
         .onpress = onpress});
    ui::createImageRect({.group = button.drawContent(),
                         .image = ui::buttonImage(icon),
                         .x = -72,
                         .y = -6,
                         .height = 44,
                         .tint = pColor::black});
}

void drawSalvage(Group& group, const StockCardOptions& options) {
    const StockCard& card = options.card;
    addConverterButton(group, *card.object, options.onOpen);
    if (card.object->demounting)
        ui::createImageRect({.group = group,
                             .image = ui::interfaceImage("busy"),
                             .x = busyPlace.x,
                             .y = busyPlace.y,
                             .height = busySide,
                             .name = "busy"});
    // A single object shows no number. A stack of three reads "3 X", anchored at its right end so
    // that longer numbers grow towards the middle of the card.
    if (card.count > 1)
        ui::createText({.group = group,
                        .text = std::to_string(card.count) + " X",
                        .x = countPlace.x,
                        .y = countPlace.y,
                        .size = 48,
                        .color = pColor::white,
                        .font = pFont::panel,
                        .align = anchors::right,
                        .shadow = ui::Shadow{}});
}

void drawKeepsake(Group& group, const GameObject& object) {
    // With a capacity of 50 the text becomes "50 X " and the name; without that feature the name
    // stands alone.
    std::string text = object.name();
    if (object.hasCurrentOption(features::capacity))
        text = numberText(object.currentValue(features::capacity)) + " X " + text;
    ui::createText({.group = group,
                    .text = text,
                    .y = buttonY,
                    .width = textWidth,
                    .size = 30,
                    .color = pColor::white,
                    .font = pFont::panel,
                    .text_align = TextAlign::center,
                    .maxHeight = 80});
}

} // namespace

void drawStockCard(Group& group, const StockCardOptions& options) {
    // The object is read without a check, so a card must hold one.
    const GameObject& object = *options.card.object;
    const CardKind kind = options.card.kind;
    const bool isUnit = kind == CardKind::unit;
    const std::string name = std::string(object.unitType().name()) + "-" + object.id();

    // The face goes in first so that the rest lies over it. On a unit's card the whole face opens
    // the unit; on the other kinds it gets an empty callback, and salvage opens by its own button
    // only.
    ui::createButton(
        {.group = group,
         .name = name,
         .width = stockCardSize.x,
         .height = stockCardSize.y,
         .image_default = ui::interfaceImage(isUnit ? "ship/crew-bay" : "ship/cargo-bay"),
         .onpress = isUnit ? options.onOpen : Callback()})
        .isCardFace = true;
    drawPicture(group, options);
    ui::createText({.group = group,
                    .text = kind == CardKind::keepsake ? LOC("stock.detail.find") : titleOf(object),
                    .y = nameY,
                    .size = 28,
                    .color = pColor::wcaption,
                    .font = pFont::panel,
                    .maxWidth = textWidth});

    if (kind == CardKind::salvage)
        drawSalvage(group, options);
    else if (kind == CardKind::keepsake)
        drawKeepsake(group, object);
    else
        gameui::createBigOvalButton(
            {.group = group,
             .name = "details-" + name,
             .y = buttonY,
             .width = buttonWidth,
             .caption = {.text = ui::upper(LOC("stock.detail.details")), .size = 32},
             .onpress = options.onOpen});
}

} // namespace orbivane::stock
