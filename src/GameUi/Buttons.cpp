/*
 * Builds the game's buttons from pictures, captions and icons. Each creator turns its options into
 * those of `ui::Button`, with a normal and a pressed picture and a face that tells where the key
 * lies inside its picture. Faces are measured on the pictures as drawn and scaled to the size
 * asked for. The long button is put together from three slices, so that it can take different
 * widths, and has a class of its own, because its caption can be refitted later. Coordinates run
 * from the button's middle, with y growing downwards.
 */
#include "GameUi/Buttons.hpp"

#include "Utils/ui/ImageRect.hpp"

#include <algorithm>

namespace orbivane::gameui {
namespace {

// The long button is drawn for this height; the shares are of whatever height it is given.
constexpr float drawnHeight = 104;
// At the drawn height of 104 this gives a caption size of 40.56.
constexpr float captionShare = 0.39f;
constexpr float plateEndMargin = 15;
// Negative, so upwards. Unlike the share above it is not scaled with the key's height.
constexpr float captionLift = -3.12f;
// Its key as drawn at that height: the face's distance from the picture's edges and its bottom,
// the radius of its corners, and the line between the icon and the plate.
constexpr float barFaceInset = 3;
// Measured from the picture's top, which leaves 12 of the 104 units below the face.
constexpr float barFaceBottom = 92;
constexpr float barCornerRadius = 32;
// Measured from the left end but scaled by height, because the left slice is a square of the key's
// height and does not stretch with the width.
constexpr float barDividerX = 92;

constexpr float ovalIconSide = 96;
constexpr float roundIconShare = 0.75f;

/// A key's face as the picture draws it, around the picture's middle at the drawn size.
struct DrawnFace {
    // In the order left, top, right, bottom. The faces below reach further up than down, since
    // their keys sit above the picture's middle.
    Bounds key;
    float cornerRadius;
    engine::Size picture;

