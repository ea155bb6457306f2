/*
 * Holds the rules of the ore run: which droid digs at which site, what a catch moves from the site
 * to the container, what a bite costs, and when the run is over. The view reports catches, drops
 * and bites; new pieces and the fullness go back through callbacks. Whatever the player must be
 * told passes through tell into a queue of notices, shown one at a time, and onAnswer then resumes
 * the run, shows the next notice or leaves. The state of the run is kept in the game event, from
 * which the constructor can take it up again.
 */
#include "GameViews/Runner/RunnerViewModel.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/OreCollection.hpp"
#include "Utils/Constants.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::runner {
namespace {

constexpr double failingArmor = 5;
constexpr int hardestBite = 3;
/// Ahead of the droid, just beyond the screen's right edge.
constexpr float implantDistance = screenW - 200;
constexpr Millis implantPause = 1s;
constexpr int savePointPercent = 3;

// Conversations of dialog 0
constexpr const char* noWorker = "2";
constexpr const char* turnBack = "4";
constexpr const char* containerFull = "5";
constexpr const char* siteDry = "6";
constexpr const char* droidFailing = "15";

GameModel& game() {
    return GameModel::instance();
}

} // namespace

RunnerViewModel::RunnerViewModel(std::shared_ptr<GameEvent> gameEvent)
    : _gameEvent(gameEvent ? std::move(gameEvent) : GameEvent::create(EventType::runner)),
      _isAsteroid(_gameEvent->params().has("asteroid")) {
    game().analytics.logParams(eventTypes::runnerStart, "start");
    chooseDroid(_gameEvent->params());
    chooseSite();
}

void RunnerViewModel::chooseDroid(const Record& params) {
    auto worker = bestWorker();
    if (!worker)
        return;
    if (const auto wanted = params["currentUnitUniqId"].text()) {
        auto workers =
            game().getShip()->stock().objectsAs<GameUnitDroidWorker>(ResourceTypes::stock::workers);
        std::erase_if(workers, [](const auto& other) { return !other->containerStandart(); });
        // A run that is taken up again wants the droid it began with. If that one is gone, the
        // first worker with a container takes its place.
        const auto found = std::ranges::find(workers, *wanted, &GameObject::uniqId);
        worker = found != workers.end() ? *found : workers.front();
    }
    _droidId = worker->uniqId();
    // A saved amount may be a bare value or a map around it: both 12 and {value: 12} restore 12.
    for (const auto& [name, saved] : params["containerResources"].items())
        worker->containerStandart()->setCurrentValueForOption(
            Value::fromRecord(saved.isMap() ? saved["value"] : saved),
            ResourceTypes::feature(name));
}

void RunnerViewModel::chooseSite() {
    if (const GalaxyObjects* place = game().getGalaxy()) {
        _currentHole = _isAsteroid ? asteroidSite() : place->hole;
        _planetType = _isAsteroid ? asteroidType() : place->planetType;
    }
    // Without both a site and its planet type there is no field to dig in.
    if (_currentHole && _planetType)
        _field.emplace(_currentHole);
}

// Looked up afresh at each call, since only the id is kept. Null when there is no ship or its
// stock has no such worker.
std::shared_ptr<GameUnitDroidWorker> RunnerViewModel::unit() const {
    const auto ship = game().getShip();
    return std::dynamic_pointer_cast<GameUnitDroidWorker>(ship ? ship->stock().findObject(_droidId)
                                                               : nullptr);
}

void RunnerViewModel::viewStarted() {
    if (!canRun())
        return tell(noWorker);
    updateFullness();
    saveRunnerData();
}

void RunnerViewModel::finishView() {
    if (const auto meal = game().damages.implementDamage(DamageType::personRunner))
        game().results.showBattleResult.emit(meal->toast());
    if (!_isAsteroid)
        game().savePlanetSystem();
    game().saveShip();
    _gameEvent->finish();
}

// Passes new pieces to the view. Once no ore is queued the run is exhausted, which is acted on a
// single time: an asteroid gives its notice, while a planet sends the implant, whose collection
// leads to that notice. False is answered only for an exhausted asteroid, where nothing more will
// come.
bool RunnerViewModel::generateOre() {
    for (const PiecePtr& piece : _field->generateOre())
        callIfSet(generateOreCallBack, piece);
    if (!_field->hasOre() && !std::exchange(_isExhausted, true)) {
        if (_isAsteroid)
            showEmptyHoleMessage();
        else
            callIfSet(generateOreCallBack, _field->generateImplant(droidX() + implantDistance));
    }
    return !(_isExhausted && _isAsteroid);
}

bool RunnerViewModel::removeOreObject(const Piece& piece) {
    // Must go first: the topping up counts what is still queued.
    _field->takeOffQueue(piece);
    return generateOre();
}

void RunnerViewModel::collectOreObject(const Piece& piece) {
    if (piece.form == Piece::Form::implant) {
        // An implant that is no longer queued has been stowed already, and must not count twice.
        if (!_field->takeOffQueue(piece))
            return;
        stowImplant(piece.implant);
        after(implantPause, [this] { showEmptyHoleMessage(); });
        return;
    }
    // Lowered before the queues are topped up, so that a type just used up is not drawn again.
    _currentHole->takeOre(piece.kind, piece.gameOre->typeId());
    const bool hasRoom = unit()->containerStandart()->addGameOre(*piece.gameOre);
    updateFullness();
    // removeOreObject has to stand first, for it must run even when there is room. If it finds an
    // asteroid spent, that notice is enough and the full container goes unmentioned.
    if (removeOreObject(piece) && !hasRoom) {
        game().analytics.logParams(eventTypes::runnerEnd);
        tell(containerFull);
    }
}

