/*
 * Runs a comic as a scene with a picture page, a caption band and, where the style names a target,
 * a close button. The derived classes only choose the comic and its style. The model's callbacks
 * are connected in create(), before didShow() starts the conversation, because the first page
 * arrives through them. After that, taps go from the band to the model, which answers with a
 * caption, a page or a change of screen.
 */
#include "GameViews/Story/ComicsView.hpp"

#include "Engine/Engine.hpp"
#include "GameModel/ClosingComic.hpp"
#include "GameUi/Buttons.hpp"
#include "GameUi/Fade.hpp"
#include "GameViews/Story/Pictures.hpp"

namespace orbivane::story {
namespace {

constexpr Millis turnTime = 300ms;
constexpr float closeInset = 60;

engine::Tween fadeIn(Millis delay = {}) {
    return {.time = turnTime, .delay = delay, .alpha = 1, .easing = Easing::outQuad};
}

engine::Tween fadeOut(Callback then = {}) {
    return {.time = turnTime, .alpha = 0, .easing = Easing::inQuad, .onComplete = std::move(then)};
}

} // namespace

ComicsView::ComicsView(gameui::Opening opening)
    : ComicScene(std::move(opening), comicFromBook("Comics"), {.closeLeadsTo = views::menu}) {}

// The picture is fully in after 3.5 s (500 ms of delay and 3 s of fading), and the band follows at
// 4.5 s. `opening` is copied and not moved into the base, because its data is still read for the
// style in the same call.
StartComicsView::StartComicsView(const gameui::Opening& opening)
    : ComicScene(
          opening, introComic(),
          {.bandHeight = 100,
           .music = sounds::music::startBattleMusic,
           .pictureEntrance = {.time = 3s, .delay = 500ms, .alpha = 1, .easing = Easing::inQuad},
           .bandDelay = 4500ms,
           .closeLeadsTo = opening.data.showCloseButton ? views::newGame : ViewName(),
           .backKeyLeadsTo = {}}) {}

namespace {

Comic closingComicOnce() {
    Comic comic = comicFromBook("Finish");
    // Runs once, before the next screen is asked for, even if the comic is left early.
    comic.onLeave = closingComic::settle;
    return comic;
}

} // namespace

FinishComicsView::FinishComicsView(gameui::Opening opening)
    : ComicScene(std::move(opening), closingComicOnce(), {.pictureHeight = 445.1f}) {}

ComicScene::ComicScene(gameui::Opening opening, Comic comic, ComicStyle style)
    : Scene(std::move(opening)), _style(std::move(style)),
      _model(makeModel<ComicsViewModel>(std::move(comic))) {}

void ComicScene::create() {
    // The page is added before the band, so that the band lies over the picture.
    _page = &add<Group>({.name = "page"});
    _page->alpha = 0;
    _band = &add<CaptionBand>(_style.bandHeight, [this] { _model.answerTapped(); });
    _model.comicsViewModelUpdateQuestion = [this](const ComicPage& page) { showPage(page); };
    _model.comicsViewModelUpdateAnswer = [this](const ComicCaption& caption) {
        _band->showCaption(caption);
    };
}

void ComicScene::didShow() {
    playMusic(_style.music);
    if (!_style.closeLeadsTo.empty())
        addCloseButton();
    _model.startConversation();
}

void ComicScene::addCloseButton() {
    auto& button = gameui::createCloseButton(*this, {}, [this] {
        playMusic(sounds::music::gameMusic_1);
        _model.leaveFor(_style.closeLeadsTo);
    });
    gameui::followScreen(button, [&button] {
        button.moveTo({screenW - originX() - closeInset, originY() + closeInset});
    });
    button.alpha = 0;
    button.animate(fadeIn(_style.bandDelay));
}

void ComicScene::showPage(const ComicPage& page) {
    // The first page has no predecessor to fade out, so it is placed at once and enters in the
    // comic's own style.
    if (!std::exchange(_hasShownAPage, true)) {
        placePicture(page.picture);
        _page->animate(_style.pictureEntrance);
        _band->animate(fadeIn(_style.bandDelay));
        return;
    }
    // The next picture is decoded while the page fades out.
    if (!page.picture.empty())
        engine::Engine::current().textures().decodeAhead(page.picture);
    // An earlier turn or the entrance may still be running, and it would work on the same alpha
    // values as the new fade.
    _page->cancelAnimations();
    _band->cancelAnimations();
    _band->animate(fadeOut());
    // The picture changes only once the page is at 0, so the swap isn't seen. The caption's own
    // fade also takes 300 ms, which lets its text change while the band is out of sight.
    _page->animate(fadeOut([this, path = page.picture] {
        placePicture(path);
        _page->animate(fadeIn());
        _band->animate(fadeIn());
    }));
}

void ComicScene::placePicture(const std::string& path) {
    _page->clear();
    // Without a path the old picture is still removed, and the page stays blank.
    if (path.empty())
        return;
    addBackdrop(*_page, path, _style.pictureHeight);
    // The page fades in once its picture is there.
    engine::Engine::current().holdBackUntilPictured(*_page);
}

bool ComicScene::sceneManualOnPressClose() {
    // False means that nothing was done here: the platform isn't Android, or the style names no
    // view for the back key.
    if (!platform_android() || _style.backKeyLeadsTo.empty())
        return false;
    _model.leaveFor(_style.backKeyLeadsTo);
    return true;
}

} // namespace orbivane::story
