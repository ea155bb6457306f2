/*
 * Keeps the level that the map shows, and provides the steps that flights, landings and answers
 * build on: moving the ship, paying, looking for an event and playing it. `open` takes the first
 * level from the ship's position, and changes of level reach the view through `updateViews`. The
 * position itself lives in `GameModel`'s events; `moveTo` changes and saves it, while going up a
 * level with `doBackEvent` alters only what is shown.
 */
#include "GameViews/Space/SpaceSceneModel.hpp"

#include "GameModel/GameModel.hpp"

namespace orbivane::space {
namespace {

// Read from the outside in: a position with a system and a planet but no `holeIds` gives the
// orbit, `SubView::planet`.
SubView levelOf(const SpacePosition& position) {
    if (!position.planetSystemId)
        return SubView::galaxy;
    if (!position.planetId)
        return SubView::planetSystem;
    return position.holeIds ? SubView::holes : SubView::planet;
}

bool holdsTheShipDown(const GameEvent* ambush) {
    return ambush != nullptr &&
           (dialogIdOf(*ambush) == dialogs::vines || dialogIdOf(*ambush) == dialogs::storm);
}

} // namespace

void SpaceSceneModel::open(const ViewData& params) {
    SubView first = levelOf(GameModel::instance().updateGalaxy());
    // A ship under way has left the orbit and the surface that its position still names.
    if (params.showCurrentPlanetSystem || isFlying())
        first = std::min(first, SubView::planetSystem);
    // The dialog comes first, so that the panels wait until it has closed.
    if (params.gameEvent)
        gameModelShowView(requestFor(params.gameEvent));
    // The level comes before the flight, whose hooks draw on the layer that this call creates.
    updateViews(first);
    checkForActiveProgressEvent();
}

const GalaxyObjects& SpaceSceneModel::galaxy() {
    return *GameModel::instance().getGalaxy();
}

void SpaceSceneModel::updateViews() {
    updateViews(levelOf(GameModel::instance().updateGalaxy()));
}

void SpaceSceneModel::updateViews(SubView view) {
    _currentView = view;
    callIfSet(showView, view);
    GameModel::instance().events.checkFinishedEventsAndNotify();
}

void SpaceSceneModel::doBackEvent() {
    if (_currentView == SubView::galaxy)
        return;
    if (_currentView == SubView::planetSystem || !galaxy().planet)
        return updateViews(SubView::galaxy);

    // Looked up before the level changes and played after it, so the dialog opens over the new
    // level. Vines or a storm keep the surface in view; another ambush there still lets the map
    // rise to the orbit.
    const auto ambush = checkTakeOff();
    if (_currentView == SubView::planet)
        updateViews(SubView::planetSystem);
    else
        updateViews(holdsTheShipDown(ambush.get()) ? SubView::holes : SubView::planet);
    play(ambush);
}

std::shared_ptr<GameEvent> SpaceSceneModel::checkTakeOff() {
    if (!hasLandingCrew())
        return nullptr;
    // `here.planet` must be set, which `doBackEvent` has checked.
    const GalaxyObjects& here = galaxy();
    return check(EventType::takeOffSpaceBody,
                 Record::map({{"holesVisited", countWith(here.holes, features::visits)},
                              {"holesResearched", countWith(here.holes, features::researched)},
                              {"planetVisited", countWith(here.planets, features::visits)},
                              {"planet", "yes"},
                              {"planetId", here.planet->id()},
                              {"holeIds", GameModel::instance().events.space.holeIds}}));
}

SpacePosition SpaceSceneModel::positionAt(const GameSpaceBody& body) {
    return GameModel::instance().events.space.movedBy(body.idData());
}

void SpaceSceneModel::moveTo(const SpacePosition& position) {
    GameModel& model = GameModel::instance();
    // The new position is set before the galaxy is reloaded, and saved last.
    model.events.space = position;
    model.updateGalaxy();
    model.events.saveEvents();
}

bool SpaceSceneModel::pay(const Resources& price, const Record& circumstances) const {
    const Payment paid = GameModel::instance().incMainResources(price);
    if (!paid)
        showShortageDialog(paid.resourceType, circumstances);
    return bool(paid);
}

bool SpaceSceneModel::play(const std::shared_ptr<GameEvent>& event) const {
    // An event without a screen is turned away before `listed`, so it leaves no entry behind.
    if (!event || requestFor(event).view.empty())
        return false;
    gameModelShowView(requestFor(listed(event)));
    return true;
}

std::shared_ptr<GameEvent> SpaceSceneModel::check(EventType type, const Record& circumstances) {
    const auto match = GameModel::instance().events.checkCircs(type, circumstances);
    return match ? eventFor(*match) : nullptr;
}

} // namespace orbivane::space