bool RunnerViewModel::isDroidFailing() const {
    return unit()->currentValue(features::armor) <= failingArmor;
}

Resource RunnerViewModel::biteDroid() {
    // Negative, for the armor and the toast alike. At armor 7 a loss of -2 leaves 5, which already
    // counts as failing.
    const int loss = -engine::random().between(1, hardestBite);
    unit()->incCurrentValueForOption(loss, features::armor);
    return {features::armor, loss};
}

void RunnerViewModel::unitCriticalyDamaged() {
    tell(droidFailing);
}

void RunnerViewModel::updateFullness() {
    const auto container = unit()->containerStandart();
    const double fullness = container->currentValue(features::fullness);
    const double capacity = container->currentValue(features::capacity);
    // Rounded up, so 29 of 200 is 14.5 and gives 15, a multiple of 3 that saves the run. A
    // container without capacity counts as full and avoids the division by zero.
    const int percent = capacity > 0 ? roundToInt(std::ceil(100 * fullness / capacity)) : 100;
    if (percent % savePointPercent == 0)
        saveRunnerData();
    callIfSet(updateUnitFullness, std::min(fullness, capacity), capacity);
}

// The keys are those that chooseDroid and the constructor read back, so they must change together.
void RunnerViewModel::saveRunnerData() {
    const Record contents = unit()->containerStandart()->dataForSave()["params"]["features"];
    _gameEvent->data().set("params", Record::map({{"currentUnitUniqId", _droidId},
                                                  {"containerResources", contents},
                                                  {"asteroid", _gameEvent->params()["asteroid"]}}));
    game().events.saveEvents();
}

// Reached once in a run. The counters are raised before the saves, and the notice comes after
// them.
void RunnerViewModel::showEmptyHoleMessage() {
    game().hero()->incCurrentValueForOption(1, missions::finishRunnerHole);
    if (!_isAsteroid) {
        _currentHole->incCurrentValueForOption(1, features::researched);
        game().savePlanetSystem();
    }
    game().saveShip();
    game().analytics.logParams(eventTypes::runnerEnd);
    tell(siteDry);
}

void RunnerViewModel::backButtonTapped() {
    tell(turnBack);
}

// A notice already waiting is not added again. Only the first one opens a dialog; if the site runs
// dry while another notice is open, its own waits for that answer.
void RunnerViewModel::tell(const std::string& conversationId) {
    if (std::ranges::count(_notices, conversationId) > 0)
        return;
    _notices.push_back(conversationId);
    if (_notices.size() == 1)
        openFirstNotice();
}

void RunnerViewModel::openFirstNotice() {
    const std::string& conversationId = _notices.front();
    const auto quest = questEvent("0", conversationId);
    quest->droid = unit();
    if (conversationId == containerFull || conversationId == siteDry)
        quest->data().set("didEndLanding", true);
    interruptPlayWithDialog(quest);
}

void RunnerViewModel::onAnswer(const ViewAnswer& answer) {
    // With no notice open, the answer belongs to some other dialog.
    if (_notices.empty())
        return;
    const TransitionData transition = answer.transitionData.value_or(TransitionData());
    // Comes before canRun, so that a player without a droid can still reach the shop. The notice
    // stays in the queue.
    if (transition.kind == TransitionKind::shop)
        return gameModelShowView(shopRequest(transition.selectedShopDetail()));
    if (!canRun())
        return leave(false);
    if (transition.has("finish")) {
        _notices.pop_front();
        return _notices.empty() ? callIfSet(resume) : openFirstNotice();
    }
    const bool toShip = transition.has("runnerReturnToShip");
    const bool toConverter = transition.has("runnerReturnToShipAndToConverter");
    if (toShip || toConverter || transition.has("runnerReturnToSpace"))
        return leave(toConverter && !toShip);
    if (transition.kind == TransitionKind::asteroid)
        return showDialog(noWorkerQuest());
    // Nothing else may leave the droid standing without a way on.
    openFirstNotice();
}

void RunnerViewModel::leave(bool toConverter) {
    const auto worker = unit();
    // Fetched before stowContainer, since the converter is to open with the container the droid
    // carried. Both are null if no droid was found.
    const auto container = worker ? worker->containerStandart() : nullptr;
    if (worker)
        stowContainer(*worker);

    ShowRequest next{.view = views::space};
    if (toConverter)
        next = {.view = views::shipInside,
                .data = {.object = container, .selectedShipDetail = views::converter}};
    // Holds copies of the request and the callback instead of this model, which may be gone by the
    // time the launch has played. The hole is forgotten before the next view opens.
    const auto afterLaunch = [next, show = showAfterLeaving] {
        game().events.space.holeId.reset();
        callIfSet(show, next);
    };
    gameModelShowView({.view = views::shuttleLanding,
                       .data = {.gameEvent = _isAsteroid ? _gameEvent : nullptr,
                                .showLaunchAnimation = afterLaunch}});
}

} // namespace orbivane::runner
