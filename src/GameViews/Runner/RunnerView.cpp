/*
 * Runs the ore run on screen: it builds the landscape, counts down, and then lets the droid's
 * movement drive the rest. At each move passOverPieces shows, drops, collects or meets pieces by
 * their place on the stage, while a touch throws the claw, which asks check what it has hit. The
 * model decides what a catch or a bite means and hands new pieces back through its callbacks. A
 * queued piece has its sprite in _sprites, so the two must come and go together. When the model
 * cannot run, nothing is built and the pointers stay null.
 */
#include "GameViews/Runner/RunnerView.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"
#include "GameUi/Fade.hpp"
#include "GameUi/GameInterface.hpp"
#include "GameUi/Panels/RunnerPanel.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Runner/Camera.hpp"

namespace orbivane::runner {
namespace {

constexpr Vec2 droidOnScreen{centerX / 2, centerY};
constexpr float oreRowY = 0.85f * screenH;
/// How far ahead of the droid a creature or the implant meets it.
constexpr float contactDistance = 200;
constexpr float clawRadius = 20;
constexpr Vec2 biteToastOffset{-70, -130};

constexpr int countdownFrom = 3;
constexpr float countdownY = 300;
constexpr float countdownSize = 100;
constexpr ui::Shadow countdownShadow{10, 10};
constexpr Millis countdownDelay = 1s;
constexpr Millis numberIn = 1s;
constexpr Millis numberOut = 100ms;

/// A strip grows about the screen's centre to cover a tall or very wide window. The ground is
/// drawn deep enough for the droid to stay on it, and the ore below it.
void addStrip(Camera& camera, const std::string& image, float factor, bool front = false) {
    WrappedStrip& strip = camera.insertRepeat(image, factor, front);
    // The first size is kept by value, so that repeated resizing does not multiply the zoom. A
    // strip drawn 1000 by 500 in a window of 1500 by 600 takes the larger ratio, 1.5, and becomes
    // 1500 by 750.
    gameui::followScreen(strip, [&strip, drawn = strip.size] {
        const float zoom = std::max({1.f, visibleW() / drawn.width, visibleH() / drawn.height});
        strip.size = {drawn.width * zoom, drawn.height * zoom};
    });
}

} // namespace

void RunnerView::create() {
    // Set before the check below, since leaving without a droid goes this way too. It captures
    // nothing, for it is called when this scene may already be gone.
    _model.showAfterLeaving = [](const ShowRequest& next) {
        gameui::showView(next.view, next.data);
    };
    if (!_model.canRun())
        return;
    buildWorld();
    connectModel();
    _shipPanel =
        &gameui::createRunnerPanel({.group = this,
                                    .container = _model.unit()->containerStandart()->avatarPath(),
                                    .onpressBack = [this] { goBack(); }});
    _action.after(countdownDelay, [this] { countDown(countdownFrom); });
    // Comes last, because it reports the fullness at once and the callback for that needs
    // _shipPanel.
    _model.viewStarted();
}

void RunnerView::didShow() {
    // create has stopped early in this case and left the notice to be given here.
    if (!_model.canRun())
        _model.viewStarted();
}

void RunnerView::willHide() {
    // The timers hold references to sprites and to this scene, so they must not fire once it goes.
    _action.endLifetime();
    if (_droid)
        _droid->endLifetime();
}

void RunnerView::setCovered(bool isCovered) {
    Scene::setCovered(isCovered);
    if (_shipPanel)
        _shipPanel->alpha = isCovered ? 0 : 1;
}

void RunnerView::buildWorld() {
    // Far wider than any display, since the window may be resized.
    auto& touchArea = add<Rectangle>({.x = centerX,
                                      .y = centerY,
                                      .width = 3 * screenW,
                                      .height = 3 * screenH,
                                      .color = colors::clear,
                                      .name = "claw"});
    touchArea.onTouch([this](const Touch& touch) {
        // Only the start of a touch throws the claw; its other phases are taken and do nothing.
        if (touch.began())
            _droid->dig();
        return true;
    });

    const PlanetType& land = *_model.currentPlanetType();
    auto& back = add<Camera>().run();
    // The factor is a strip's share of the ground's speed: while the ground passes by 100, these
    // pass by 0, 25 and 50, and the foreground by 150. The ore row has the ground's own factor, 1,
    // which keeps the pieces in place on it.
    addStrip(back, land.runnerSkyBg(), 0);
    addStrip(back, land.runnerBg_2(), 0.25f);
    addStrip(back, land.runnerBg(), 0.5f);
    addStrip(back, land.runnerGroundBg(), 1);
    _countdown = &add<Group>({centerX, countdownY});
    auto& front = add<Camera>().run();
    addStrip(front, land.runnerFg(), 1.5f, true);

    _oreRow = &add<Group>();
    back.insertObject(*_oreRow, 1, centerX, oreRowY);
    _droid = &add<Droid>(*_model.unit());
    front.followObject(*_droid, droidOnScreen.x, droidOnScreen.y);
    back.followObject(*_droid, droidOnScreen.x, droidOnScreen.y);
}

void RunnerView::connectModel() {
    _droid->droidMoveCallBack = [this] { passOverPieces(); };
    _droid->check = [this](Vec2 claw) { return check(claw); };
    _droid->onCaught = [this](PieceSprite& sprite) { collect(sprite); };

    _model.generateOreCallBack = [this](const PiecePtr& piece) {
        _sprites[piece.get()] = &_oreRow->add<PieceSprite>(piece);
    };
    _model.updateUnitFullness = [this](double fullness, double capacity) {
        _shipPanel->updateConverterProgress(fullness, capacity);
    };
    _model.droidX = [this] { return _droid->x; };
    _model.resume = [this] {
        start();
        configurePanels();
    };
}

// Each number takes numberIn and numberOut, 1.1 s together. With countdownDelay before the first,
// the panel is called in at 4.2 s and the droid sets off at 4.3 s.
void RunnerView::countDown(int number) {
    auto& text = ui::createText({.group = _countdown,
                                 .text = std::to_string(number),
                                 .size = countdownSize,
                                 .font = pFont::button,
                                 .shadow = countdownShadow});
    text.alpha = 0;
    text.setScale(0.5f);
    text.animate({.time = numberIn, .scale = 1, .alpha = 1, .easing = Easing::outBack});
    // Timed from the clock rather than from the end of the growth, so that the droid sets off
    // when the count says, however the frames fall.
    text.after(numberIn, [this, &text, number] {
        text.animate(
            {.time = numberOut, .alpha = 0, .easing = Easing::inCirc, .onComplete = [&text] {
                 text.remove();
             }});
        // The ore is laid out once, at the first number. False means a spent asteroid; the model
        // has already given notice of it, so the count ends here.
        if (number == countdownFrom && !_model.generateOre())
            return;
        passOverPieces();
        if (number == 1)
            showPanel();
        // Timed by _action and not by text, which removes itself at about this moment.
        _action.after(numberOut, [this, number] { number > 1 ? countDown(number - 1) : start(); });
    });
}

void RunnerView::showPanel() {
    // start comes here again after each dialog, but the panel is to slide in once.
    if (!std::exchange(_hasStarted, true))
        _shipPanel->show();
}

void RunnerView::start() {
    showPanel();
    _droid->setHalted(false);
}

void RunnerView::gameModelShowView(ShowRequest request) {
    // Halted before the other view opens; start lets the droid go again when the model resumes.
    if (_droid)
        _droid->setHalted(true);
    Scene::gameModelShowView(std::move(request));
}

bool RunnerView::sceneManualOnPressClose() {
    // The flag also guards goBack, which needs a droid: it is set only once there is one.
    return _hasStarted && goBack();
}

bool RunnerView::goBack() {
    if (!_droid->isWalking())
        return false;
    _model.backButtonTapped();
    return true;
}

void RunnerView::passOverPieces() {
    for (const PiecePtr& piece : _model.pieces()) {
        // Asked anew for each piece, since collecting or meeting one may open a dialog; the rest
        // then wait for a later move.
        if (!isOnTop())
            return;
        PieceSprite& sprite = *_sprites.at(piece.get());
        const float at = sprite.toStage().x;
        const float size = piece->displayObjectSize();
        // A creature reaches well beyond the circle in which it is caught.
        if (at - originX() < -3 * size) {
            // Gone for good at 105 beyond the left edge for a creature, or 75 for another piece.
            // Dropping it makes room for a new one further on.
            drop(sprite);
            continue;
        }
        sprite.setShown(at - 3 * size < screenW - originX());
        // A fight or the implant takes the droid out of its walk, so the pieces after it in the
        // same pass are only shown or hidden. Stones and fliers are never met; they need the claw.
        if (!_droid->isWalking() || at >= _droid->toStage().x + contactDistance)
            continue;
        if (piece->form == Piece::Form::implant)
            collect(sprite);
        else if (piece->form == Piece::Form::walker)
            meet(sprite);
    }
}

PieceSprite* RunnerView::check(Vec2 claw) const {
    for (const PiecePtr& piece : _model.pieces()) {
        PieceSprite* sprite = _sprites.at(piece.get());
        // The two circles must overlap: the centres lie less than 55 apart for a creature, 45 for
        // another piece. The first match wins, even if a later one is nearer.
        if ((sprite->toStage() - claw).length() < clawRadius + piece->displayObjectSize())
            return sprite;
    }
    return nullptr;
}

const Piece* RunnerView::aimedAt() const {
    const PieceSprite* sprite = _droid ? _droid->wouldCatch() : nullptr;
    return sprite ? sprite->piece().get() : nullptr;
}

void RunnerView::collect(PieceSprite& sprite) {
    // This copy keeps the piece alive once both the sprite and the queue have let go of it.
    const PiecePtr piece = sprite.piece();
    _sprites.erase(piece.get());
    sprite.remove();
    if (piece->form == Piece::Form::implant)
        _droid->standBy();
    _model.collectOreObject(*piece);
}

void RunnerView::meet(PieceSprite& creature) {
    _model.meetCreature(*creature.piece());
    if (_model.isDroidFailing()) {
        letDie(creature);
        return _model.unitCriticalyDamaged();
    }
    _droid->standBy();
    const Millis attack = creature.showAttackAnimation();
    // The bite lands halfway through the attack, and its toast appears where the droid stood at
    // the meeting.
    _action.after(attack / 2, [this, at = _droid->toStage()] { bite(at); });
    _action.after(attack, [this, &creature] { letDie(creature); });
}

void RunnerView::bite(Vec2 droidAt) {
    gameui::showBattleResult({.title = LOC("features.damage") + ":",
                              .resources = {_model.biteDroid()},
                              .xy = droidAt + biteToastOffset,
                              .showImmediately = true,
                              .showFlyAnimation = true});
    // The armor has already been lowered for the toast above, so isDroidFailing sees the bite. The
    // droid runs on only if it is still standing by.
    _action.after(_droid->showDamageAnimation(), [this] {
        if (_model.isDroidFailing())
            _model.unitCriticalyDamaged();
        else if (_droid->isStandingBy())
            _droid->run();
    });
}

void RunnerView::letDie(PieceSprite& creature) {
    _action.after(creature.showDeathAnimation(), [this, &creature] { drop(creature); });
}

// Unlike collect, this takes nothing from the site, so the same ore may turn up again.
void RunnerView::drop(PieceSprite& sprite) {
    const PiecePtr piece = sprite.piece();
    _sprites.erase(piece.get());
    sprite.remove();
    _model.removeOreObject(*piece);
}

} // namespace orbivane::runner
