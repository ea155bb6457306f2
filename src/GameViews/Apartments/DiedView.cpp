/*
 * Records the death in the game model, then draws a picture, a resume button and three centred
 * lines of text straight into the view, with no window around them. The model supplies the
 * lifetime for the second line.
 */
#include "GameViews/Apartments/DiedView.hpp"

#include "GameUi/gameui.hpp"

namespace orbivane::apartments {
namespace {

constexpr float backgroundHeight = 1024;
// Measured back from the right and bottom edges, so the button keeps its distance from that corner
// if the screen size changes.
constexpr Vec2 buttonPlace{screenW - 290, screenH - 295};
// A centred line of this width leaves 60 free on either side.
constexpr float lineWidth = screenW - 120;
constexpr Color amber = rgba(242, 178, 88);

} // namespace

void DiedView::create() {
    dim();
    // Building this screen changes the game: with a hero present, a second call of create would
    // count a second death.
    _model.recordDeath();

    ui::createImageRect({.group = this,
                         .image = "GameResources/interface/battle/died_battle@2x.jpg",
                         .x = centerX,
                         .y = centerY,
                         .width = screenW,
                         .height = backgroundHeight});
    gameui::createBigOvalButton({.group = this,
                                 .name = "resume",
                                 .x = buttonPlace.x,
                                 .y = buttonPlace.y,
                                 .caption = {.text = ui::upper(LOC("main.capdied.resume"))},
                                 .onpress = [this] { gameModelShowView({}); }});
    // The title keeps clear of the achievement banner, which a first death always raises.
    addLine(LOC("main.capdied.title"), 135, 70, amber);
    // Without a hero the lifetime is an empty string, and the description stands alone.
    addLine(LOC("main.capdied.description") + _model.getLifeTime(), 220, 40, pColor::white);
    addLine(LOC("main.capdied.description_2"), 290, 32, amber);
}

// The height limit follows the text size, so a size of 40 allows 52, which is room for one line
// and not for two.
void DiedView::addLine(const std::string& text, float top, float size, Color color) {
    ui::createText({.group = this,
                    .text = text,
                    .x = centerX,
                    .y = top,
                    .width = lineWidth,
                    .size = size,
                    .color = color,
                    .font = pFont::dialog,
                    .text_align = TextAlign::center,
                    .maxHeight = 1.3f * size,
                    .shadow = ui::Shadow{}});
}

} // namespace orbivane::apartments