    /// As the picture is shown at `size`.
    ui::Face shownAt(engine::Size size) const {
        // The axes scale apart, so a stretched picture gets elliptical corners: `bigOvalFace` at
        // 480 by 96 has corners of 68 by 34 and a left edge at -218.
        const Vec2 scale{size.width / picture.width, size.height / picture.height};
        const Vec2 corners{cornerRadius * scale.x, cornerRadius * scale.y};
        return {.box = {key.left * scale.x, key.top * scale.y, key.right * scale.x,
                        key.bottom * scale.y},
                .leftCorners = corners,
                .rightCorners = corners};
    }
};

constexpr DrawnFace roundFace{{-34, -36, 34, 32}, 34, {96, 96}};
constexpr DrawnFace ovalFace{{-46, -37, 46, 32}, 34, {114, 96}};
constexpr DrawnFace sidePanelOvalFace{{-46, -37, 46, 32}, 34, {148, 125}};
constexpr DrawnFace bigOvalFace{{-109, -39, 109, 30}, 34, {240, 96}};

/// Where a caption on the long key's plate begins, from the key's left end.
float captionStart(float height) {
    // Only the divider scales; the margin is added as it is. A height of 52 gives 46 plus the
    // margin.
    return barDividerX * height / drawnHeight + ui::captionMargin;
}

/// The plate of the long key right of its icon, or the whole key when it has none.
ui::Face longFace(engine::Size size, bool hasIcon) {
    // Height alone sets the scale, as the ends keep their proportions at any width. At 400 by 104
    // with an icon the box runs from -108 to 197 across and from -49 to 40 down. Its left corners
    // are then square, because the divider is a straight line.
    const float scale = size.height / drawnHeight;
    const Vec2 corners{barCornerRadius * scale, barCornerRadius * scale};
    return {.box = {-size.width / 2 + (hasIcon ? barDividerX : barFaceInset) * scale,
                    -size.height / 2 + barFaceInset * scale, size.width / 2 - barFaceInset * scale,
                    -size.height / 2 + barFaceBottom * scale},
            .leftCorners = hasIcon ? Vec2{} : corners,
            .rightCorners = corners};
}

// Buttons with neither a name nor an icon all end up as "button", so give a name where one must be
// found.
std::string nameOf(const std::string& name, const std::string& icon) {
    if (!name.empty())
        return name;
    return icon.empty() ? "button" : icon;
}

/// Fills in what most captions on an ivory button share.
ui::Caption inButtonStyle(ui::Caption caption, float size, Color color) {
    // Capitals are forced, while size, colour and font are defaults that the caller's own values
    // override.
    caption.text = ui::upper(caption.text);
    caption.size = caption.size.value_or(size);
    caption.color = caption.color.value_or(color);
    caption.font = caption.font.value_or(pFont::button);
    return caption;
}

// The offset is added unscaled, in the same units as the position, whatever the icon's side.
Image& addIcon(ui::Button& button, const IconParams& params, Vec2 position, float side) {
    return ui::createImageRect({.group = button.drawContent(),
                                .image = ui::buttonImage(params.icon),
                                .x = position.x + params.offset.x,
                                .y = position.y + params.offset.y,
                                .width = side,
                                .height = side,
                                .tint = params.tint});
}

// The state is captured by value because the creator runs after this function has returned. ""
// gives "btn-big-left" and "-p" gives "btn-big-left-p".
ui::PictureCreator threeSlices(std::string state) {
    return [state](Group& group, float width, float height) {
        float left = -width / 2;
        const auto addSlice = [&](const char* part, float sliceWidth) {
            ui::createImageRect({.group = group,
                                 .image = ui::buttonImage("btn-big-" + (part + state)),
                                 .x = left,
                                 .width = sliceWidth,
                                 .height = height,
                                 .align = anchors::left});
            left += sliceWidth;
        };
        // The ends take 1.5 heights and the centre fills the rest: 400 by 104 gives 104, 244 and
        // 52. The width must be at least 1.5 times the height for the slices to fit it; below that
        // the centre is held at zero.
        addSlice("left", height);
        addSlice("center", std::max(0.0f, width - 1.5f * height));
        addSlice("right", 0.5f * height);
    };
}

ui::ButtonOptions longButton(const DefaultButtonOptions& options) {
    ui::Caption caption =
        inButtonStyle(options.caption, captionShare * options.height, pColor::black);
    // The default offset marks where the caption begins, so it needs the left anchor. A caller
    // that sets another alignment should set the offset to suit.
    caption.align = caption.align.value_or(anchors::left);
    return {.name = nameOf(options.name, options.iconParams.icon),
            .x = options.x,
            .y = options.y,
            .width = options.width,
            .height = options.height,
            .align = options.align,
            .createDefaultImage = threeSlices(""),
            .createOverImage = threeSlices("-p"),
            .caption = caption,
            .offset = {options.offset.x.value_or(-options.width / 2 + captionStart(options.height)),
                       options.offset.y.value_or(captionLift)},
            .face = longFace({options.width, options.height}, !options.iconParams.icon.empty()),
            .over_pos = options.over_pos.value_or(Vec2{0, options.height / 25}),
            .enabled = options.enabled,
            .disabled_alpha = 0.444f,
            .sound = options.sound,
            .onpress = options.onpress};
    // The analyser loses track of the std::function that threeSlices builds.
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

ui::Button& addOval(const OvalButtonOptions& options, const DrawnFace& face,
                    const std::string& shape, const std::string& colour) {
    // The button takes the picture's own size, so the face is scaled by 1 and the caption and icon
    // sizes can be plain numbers.
    const engine::Size size = face.picture;
    auto& button =
        ui::createButton({.group = options.group,
                          .name = nameOf(options.name, options.icon),
                          .x = options.x,
                          .y = options.y,
                          .width = size.width,
                          .height = size.height,
                          .align = options.align,
                          .image_default = ui::buttonImage(shape + colour),
                          .image_over = ui::buttonImage(shape + "-p" + colour),
                          .caption = inButtonStyle(options.caption, 30, pColor::darkbrown),
                          .offset = {0, -5},
                          .face = face.shownAt(size),
                          .over_pos = {0, 4},
                          .sound = options.sound,
                          .onpress = options.onpress});
    if (!options.icon.empty())
        addIcon(button, {.icon = options.icon, .tint = pColor::black}, {}, ovalIconSide);
    return button;
}

} // namespace

// The first caption face is kept as the full plate, to which `endCaptionAt` returns. It can be
// read here because the base is built first, and `longButton` gives it a face in every case. The
// icon is centred on the square left slice: at 400 by 104 it stands at x = -148 with a side of 71.
DefaultButton::DefaultButton(const DefaultButtonOptions& options)
    : Button(longButton(options)), _plateFace(*captionFace()) {
    if (!options.iconParams.icon.empty())
        _icon = &addIcon(*this, options.iconParams, {(options.height - options.width) / 2, -1},
                         options.height / drawnHeight * 76 - 5);
}

// Repeats the capitals of `inButtonStyle`, which sees only the caption given at creation.
void DefaultButton::setText(const std::string& text) {
    Button::setText(ui::upper(text));
}

// Depends on `_icon`: with one, the left end moves past the icon's cap; without one, both ends get
// the same margin.
Bounds DefaultButton::plate() const {
    Bounds box = face();
    box.left += _icon ? captionStart(box.height()) : plateEndMargin;
    box.right -= plateEndMargin;
    return box;
}

void DefaultButton::endCaptionAt(float right) {
    // Starts from the full plate each time, so calls do not add up, and a later call with a larger
    // `right` widens the caption's room again. Where `right` plus the margin reaches the plate's
    // end, the whole plate is used with its round corners; otherwise the cut is straight and the
    // right corners become square.
    ui::Face face = _plateFace;
    if (right + ui::captionMargin < face.box.right) {
        face.box.right = right + ui::captionMargin;
        face.rightCorners = {};
    }
    setCaptionFace(face);
}

DefaultButton& createDefaultButton(const DefaultButtonOptions& options) {
    return options.group->add<DefaultButton>(options);
}

ui::Button& createOvalButton(const OvalButtonOptions& options) {
    return addOval(options, ovalFace, "btn-oval-m", "");
}

ui::Button& createSidePanelOvalButton(const OvalButtonOptions& options) {
    // The icon's name alone picks the colour. The suffix goes after "-p", so the pressed picture
    // is "btn-oval-sidepanel-p-orange".
    return addOval(options, sidePanelOvalFace, "btn-oval-sidepanel",
                   options.icon == "icon-shop" ? "-orange" : "");
}

// Can be resized, unlike the other ovals, so its face is scaled to the options' width and height.
ui::Button& createBigOvalButton(const BigOvalButtonOptions& options) {
    const std::string colour = options.isOrange ? "-orange" : "";
    return ui::createButton({.group = options.group,
                             .name = options.name,
                             .x = options.x,
                             .y = options.y,
                             .width = options.width,
                             .height = options.height,
                             .align = options.align,
                             .image_default = ui::buttonImage("btn-oval-big" + colour),
                             .image_over = ui::buttonImage("btn-oval-big-p" + colour),
                             .caption = inButtonStyle(options.caption, 40, pColor::black),
                             .offset = options.offset,
                             .face = bigOvalFace.shownAt({options.width, options.height}),
                             .over_pos = {0, 6},
                             .onpress = options.onpress});
}

ui::Button& createRoundButton(const RoundButtonOptions& options) {
    // Serves both as the caption's default size and as the icon's side: 72 for the usual 96.
    const float inner = roundIconShare * options.size;
    auto& button =
        ui::createButton({.group = options.group,
                          .name = nameOf(options.name, options.iconParams.icon),
                          .x = options.x,
                          .y = options.y,
                          .width = options.size,
                          .height = options.size,
                          .image_default = ui::buttonImage("btn-round-m"),
                          .image_over = ui::buttonImage("btn-round-m-p"),
                          .caption = inButtonStyle(options.caption, inner, pColor::darkbrown),
                          .offset = {0, -3},
                          .face = roundFace.shownAt({options.size, options.size}),
                          .over_pos = {0, 3},
                          .sound = options.sound,
                          .onpress = options.onpress});
    if (!options.iconParams.icon.empty())
        addIcon(button, options.iconParams, {}, inner);
    return button;
}

// The name "close" comes from the icon through `nameOf`, so changing the picture would rename the
// button as well.
ui::Button& createCloseButton(Group& group, Vec2 position, Callback onpress) {
    return createRoundButton({.group = group,
                              .x = position.x,
                              .y = position.y,
                              .iconParams = {.icon = "close"},
                              .sound = sounds::interface::closeTap,
                              .onpress = std::move(onpress)});
}

// May be called on every update: the ring is made the first time the button is chosen, and after
// that only shown or hidden.
void markChosen(ui::Button& button, bool isChosen, std::optional<float> cornerRadius) {
    constexpr float ringWidth = 5;
    constexpr float ringGap = 4;
    Node* ring = nullptr;
    // The name is the only link to the ring, so no other child of the button's content may be
    // called "chosen".
    for (Node* child : button.drawContent().children())
        if (child->name == "chosen")
            ring = child;
    // Face and radius are read only when the ring is made; a later call with another
    // `cornerRadius` does not reshape it. A given radius grows by the gap to follow the key's
    // corner: 34 becomes 38. The clear fill leaves the key visible inside the stroke.
    if (!ring && isChosen) {
        const Bounds face = button.face().grown(ringGap);
        const float corner =
            cornerRadius.value_or(std::min(face.width(), face.height()) / 2) + ringGap;
        ring = &button.drawContent().add<Rectangle>({.x = face.center().x,
                                                     .y = face.center().y,
                                                     .width = face.width(),
                                                     .height = face.height(),
                                                     .cornerRadius = corner,
                                                     .color = colors::clear,
                                                     .stroke = {ringWidth, pColor::green},
                                                     .name = "chosen"});
    }
    if (ring)
        ring->isVisible = isChosen;
}

} // namespace orbivane::gameui
