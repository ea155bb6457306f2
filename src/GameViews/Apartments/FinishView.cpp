/*
 * Builds the closing screen inside one group that fades in over a second, and logs that the game
 * was completed. Two sky layers drift together behind a title and a button. The drift is a chain
 * of two animations, each started when the other completes. The button opens the community page
 * and then dismisses the view.
 */
#include "GameViews/Apartments/FinishView.hpp"

#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameUi/Links.hpp"
#include "GameUi/gameui.hpp"

namespace orbivane::apartments {
namespace {

constexpr float skyWidth = 1600.8f;
constexpr float skyHeight = 1228.8f;
constexpr int widestDrift = 5;

/// Out and back, for as long as the sky exists.
void drift(Group& sky) {
    // Drawn separately for x and y and again on each trip, so the direction keeps changing.
    const auto draw = [] { return float(engine::random().between(-widestDrift, widestDrift)); };
    // The callbacks hold a plain reference to the sky and don't keep it alive, so they rely on its
    // animations ending with it.
    const auto comeBack = [&sky] {
        // Coming back to 0, 0 before the next trip keeps the offsets from adding up. One round
        // takes 4 seconds: 1.5 out and 2.5 back.
        sky.animate(
            {.time = 2500ms, .x = 0, .y = 0, .easing = Easing::inOutQuad, .onComplete = [&sky] {
                 drift(sky);
             }});
    };
    sky.animate({.time = 1500ms,
                 .x = draw(),
                 .y = draw(),
                 .easing = Easing::inOutQuad,
                 .onComplete = comeBack});
}

void addSkyLayer(Group& sky, const std::string& name, Blend blend) {
    ui::createImageRect({.group = sky,
                         .image = "GameResources/interface/galaxy/" + name + "@2x.jpg",
                         .x = centerX,
                         .y = centerY,
                         .width = skyWidth,
                         .height = skyHeight,
                         .blend = blend});
}

} // namespace

void FinishView::create() {
    auto& content = add<Group>();
    content.alpha = 0;
    content.animate({.time = 1s, .alpha = 1, .easing = Easing::inQuad});
    GameModel::instance().analytics.logParams(eventTypes::completeGame);

    auto& sky = content.add<Group>({.name = "sky"});
    addSkyLayer(sky, "nebula", {});
    // Added after the nebula, since its light is blended onto the layer beneath.
    addSkyLayer(sky, "galaxy-bg", Blend::add);
    drift(sky);

    // The title and the button belong to the content and not to the sky, so they fade in with it
    // but don't drift.
    ui::createText({.group = content,
                    .text = LOC("main.capfinish.title"),
                    .x = centerX,
                    .y = centerY - 100,
                    .width = screenW - 120,
                    .size = 40,
                    .color = pColor::white,
                    .font = pFont::dialog,
                    .text_align = TextAlign::center,
                    .shadow = ui::Shadow{}});
    ui::createButton({.group = content,
                      .name = "community",
                      .x = centerX,
                      .y = centerY + 200,
                      .width = 600,
                      .height = 209.5f,
                      .image_default = ui::interfaceImage("finishview_community"),
                      .over_scale = {0.97f, 0.97f},
                      .onpress = [this] { openCommunityPage(); }});
}

void FinishView::openCommunityPage() {
    gameui::openLink(addresses::socialPage());
    dismiss(ViewAnswer{});
}

} // namespace orbivane::apartments
