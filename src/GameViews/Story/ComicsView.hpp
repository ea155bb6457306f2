/// The three comics: the one that opens the game, the one before the first battle, and the last.
#pragma once

#include "GameUi/Navigation/Scene.hpp"
#include "GameViews/Story/CaptionBand.hpp"
#include "Utils/audio.hpp"

namespace orbivane::story {

/// How one comic differs from the others.
struct ComicStyle {
    float pictureHeight = 1027.45f;
    float bandHeight = 130;
    Track music = sounds::music::gameMusic_1;
    /// How the first picture, and then the band and the close button, come into view.
    engine::Tween pictureEntrance = {.time = 300ms, .alpha = 1, .easing = Easing::outQuad};
    Millis bandDelay = {};
    /// Where the close button leads; without a name there is none.
    ViewName closeLeadsTo = {};
    ViewName backKeyLeadsTo = views::menu;
};

class ComicScene : public gameui::Scene {
public:
    bool sceneManualOnPressClose() override;

protected:
    ComicScene(gameui::Opening opening, Comic comic, ComicStyle style);

private:
    void create() override;
    void didShow() override;
    void addCloseButton();
    void showPage(const ComicPage& page);
    void placePicture(const std::string& path);

    ComicStyle _style;
    ComicsViewModel& _model;
    Group* _page = nullptr;
    CaptionBand* _band = nullptr;
    bool _hasShownAPage = false;
};

class ComicsView : public ComicScene {
public:
    explicit ComicsView(gameui::Opening opening);
};

class StartComicsView : public ComicScene {
public:
    explicit StartComicsView(const gameui::Opening& opening);
};

class FinishComicsView : public ComicScene {
public:
    explicit FinishComicsView(gameui::Opening opening);
};

} // namespace orbivane::story
