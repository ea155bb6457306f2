/*
 * Ties the view names of the story to the scene classes that show them, so that a request naming
 * views::startComics, such as the menu's, leads to StartComicsView; a new story scene needs its
 * own entry here.
 */
#include "GameViews/Screens.hpp"

#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameViews/Story/ComicsView.hpp"
#include "GameViews/Story/Developer/VideoTempView.hpp"
#include "GameViews/Story/DialogView.hpp"
#include "GameViews/Story/MenuView.hpp"
#include "GameViews/Story/NewGameView.hpp"

namespace orbivane {

void registerStoryScreens(gameui::ScreenRegistry& screens) {
    screens.add<story::DialogView>(views::dialog);
    screens.add<story::ComicsView>(views::comics);
    screens.add<story::StartComicsView>(views::startComics);
    screens.add<story::FinishComicsView>(views::finishComics);
    screens.add<story::MenuView>(views::menu);
    screens.add<story::NewGameView>(views::newGame);
    screens.add<story::VideoTempView>(views::videoTemp);
}

} // namespace orbivane
