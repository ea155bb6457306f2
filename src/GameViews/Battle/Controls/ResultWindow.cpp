/*
 * Ends a battle on screen: showResultWindow plays the closing sound, fades in a veil and opens a
 * window captioned in the winner's colour. The result's item list decides the window's height and
 * content, either a line of text or a scrolling strip built by createStockView, which has addItem
 * set each item on a stand. Closing the window hands control back through the result's onComplete.
 */
#include "GameViews/Battle/Controls/ResultWindow.hpp"

#include "Engine/Widgets/ScrollView.hpp"
#include "GameUi/Fade.hpp"
#include "GameUi/ObjectPicture.hpp"
#include "GameUi/RigObject.hpp"
#include "GameUi/Window.hpp"
#include "GameViews/Battle/Board/Badges.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui/ImageRect.hpp"
#include "Utils/ui/ScrollSigns.hpp"

namespace orbivane::battle {
namespace {

constexpr float fullHeight = 470;
constexpr float emptyHeight = 280;
constexpr float windowDrop = 25;

// The strip of items. Their heights are measured from its top.
constexpr float stripHeight = 350;
constexpr float stripY = 32;
constexpr float itemPitch = 310;
// Each stand's group has its origin on this line. With 0.8 of the 280 image above it and the rest
// below, a stand spans 8 to 288 in the strip, which leaves the name at 316 clear of it.
constexpr float floorY = 232;
constexpr float nameY = 316;
constexpr engine::Size standSize{280, 280};
constexpr float standFloorShare = 0.8f;
constexpr float trophyScale = 1.5f;
constexpr Bounds avatarBox{-85, -165, 85, 5};

void addItem(Group& strip, const GameObject& item, float x) {
    auto& stand = strip.add<Group>({.x = x, .y = floorY});
    ui::createImageRect({.group = stand,
                         .image = battleImage("b-stand"),
                         .width = standSize.width,
                         .height = standSize.height,
                         .align = {0.5f, standFloorShare}});
    // A capsule's stand goes unnamed: the dialog that a freed cold store opens at once would cut
    // its name at the edge of its answers.
    const bool isCapsule = item.unitType() == ResourceTypes::stock::freezed;
    ui::createText({.group = stand,
                    .text = isCapsule ? std::string() : item.name(),
                    .y = nameY - floorY,
                    .size = 26,
                    .font = pFont::panel,
                    .maxWidth = standSize.width});

    // An item without a description view falls back to its avatar path.
    const auto look = item.infoViewParams().descriptionView;
    Node& picture = gameui::createObjectPicture(
        stand, look ? look->picture : ObjectPicture{.avatarPath = item.avatarPath()});
    if (auto* rig = dynamic_cast<gameui::RigObject*>(&picture)) {
        // Multiplies the scale the rig was created with, so that differences between rigs survive;
        // other pictures are fitted to the box.
        rig->setScale(rig->xScale * trophyScale);
        rig->setAnimationByType(unitAnimations::death);
    } else {
        gameui::fitInto(picture, avatarBox);
    }
}

void createStockView(Group& content, const ObjectList& items) {
    const float length = itemPitch * float(items.size());
    auto& strip = content.add<engine::ScrollView>({.y = stripY,
                                                   .width = visibleW(),
                                                   .height = stripHeight,
                                                   .axis = engine::Axis::horizontal,
                                                   .showsScrollBar = true});
    strip.setScrollLength(length);
    ui::addScrollSigns(strip);
    // Centres a short row and starts a long one at the left edge. With 1280 visible, three items
    // take 930, so the margin is 175 and the first centre 330; five take 1550, so the margin is 0
    // and the first centre 155.
    float x = std::max(0.0f, visibleW() - length) / 2 + itemPitch / 2;
    for (const auto& item : items) {
        addItem(strip.content(), *item, x);
        x += itemPitch;
    }
}

} // namespace

void showResultWindow(Group& group, const BattleResult& result) {
    playSound(sounds::battle::finishBattle);
    auto& veil = gameui::createFade({.group = group, .color = colors::black.withAlpha(0.65f)});
    veil.blocksTouches = true;
    veil.show(500ms);

    const bool hasItems = !result.resultItems.empty();
    auto& window = gameui::createDefaultWideWindow(
        {.group = group,
         .name = "result",
         .y = centerY + windowDrop,
         .height = hasItems ? fullHeight : emptyHeight,
         .caption = ui::Caption{.text = ui::upper(result.title),
                                .color = result.enemyWin ? pColor::red : pColor::wcaption}});
    // The callback is copied because the player may close the window after the caller's result is
    // gone.
    window.onclose = [&window, onComplete = result.onComplete] {
        window.closeWindow();
        callIfSet(onComplete);
    };
    // The same list stands for losses when the enemy has won, hence the two wordings for an empty
    // one.
    if (hasItems)
        createStockView(window.content(), result.resultItems);
    else
        ui::createText({.group = window.content(),
                        .text = LOC(result.enemyWin ? "battle.noLosses" : "battle.noTrophies"),
                        .y = stripY,
                        .width = screenW - 200,
                        .size = 32,
                        .text_align = TextAlign::center,
                        .maxHeight = 120});
    window.show({.animate = gameui::Animate::popfrom, .time = 100ms, .x = centerX, .y = centerY});
}

} // namespace orbivane::battle
