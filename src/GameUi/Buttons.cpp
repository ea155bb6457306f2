#include "GameUi/Buttons.hpp"

#include "Utils/ui/ImageRect.hpp"

#include <algorithm>

namespace orbivane::gameui {
namespace {

// The long button is drawn for this height; the shares are of whatever height it is given.
constexpr float drawnHeight = 104;
constexpr float captionShare = 0.39f;
constexpr float plateStartShare = 0.95f;
constexpr float plateEndMargin = 15;
constexpr float captionLift = -3.12f;

constexpr float ovalIconSide = 96;
constexpr float roundIconShare = 0.75f;

std::string nameOf(const std::string& name, const std::string& icon) {
    if (!name.empty())
        return name;
    return icon.empty() ? "button" : icon;
}

/// Fills in what most captions on an ivory button share.
ui::Caption inButtonStyle(ui::Caption caption, float size, Color color, float room) {
    caption.text = ui::upper(caption.text);
    caption.size = caption.size.value_or(size);
    caption.color = caption.color.value_or(color);
    caption.font = caption.font.value_or(pFont::button);
    if (caption.maxWidth <= 0)
        caption.maxWidth = room;
    return caption;
}

Image& addIcon(ui::Button& button, const IconParams& params, Vec2 position, float side) {
    return ui::createImageRect({.group = button.drawContent(),
                                .image = ui::buttonImage(params.icon),
                                .x = position.x + params.offset.x,
                                .y = position.y + params.offset.y,
                                .width = side,
                                .height = side,
                                .tint = params.tint});
}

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
        addSlice("left", height);
        addSlice("center", std::max(0.0f, width - 1.5f * height));
        addSlice("right", 0.5f * height);
    };
}

ui::ButtonOptions longButton(const DefaultButtonOptions& options) {
    ui::Caption caption =
        inButtonStyle(options.caption, captionShare * options.height, pColor::black, 0);
    caption.align = caption.align.value_or(anchors::left);
    return {
        .name = nameOf(options.name, options.iconParams.icon),
        .x = options.x,
        .y = options.y,
        .width = options.width,
        .height = options.height,
        .align = options.align,
        .createDefaultImage = threeSlices(""),
        .createOverImage = threeSlices("-p"),
        .caption = caption,
        .offset = {options.offset.x.value_or(-options.width / 2 + plateStartShare * options.height),
                   options.offset.y.value_or(captionLift)},
        .over_pos = options.over_pos.value_or(Vec2{0, options.height / 25}),
        .enabled = options.enabled,
        .disabled_alpha = 0.444f,
        .sound = options.sound,
        .onpress = options.onpress};
    // The analyser loses track of the std::function that threeSlices builds.
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

ui::Button& addOval(const OvalButtonOptions& options, engine::Size size, const std::string& shape,
                    const std::string& colour) {
    constexpr float captionRoomShare = 0.62f;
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
                          .caption = inButtonStyle(options.caption, 30, pColor::darkbrown,
                                                   captionRoomShare * size.width),
                          .offset = {0, -5},
                          .over_pos = {0, 4},
                          .sound = options.sound,
                          .onpress = options.onpress});
    if (!options.icon.empty())
        addIcon(button, {.icon = options.icon, .tint = pColor::black}, {}, ovalIconSide);
    return button;
}

} // namespace

DefaultButton::DefaultButton(const DefaultButtonOptions& options)
    : Button(longButton(options)), _captionAnchor(options.caption.align.value_or(anchors::left).x) {
    if (!options.iconParams.icon.empty())
        _icon = &addIcon(*this, options.iconParams, {(options.height - options.width) / 2, -1},
                         options.height / drawnHeight * 76 - 5);
    if (options.caption.maxWidth <= 0)
        fitCaption(plate().right);
}

void DefaultButton::setText(const std::string& text) {
    Button::setText(ui::upper(text));
}

Bounds DefaultButton::plate() const {
    Bounds box = face();
    box.left += _icon ? plateStartShare * box.height() : plateEndMargin;
    box.right -= plateEndMargin;
    return box;
}

void DefaultButton::fitCaption(float right) {
    const float at = caption().x;
    float room = face().width();
    if (_captionAnchor < 1)
        room = std::min(room, (right - at) / (1 - _captionAnchor));
    if (_captionAnchor > 0)
        room = std::min(room, (at - plate().left) / _captionAnchor);
    caption().setMaxWidth(std::max(room, 0.0f));
}

DefaultButton& createDefaultButton(const DefaultButtonOptions& options) {
    return options.group->add<DefaultButton>(options);
}

ui::Button& createOvalButton(const OvalButtonOptions& options) {
    return addOval(options, {114, 96}, "btn-oval-m", "");
}

ui::Button& createSidePanelOvalButton(const OvalButtonOptions& options) {
    return addOval(options, {148, 125}, "btn-oval-sidepanel",
                   options.icon == "icon-shop" ? "-orange" : "");
}

ui::Button& createBigOvalButton(const BigOvalButtonOptions& options) {
    const std::string colour = options.isOrange ? "-orange" : "";
    const float room = options.width - 0.7f * options.height;
    return ui::createButton({.group = options.group,
                             .name = options.name,
                             .x = options.x,
                             .y = options.y,
                             .width = options.width,
                             .height = options.height,
                             .align = options.align,
                             .image_default = ui::buttonImage("btn-oval-big" + colour),
                             .image_over = ui::buttonImage("btn-oval-big-p" + colour),
                             .caption = inButtonStyle(options.caption, 40, pColor::black, room),
                             .offset = options.offset,
                             .over_pos = {0, 6},
                             .onpress = options.onpress});
}

ui::Button& createRoundButton(const RoundButtonOptions& options) {
    const float inner = roundIconShare * options.size;
    auto& button = ui::createButton(
        {.group = options.group,
         .name = nameOf(options.name, options.iconParams.icon),
         .x = options.x,
         .y = options.y,
         .width = options.size,
         .height = options.size,
         .image_default = ui::buttonImage("btn-round-m"),
         .image_over = ui::buttonImage("btn-round-m-p"),
         .caption = inButtonStyle(options.caption, inner, pColor::darkbrown, inner),
         .offset = {0, -3},
         .over_pos = {0, 3},
         .sound = options.sound,
         .onpress = options.onpress});
    if (!options.iconParams.icon.empty())
        addIcon(button, options.iconParams, {}, inner);
    return button;
}

ui::Button& createCloseButton(Group& group, Vec2 position, Callback onpress) {
    return createRoundButton({.group = group,
                              .x = position.x,
                              .y = position.y,
                              .iconParams = {.icon = "close"},
                              .sound = sounds::interface::closeTap,
                              .onpress = std::move(onpress)});
}

void markChosen(ui::Button& button, bool isChosen, std::optional<float> cornerRadius) {
    constexpr float ringWidth = 5;
    constexpr float ringGap = 4;
    Node* ring = nullptr;
    for (Node* child : button.drawContent().children())
        if (child->name == "chosen")
            ring = child;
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
