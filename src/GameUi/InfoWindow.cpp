/*
 * Lays out a hidden window around three fixed points: an avatar area and a description measured
 * from the top left corner, and optional buttons measured from the bottom right one. The
 * constructor builds the parts that stay, setDescriptionViewParams fills them and may be called
 * again, and the two create functions add buttons on demand. Parts that may be absent or be
 * removed are held by handles, which are tested before use.
 */
#include "GameUi/InfoWindow.hpp"

#include "BusinessLayer/GameObjects/GameObject.hpp"
#include "GameUi/Buttons.hpp"
#include "GameUi/ObjectPicture.hpp"
#include "GameUi/StarRow.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui/ImageRect.hpp"

namespace orbivane::gameui {
namespace {

// From the window's top left corner
constexpr Vec2 avatarPlace{110, 230};
// The text is aligned by its left edge, so y is the middle of its height: at the full 150 it
// reaches from 95 to 245.
constexpr Vec2 descriptionPlace{200, 170};
// Taken off the window's width: at 1200 the text is 970 wide and runs from 200 to 1170, which
// leaves 30 on the right.
constexpr float descriptionMargins = 230;
constexpr float descriptionRoom = 150;

// From its other corners
constexpr Vec2 closePlace{-45, 44};
constexpr Vec2 enterPlace{-105, -20};
/// Its right end stays inside the frame's corner.
constexpr Vec2 trashPlace{-180, -20};

constexpr float titleMargins = 200;
constexpr float avatarSide = 130;
/// Clear of the title bar.
constexpr float starsY = -114;
/// Below the stars and left of the description, from the origin of the avatar area.
constexpr Bounds figureRoom{-85, -98, 85, 24};

// Draws nothing unless the unit has both a current medal option and conversion data. The data
// gives the number of stars, and the current value, cut to a whole number, tells how many are
// filled.
void addMedalStars(Group& group, const GameObject& unit) {
    if (!unit.getCurrentObjectForOption(features::medal) || !unit.convertationData())
        return;
    createStarRow({.group = group,
                   .y = starsY,
                   .count = unit.convertationData()->medals.value_or(0),
                   .filled = int(unit.currentValue(features::medal))});
}

} // namespace

// The base window is complete before this body runs, so its frame, caption and content can be used
// here.
InfoWindow::InfoWindow(const InfoWindowOptions& options)
    : Window({.x = options.x,
              .y = options.y,
              .width = options.width,
              .height = options.height,
              .caption = options.caption,
              .close = options.close,
              .hide = true,
              .onclose = options.onclose},
             false),
      _buttonAlign(options.align) {
    closeBtn().moveTo(frame().pointAt(anchors::topRight) + closePlace);
    caption()->setMaxWidth(options.width - titleMargins);

    const Vec2 corner = frame().pointAt(anchors::topLeft);
    // In the frame, which the base builds first.
    _avatarGroup = &content().add<Group>(); // NOLINT(cppcoreguidelines-prefer-member-initializer)
    _avatarGroup->moveTo(corner + avatarPlace);
    if (options.unit)
        addMedalStars(*_avatarGroup, *options.unit);
    _description = &ui::createText({.group = content(),
                                    .text = options.description,
                                    .width = options.width - descriptionMargins,
                                    .color = pColor::wcaption,
                                    .align = anchors::left,
                                    .maxHeight = descriptionRoom});
    _description->moveTo(corner + descriptionPlace);
}

void InfoWindow::setDescriptionViewParams(const DescriptionViewParams& params) {
    // The text is replaced on each call, even by an empty one, but a colour stays until another is
    // given.
    _description->setText(params.description);
    if (params.descriptionColor)
        _description->setTextColor(*params.descriptionColor);

    if (params.picture.rig && !_rigObject) {
        _rigObject = createObjectPicture(*_avatarGroup, params.picture);
        // Measured from the window's corner, the room spans 25 to 195 across and 132 to 254 down,
        // so the figure ends 5 short of the description. It then goes to the back, behind the
        // stars.
        fitInto(*_rigObject, figureRoom);
        _rigObject->toBack();
    }
    if (!params.picture.avatarPath.empty()) {
        // The old picture must go first, or it would stay in the group beside the new one.
        if (_avatar)
            _avatar->remove();
        _avatar = ui::createImageRect({.group = _avatarGroup,
                                       .image = params.picture.avatarPath,
                                       .y = -avatarSide / 2,
                                       .width = avatarSide,
                                       .height = avatarSide,
                                       .showsAThing = true});
        _avatar->toBack();
    }
}

void InfoWindow::createEnterButton(std::string_view key, const Callback& onpress) {
    if (key.empty())
        return;
    const Vec2 place = frame().pointAt(anchors::bottomRight) + enterPlace;
    BigOvalButtonOptions options{.group = this,
                                 .name = "enter",
                                 .x = place.x,
                                 .y = place.y,
                                 .align = _buttonAlign,
                                 .caption = {.text = LOC(key)},
                                 .onpress = onpress};
    // The plain button is the lasting one. The same options then make an orange copy exactly over
    // it, with the same name and action, so a press does the same while the copy is there.
    createBigOvalButton(options);

    options.isOrange = true;
    ui::Button& flash = createBigOvalButton(options);
    flash.alpha = 0;
    // Both delays count from now: the copy fades in from 600 to 800 ms, holds until 1000 and is
    // gone at 1200, when it removes itself.
    flash.animate({.time = 200ms, .delay = 600ms, .alpha = 1});
    flash.animate(
        {.time = 200ms, .delay = 1000ms, .alpha = 0, .onComplete = [&flash] { flash.remove(); }});
}

// The caption is narrowed to 170 of the button's 300 and shifted right by 24, which makes room for
// the icon at -86.
void InfoWindow::createTrashButton(std::string_view key, const Callback& onpress) {
    if (key.empty())
        return;
    const Vec2 place = frame().pointAt(anchors::bottomRight) + trashPlace;
    ui::Button& button = createBigOvalButton(
        {.group = this,
         .name = "trash",
         .x = place.x,
         .y = place.y,
         .width = 300,
         .align = _buttonAlign,
         .caption = {.text = LOC(key), .width = 170, .size = 24, .maxHeight = 58},
         .offset = {24, -6},
         .onpress = onpress});
    ui::createImageRect({.group = button.drawContent(),
                         .image = ui::buttonImage("icon-trash"),
                         .x = -86,
                         .y = -5,
                         .height = 46,
                         .tint = pColor::black});
    // Only the latest button is remembered, so hideTrashButton acts on that one alone, and does
    // nothing if none was made.
    _trashButton = button;
}

void InfoWindow::hideTrashButton(bool hidden) {
    if (_trashButton)
        _trashButton->isVisible = !hidden;
}

InfoWindow& createInfoViewWindow(const InfoWindowOptions& options) {
    return options.group->add<InfoWindow>(options);
}

} // namespace orbivane::gameui
