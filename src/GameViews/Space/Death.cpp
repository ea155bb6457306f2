/*
 * Plays a death in order: the scene fades to black, the death screen opens over it, and a new game
 * begins once that screen has answered.
 */
#include "GameViews/Space/Death.hpp"

#include "GameUi/Fade.hpp"
#include "GameUi/GameInterface.hpp"

namespace orbivane::space {

void playDeath(Group& scene) {
    const auto beginAnew = [&scene](const ViewAnswer& answer) {
        // An answer from a different view leaves the scene as it is and starts nothing.
        if (answer.fromView != views::died)
            return;
        scene.alpha = 0;
        gameui::showView(views::newGame);
    };
    gameui::hidePanels();
    gameui::Fade& blackout = gameui::createFade({.group = scene, .color = pColor::black});
    blackout.blocksTouches = blackout.isHitTestable = true;
    blackout.animate(
        {.time = 1s, .alpha = 1, .easing = Easing::inQuad, .onComplete = [&scene, beginAnew] {
             gameui::showView(views::died, {.nextViewCallBack = scene.whileAlive(beginAnew)});
             gameui::hidePanels();
         }});
}

} // namespace orbivane::space
