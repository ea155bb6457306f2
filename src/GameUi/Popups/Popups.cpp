#include "GameUi/Popups/Popups.hpp"

#include "GameModel/Globals.hpp"
#include "GameUi/GameInterface.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "GameUi/Panels/ResourcePanel.hpp"
#include "GameUi/Popups/CornerPlaces.hpp"
#include "GameUi/Prices.hpp"
#include "GameUi/Window.hpp"
#include "Utils/ui/ImageRect.hpp"

#include <algorithm>

namespace orbivane::gameui {
namespace {

namespace toast {
constexpr float height = 80;
constexpr float margins = 54;
constexpr float gap = 20;
constexpr float narrowestPrice = 65;
constexpr float widestText = 1000;
constexpr Millis fadeTime = 100ms;
/// The form of an answer to a tap that finds no room for its one long line, as in a window that
/// fills the screen: its words wrap in a smaller face, so that it fits the strip above the window
/// between the counters and the close button.
namespace compact {
constexpr float textSize = 20;
constexpr float textWidth = 320;
/// Above and below its lines, inside its frame.
constexpr float margins = 18;
} // namespace compact
} // namespace toast

namespace list {
constexpr float width = 260;
constexpr float rowHeight = 40;
constexpr float margins = 45;
constexpr float widestText = 190;
} // namespace list

/// The banner stands in the gap of the top edge, between the resource panel and the close or back
/// button in the top right corner, so that it hides neither.
namespace banner {
constexpr engine::Size size{390, 100};
/// From the right edge of the screen to the banner's, clear of the close and back buttons.
constexpr float rightInset = corner::buttonsWidth;
/// Its top edge at the top of the screen, so that its frame shows whole.
constexpr float shownY = size.height / 2;
constexpr float hiddenY = -200;
constexpr float iconSide = 64;
/// Its lines, beside the icon, are squeezed to the room rather than broken inside a name; three
/// lines (a deed's heading, its name and its count) fit its height.
constexpr float textSize = 21;
/// The room inside its frame; a taller text, as three lines of Hangul can be, shrinks to it.
constexpr float textHeight = size.height - 34;
constexpr float textWidth = 260;
constexpr float textShift = iconSide / 2;
} // namespace banner

namespace notice {
constexpr float width = 450;
constexpr float textWidth = 360;
/// Where a window leaves it no room clear of every frame, it narrows to the strip above the window
/// between the counters and the close button.
constexpr float compactWidth = 380;
constexpr float compactTextWidth = 310;
constexpr float centreInset = 245;
constexpr Millis displayTime = 5000ms;
} // namespace notice

constexpr const char* noticeName = "damageNotice";

Popups& popups() {
    return GameInterface::current().popups();
}

float rightEdge() {
    return screenW - originX();
}

Bounds boxAround(Vec2 centre, engine::Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
            centre.y + size.height / 2};
}

Window& addWindow(Group& group, const std::string& name, Vec2 centre, engine::Size size) {
    return createDefaultWindow({.group = group,
                                .name = name,
                                .x = centre.x,
                                .y = centre.y,
                                .width = size.width,
                                .height = size.height,
                                .close = false,
                                .ignoreTouch = true});
}

/// Grows out of its place, stays there, and shrinks back into it: on its way from the screen's
/// centre, or into the top right corner, it would pass over what the screen shows, as the planets
/// of the map and their names.
void popUpFor(Window& window, Millis time, const Bounds& home, const std::optional<Bounds>& place,
              bool isUrgent) {
    window.show({.animate = Animate::popfrom, .x = window.x, .y = window.y});
    Timer stay = window.after(time, [&window] {
        corner::leave(popups(), window);
        window.hide(
            {.animate = Animate::popfrom, .x = window.x, .y = window.y, .onComplete = [&window] {
                 window.closeWindow();
             }});
    });
    corner::claimPlace(popups(), window, home, place, std::move(stay), isUrgent);
}

ui::Label& addText(Group& group, const std::string& text, float maxWidth) {
    return ui::createText({.group = group,
                           .text = text,
                           .size = 28,
                           .font = pFont::panel,
                           .align = anchors::left,
                           .maxWidth = maxWidth});
}

/// Lines that wrap within the compact toast's width.
ui::Label& addWrappedText(Group& group, const std::string& text) {
    return ui::createText({.group = group,
                           .text = text,
                           .width = toast::compact::textWidth,
                           .size = toast::compact::textSize,
                           .font = pFont::panel,
                           .align = anchors::left,
                           .text_align = TextAlign::center});
}

PriceObject& addPrices(Group& group, const Resources& prices) {
    return createPriceObject({.group = group,
                              .prices = prices,
                              .priceViewOptions = {.priceViewParamsView = PriceView::infoView,
                                                   .priceTextColor = pColor::main}});
}

bool hasIcon(const Resource& resource) {
    const auto look = resource.type().infoView();
    return look && !look->icon.empty();
}

std::string inWords(const Resource& resource) {
    return signedAmount(resource.value()) + " " + resource.title();
}

/// Lays the toast's items out from the origin to the right, and answers their whole width. A
/// compact one wraps its title.
float fillRow(Group& row, const Toast& entry, bool isCompact = false) {
    float left = 0;
    const auto append = [&](Node& item, float narrowest) {
        const float width = std::max(item.width(), narrowest);
        item.x += left + width / 2 - item.bounds().center().x;
        left += width + toast::gap;
    };
    if (!entry.title.empty())
        append(isCompact ? addWrappedText(row, entry.title)
                         : addText(row, entry.title, toast::widestText),
               0);
    for (const Resource& resource : entry.resources) {
        if (resource.value().plainNumber() == 0)
            break;
        if (hasIcon(resource))
            append(addPrices(row, {resource}), toast::narrowestPrice);
        else
            append(addText(row, inWords(resource), toast::widestText), 0);
    }
    return left - toast::gap;
}

/// The toast's items in a row, and the size of the toast that holds them.
struct ToastRow {
    std::unique_ptr<Group> row = std::make_unique<Group>();
    engine::Size size;
};

ToastRow layOut(const Toast& entry, bool isCompact) {
    ToastRow laid;
    const float width = fillRow(*laid.row, entry, isCompact);
    const float tall = isCompact ? laid.row->bounds().height() + 2 * toast::compact::margins : 0;
    laid.size = {width + toast::margins, std::max(toast::height, tall)};
    return laid;
}

/// An answer to a tap takes its compact form where its long line finds no place clear of every
/// frame and the compact one does.
bool isCompactWhereTheLineFindsNoRoom(const Toast& entry, const ToastRow& line) {
    if (!entry.answersATap || entry.title.empty() ||
        corner::placeClearOfAllFor(popups(), boxAround(entry.xy, line.size)))
        return false;
    const ToastRow compact = layOut(entry, true);
    return compact.size.width < line.size.width &&
           corner::placeClearOfAllFor(popups(), boxAround(entry.xy, compact.size)).has_value();
}

bool showToast(const Toast& entry) {
    Group* group = entry.group ? entry.group->get() : &popups();
    if (!group)
        return false;
    // One that drifts away, or stands in a layer of its own, keeps to the place that it was given.
    const bool isStacked = group == &popups() && !entry.showFlyAnimation;
    ToastRow laid = layOut(entry, false);
    if (laid.row->childCount() == 0)
        return false;
    if (isStacked && isCompactWhereTheLineFindsNoRoom(entry, laid))
        laid = layOut(entry, true);
    auto& row = laid.row;
    const engine::Size size = laid.size;
    const float width = size.width - toast::margins;
    const Bounds home = boxAround(entry.xy, size);
    const std::optional<Bounds> place =
        isStacked ? corner::placeFor(popups(), home, entry.answersATap) : home;
    Window& window = addWindow(*group, "toast", place.value_or(home).center(), size);
    window.content().adopt(std::move(row)).x = -width / 2;
    window.show({.animate = Animate::fade, .time = toast::fadeTime});
    if (entry.showFlyAnimation)
        window.animate({.time = 2000ms,
                        .delay = 1000ms,
                        .x = window.x - 100,
                        .y = window.y - 100,
                        .scale = 0.7f});
    Timer stay = window.after(Popups::displayTime, [&window] {
        corner::leave(popups(), window);
        window.hide({.animate = Animate::fade, .time = toast::fadeTime, .onComplete = [&window] {
                         window.closeWindow();
                     }});
    });
    if (isStacked)
        corner::claimPlace(popups(), window, home, place, std::move(stay), entry.answersATap);
    return true;
}

void announce(PopupQueue& queue, const Toast& entry) {
    if (entry.showImmediately || entry.answersATap)
        showToast(entry);
    else
        queue.push([entry] { return showToast(entry); });
}

/// Sorts the main resources among the places that they hold; any other keeps its own.
Resources inListOrder(Resources resources) {
    Resources sorted;
    for (const ResourceType type : displayOrder)
        std::ranges::copy_if(resources, std::back_inserter(sorted),
                             [type](const Resource& resource) { return resource.type() == type; });
    auto next = sorted.begin();
    for (Resource& resource : resources)
        if (std::ranges::count(displayOrder, resource.type()) > 0)
            resource = *next++;
    return resources;
}

/// An answer to a tap whose column finds no place clear of every frame, as a parcel's gains in the
/// shop, is told in one row where that finds one, as the strip above the window beside the
/// counters.
bool isToldInARow(const ResultInfo& entry, const Bounds& home) {
    if (!entry.answersATap || !entry.overflow.empty() || corner::placeClearOfAllFor(popups(), home))
        return false;
    const Toast row{.title = entry.title, .resources = inListOrder(entry.resources)};
    const ToastRow laid = layOut(row, false);
    return corner::placeClearOfAllFor(popups(), boxAround(row.xy, laid.size)).has_value();
}

bool showList(const ResultInfo& entry) {
    const bool overflows = !entry.overflow.empty();
    const auto rows = float(entry.resources.size() + (entry.title.empty() ? 0 : 1) +
                            (overflows ? entry.overflow.size() + 1 : 0));
    if (rows == 0)
        return false;
    const engine::Size size{list::width, list::rowHeight * rows + list::margins};
    const float top = originY() + corner::buttonsBottom + corner::gap;
    const Bounds home{rightEdge() - size.width, top, rightEdge(), top + size.height};
    if (isToldInARow(entry, home))
        return showToast(
            {.title = entry.title, .resources = inListOrder(entry.resources), .answersATap = true});
    const std::optional<Bounds> box = corner::placeFor(popups(), home, entry.answersATap);
    Window& window = addWindow(popups(), "resourceList", box.value_or(home).center(), size);

    Vec2 place{-list::widestText / 2, -list::rowHeight * (rows - 1) / 2};
    const auto append = [&](Node& row, float indent) {
        row.moveTo({place.x + indent, place.y});
        place.y += list::rowHeight;
    };
    // What was left out is no loss, so it goes without a sign: "No room for: 32 energy".
    const auto appendAmounts = [&](const Resources& amounts, bool signs) {
        for (const Resource& resource : inListOrder(amounts)) {
            // Amounts end at the same place, so that their icons stand in one column.
            constexpr float iconsEnd = 120;
            if (hasIcon(resource)) {
                PriceObject& row = addPrices(window.content(), {resource});
                if (!signs)
                    row.updatePrices({resource});
                append(row, iconsEnd);
            } else {
                const std::string amount =
                    signs ? signedAmount(resource.value()) : numberText(resource.getValue());
                append(addText(window.content(), amount + " " + resource.title(), list::widestText),
                       0);
            }
        }
    };
    if (!entry.title.empty())
        append(addText(window.content(), entry.title, list::widestText), 0);
    appendAmounts(entry.resources, true);
    if (overflows) {
        append(addText(window.content(), entry.overflowTitle, list::widestText), 0);
        appendAmounts(entry.overflow, false);
    }
    popUpFor(window, Popups::displayTime, home, box, entry.answersATap);
    return true;
}

/// Whether a banner whose centre is at `y` stands at the top edge, with nothing between it and the
/// edge that it would pass over as it slides.
bool isAtTheTop(float y) {
    return y - banner::size.height / 2 <= originY() + corner::gap;
}

/// Slides down into its place from above the screen, stays, stepping aside for what comes to be
/// read under it, and slides back up. Where it has to stand lower, it fades in and out where it
/// stands instead, since on its way it would pass over the texts and controls above its place.
void slideIn(Window& window, const Bounds& place) {
    const float hiddenY = originY() + banner::hiddenY;
    const bool slides = isAtTheTop(place.center().y);
    window.moveTo({place.center().x, slides ? hiddenY : place.center().y});
    window.alpha = 0;
    const auto leave = [&window, hiddenY] {
        corner::leave(popups(), window);
        const bool slidesOut = isAtTheTop(window.y);
        window.animate({.time = Popups::bannerSlideTime,
                        .y = slidesOut ? hiddenY : window.y,
                        .alpha = slidesOut ? 1.f : 0.f,
                        .easing = Easing::inOutQuad,
                        .onComplete = [&window] { window.closeWindow(); }});
    };
    if (!slides) {
        // It fades in where the screen had room a moment ago, as between two turns of a battle,
        // and steps aside at once for what comes to be read there, as the next unit's weapons.
        playSound(sounds::interface::achievement);
        corner::settle(popups(), window,
                       window.after(Popups::bannerSlideTime + Popups::displayTime, leave));
        window.animate({.time = Popups::bannerSlideTime, .alpha = 1, .easing = Easing::inOutQuad});
        return;
    }
    window.animate({.time = Popups::bannerSlideTime,
                    .y = place.center().y,
                    .alpha = 1,
                    .easing = Easing::inOutQuad,
                    .onComplete = [&window, leave] {
                        playSound(sounds::interface::achievement);
                        corner::settle(popups(), window, window.after(Popups::displayTime, leave));
                    }});
}

bool showBanner(const Achievement& entry) {
    // A window's close button keeps to the window, not to the edge of a wide display.
    const float centreX =
        std::min(rightEdge(), screenW) - banner::rightInset - banner::size.width / 2;
    const Bounds home = boxAround({centreX, originY() + banner::shownY}, banner::size);
    Window& window =
        addWindow(popups(), "achievement", {centreX, originY() + banner::hiddenY}, banner::size);
    auto& text = ui::createText({.group = window.content(),
                                 .text = entry.text + entry.value,
                                 .x = banner::textShift,
                                 .size = banner::textSize,
                                 .font = pFont::button,
                                 .text_align = TextAlign::center,
                                 .maxWidth = banner::textWidth});
    if (const float tall = text.bounds().height(); tall > banner::textHeight)
        text.setScale(text.xScale * banner::textHeight / tall);
    if (const std::string icon = ui::buttonImage("c-" + entry.icon); ui::imageExists(icon))
        ui::createImageRect({.group = window.content(),
                             .image = icon,
                             .x = text.bounds().left,
                             .width = banner::iconSide,
                             .height = banner::iconSide,
                             .align = anchors::right});
    corner::claimFixedPlace(popups(), window, home,
                            [&window](const Bounds& place) { slideIn(window, place); });
    return true;
}

void addParagraph(Group& column, const std::string& text, float width) {
    ui::createText({.group = column,
                    .text = text,
                    .y = column.height(),
                    .width = width,
                    .size = 21,
                    .align = anchors::top});
}

/// A notice's lines, wrapped within the width that it is given.
using NoticeColumn = std::function<std::unique_ptr<Group>(float textWidth)>;

/// The right edge of the frame of the window on top, or of the screen while none is open.
float rightEdgeOfTopWindow() {
    float edge = rightEdge();
    if (Screen* top = topScreen())
        top->walk([&edge](const Node& node) {
            if (const auto* window = dynamic_cast<const Window*>(&node);
                window && window->isShown())
                edge = std::min(edge, window->toStage({window->frame().right, 0}).x);
        });
    return edge;
}

/// A notice stands below the corner's close button, with its right side near `right`. A narrow one
/// tries its compact form first.
void showNotice(const NoticeColumn& lines, float top, float right = rightEdge(),
                bool isNarrow = false) {
    constexpr float margins = 56;
    // A notice tells what has just happened, so that it replaces the one before.
    for (Node* shown : popups().children())
        if (auto* earlier = dynamic_cast<Window*>(shown); earlier && earlier->name == noticeName) {
            corner::givePlaceUp(popups(), *earlier);
            earlier->closeWindow();
        }
    const float centreX = right - notice::centreInset;
    const float from = originY() + corner::buttonsBottom + corner::gap + top;
    const auto homeOf = [&](const engine::Size& size) {
        return Bounds{centreX - size.width / 2, from, centreX + size.width / 2, from + size.height};
    };
    // It tells at once what has just happened, as the answer to what the player did: in the first
    // of its forms that finds a place clear of every frame, or else in its wide one wherever the
    // place is least in the way.
    const auto form = [&](float width, float textWidth) {
        std::unique_ptr<Group> column = lines(textWidth);
        const engine::Size size{width, column->height() + margins};
        return std::pair{std::move(column), size};
    };
    auto [column, size] = form(notice::width, notice::textWidth);
    std::optional<Bounds> place;
    if (auto [narrower, compact] = form(notice::compactWidth, notice::compactTextWidth);
        (isNarrow || !(place = corner::placeClearOfAllFor(popups(), homeOf(size)))) &&
        (place = corner::placeClearOfAllFor(popups(), homeOf(compact)))) {
        column = std::move(narrower);
        size = compact;
    }
    const Bounds home = homeOf(size);
    if (!place)
        place = corner::placeFor(popups(), home, true);
    Window& window = addWindow(popups(), noticeName, place.value_or(home).center(), size);
    window.content().adopt(std::move(column)).y = (margins - size.height) / 2;
    popUpFor(window, notice::displayTime, home, place, true);
}

} // namespace

void showBattleResult(const Toast& toast) {
    announce(popups().toasts, toast);
}

void showBattleViewResult(const Toast& toast) {
    announce(popups().battleToasts, toast);
}

void showResourceResult(const ResultInfo& list) {
    if (list.answersATap)
        showList(list);
    else
        popups().resourceLists.push([list] { return showList(list); });
}

void showAchievement(const std::vector<Achievement>& banners) {
    if (GLOBALS().videoMode)
        return;
    for (const Achievement& entry : banners)
        popups().banners.push([entry] { return showBanner(entry); });
}

void showDamageInfoWindow(const DamageReport& notice) {
    if (GLOBALS().videoMode)
        return;
    showNotice(
        [&notice](float width) {
            auto column = std::make_unique<Group>();
            addParagraph(*column, notice.t1, width);
            addParagraph(*column, notice.t2, width);
            const float foot = column->height();
            PriceObject& prices = addPrices(*column, notice.prices);
            prices.moveTo({prices.width() / 2, foot + prices.height() / 2});
            return column;
        },
        0);
}

void showConverterDamageInfoWindow(const std::string& t1) {
    if (GLOBALS().videoMode)
        return;
    // It speaks of the job on the bench, and stays within the bench's window. It comes once the
    // bench has turned to the job that the player started, whose bar and countdown it keeps off;
    // narrow, since the bench goes on changing under it and leaves little room clear of its panels.
    popups().after(0ms, [t1] {
        showNotice(
            [&t1](float width) {
                auto column = std::make_unique<Group>();
                addParagraph(*column, t1, width);
                return column;
            },
            10, rightEdgeOfTopWindow(), true);
    });
}

} // namespace orbivane::gameui
