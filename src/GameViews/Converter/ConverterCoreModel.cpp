/*
 * Runs a converter from putting an object in to collecting the result. put() replaces the load and
 * drops the old job, and checkForActiveProgressEvent() then picks up whatever job the object has,
 * so the stage follows from those two fields. convert() only checks and keeps the offer;
 * doConvert() pays it, carries it out and saves the ship, either after a short delay or when the
 * view finishes. Objects are looked up again on the present ship by identity, because the ship may
 * be exchanged while the window is open. Panels learn of changes through the signals.
 */
#include "GameViews/Converter/ConverterCoreModel.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Converter/Rules/Conversion.hpp"
#include "Utils/audio.hpp"

#include <algorithm>

namespace orbivane::converter {
namespace {

// For this long after the press the model is locked: setContainer() and the input methods refuse.
constexpr Millis conversionDelay = 50ms;
constexpr double powerSteps = 10;
constexpr double leastRepairMinerals = 1;
// Compared for equality, so the dialog opens on the second refusal in a row and not again on the
// third.
constexpr int refusalsUntilDialog = 2;

/// A container that a droid of the hold carries. A run that ends with nothing dug opens the
/// converter on it, and it stays with the droid.
std::shared_ptr<GameObject> carriedContainer(const GameModule& hold, const std::string& uniqId) {
    for (const auto& worker : hold.objectsAs<GameUnitDroidWorker>(ResourceTypes::stock::workers)) {
        for (const auto& container : worker->containersStandart())
            if (container->uniqId() == uniqId)
                return container;
    }
    return nullptr;
}

// The hold itself is asked first, so a container that lies in it does not count as carried.
bool isCarried(const GameObject& container) {
    const GameModule& hold = GameModel::instance().getShip()->stock();
    return !hold.findObject(container.uniqId()) && carriedContainer(hold, container.uniqId());
}

/// The object of that identity on the present ship; null when it is no longer aboard.
std::shared_ptr<GameObject> aboard(const GameObject& object) {
    const GameModel& model = GameModel::instance();
    // The hero is not looked for in the hold, but taken from the game model.
    if (isHero(object))
        return model.hero();
    const GameModule& hold = model.getShip()->stock();
    auto held = hold.findObject(object.uniqId());
    return held ? held : carriedContainer(hold, object.uniqId());
}

} // namespace

ConverterCoreModel::ConverterCoreModel(ConverterPolicy policy) : _policy(std::move(policy)) {}

Stage ConverterCoreModel::stage() const {
    // The job comes before the load. After a collectable job ends the converter holds no object,
    // yet the stage is `finished` until the result is taken.
    if (_job)
        return _job->finished() ? Stage::finished : Stage::running;
    if (!_load.object)
        return Stage::empty;
    return _load.action == Action::ask ? Stage::choosing : Stage::ready;
}

void ConverterCoreModel::finishView() {
    // Must come before put(), which would take away the object that the pressed conversion needs.
    // If the delayed call still arrives, it finds no offer and does nothing.
    doConvert();
    put(nullptr);
}

// The object

// A copy, because callers hand in the load's own object, which `put` replaces.
bool ConverterCoreModel::setContainer(std::shared_ptr<GameObject> object) {
    if (isLocked())
        return false;
    put(object ? aboard(*object) : nullptr);
    // An object was asked for, but the present ship has none of that identity. The converter is
    // then left empty.
    const bool isGone = object && !_load.object;
    if (isGone)
        holdChanged.emit();
    checkForActiveProgressEvent();
    return isGone;
}

void ConverterCoreModel::updateComponentsBase() {
    holdChanged.emit();
    // Looks the same object up again. Even if it is still there, the slot is emptied and the power
    // set back.
    if (_load.object)
        setContainer(_load.object);
}

void ConverterCoreModel::put(std::shared_ptr<GameObject> object) {
    // Cuts off the old job's reports before anything else changes, so they cannot reach the new
    // load. Nothing is emitted here; that is left to the callers.
    _following.renewLifetime();
    _job.reset();
    // Worked out before the pointer is moved into the load on the next line.
    const Action action = object ? deriveAction(*object) : Action::none;
    _load = {.object = std::move(object), .action = action};
    // A repair's power is an amount of minerals, not a share of full power, and starts at the
    // whole cost.
    if (action == Action::repair)
        _load.power = repairCost(*_load.object, features::minerals);
}

Action ConverterCoreModel::deriveAction(const GameObject& object) {
    const Action action = actionFor(object);
    if (action != Action::ask)
        return action;
    // A job under way has already settled the question. Demounting is looked at first, then
    // repair, and only without either is the derived class asked.
    const ActiveEvents jobs = object.checkActiveEvents();
    if (jobs.demountConverterEvent)
        return Action::owndemount;
    return jobs.repairConverterEvent ? Action::repair : actionForBrokenRobot(object);
}

// The slot

std::vector<SlotRow> ConverterCoreModel::baseReagents() const {
    if (stage() == Stage::finished)
        return {};
    return converter::baseReagents(_load, _policy);
}

bool ConverterCoreModel::takeIntoSlot(const SlotRow& row) {
    // True although nothing is taken, since false tells the caller that the items have run out and
    // sends the player to the shop.
    if (!acceptsInput())
        return true;
    if (heldItems(row.unitType, row.classId, _load).empty())
        return false;
    // A row without a next item empties the slot.
    setReagent(row.next ? aboard(*row.next) : nullptr);
    return true;
}

void ConverterCoreModel::setReagent(std::shared_ptr<GameObject> item) {
    if (!acceptsInput())
        return;
    _load.item = std::move(item);
    slotChanged.emit();
}

// The offer

Offer ConverterCoreModel::calculateConvertation() const {
    Offer offer = converter::calculateConvertation(_load, _policy);
    // A job under way has used up its reagent: what it was started with still holds.
    if (_job && _job->results().has(startedChanceKey))
        offer.chanceValue = _job->results()[startedChanceKey].numberOr(offer.chanceValue);
    return offer;
}

std::vector<ResourceType> ConverterCoreModel::yieldsWithoutRoom(const Offer& offer) const {
    const GameModel& game = GameModel::instance();
    std::vector<ResourceType> crowded;
    for (const Yield& yield : offer.resources) {
        // With a cap of 1000 and 950 in store the room is 50: a top yield of 60 is listed, one of
        // exactly 50 is not.
        const double room =
            game.mainResourceCap(yield.option) - game.mainResourceAmount(yield.option);
        if (yield.high > room)
            crowded.push_back(yield.option);
    }
    return crowded;
}

double ConverterCoreModel::powerStep() const {
    const bool isRepair = _load.action == Action::repair;
    // A repair that costs 250 minerals moves in steps of 25.
    return (isRepair ? repairCost(*_load.object, features::minerals) : fullPower) / powerSteps;
}

bool ConverterCoreModel::incPowerValue(double step) {
    if (!acceptsInput())
        return false;
    double power = _load.power + step;
    if (_load.action == Action::repair) {
        // Too low a repair is refused, while too high a one is cut to the cost. With a cost of
        // 250, going from 240 up by 25 gives 250, but going from 25 down by 25 leaves 25.
        if (power < leastRepairMinerals)
            return false;
        power = std::min(power, repairCost(*_load.object, features::minerals));
    } else {
        if (refusesRaiseTo(power))
            return false;
        power = std::clamp(power, lowestPower, fullPower);
    }
    // At either end of the range the clamp gives the old value back, so no signal is sent.
    if (power == _load.power)
        return false;
    _load.power = power;
    powerChanged.emit();
    return true;
}

bool ConverterCoreModel::refusesRaiseTo(double power) {
    // The test runs on a copy, so a refusal leaves the real load as it was.
    Load raised = _load;
    raised.power = power;
    // Only a raise that stays below full power is tested. Lowering the power, or a step that
    // reaches the top, is let through and sets the count back to zero.
    const bool isTested = power > _load.power && power < fullPower;
    const ResourceType missing = isTested ? _policy.refusalTest(raised) : ResourceType();

    // The policy names which global counter is used, so the count outlives this model.
    int& refusals = GLOBALS().*_policy.refusalCount;
    refusals = missing ? refusals + 1 : 0;
    if (refusals == refusalsUntilDialog)
        showShortageDialog(missing, missing == features::food ? Record::map({{"trainings", "yes"}})
                                                              : Record::map({{"jump", "no"}}));
    return bool(missing);
}

bool ConverterCoreModel::canConvert() const {
    if (stage() != Stage::ready)
        return false;
    // A droid's own container is only looked at: a job on it would take it from the hold once the
    // droid has filled it and handed it in.
    if (_load.action == Action::container && isCarried(*_load.object))
        return false;
    // Unfreezing needs an item in the slot; the other actions handled here can go without one.
    if (_load.action != Action::update)
        return _load.item || _load.action != Action::unfreeze;
    const auto component = _load.component();
    // Medals add up: with a capacity of 5 and 3 on the object, a component with 2 fits and one
    // with 3 does not.
    return component && !_load.hasNanoClean() && !repairPrompt() &&
           component->medals() + medalsOf(*_load.object) <= medalCapacity(*_load.object);
}

std::optional<RepairPrompt> ConverterCoreModel::repairPrompt() const {
    const auto component = _load.component();
    if (stage() != Stage::ready || !component || !component->feature())
        return {};
    const ResourceType option = component->feature()->type();
    const InfoOption info = _load.object->createInfoOption(option);
    // Only options that the policy wants repaired first can hold up an upgrade, and only while
    // they can be repaired.
    if (std::ranges::count(_policy.repairedFirst, option) == 0 || !info.canRepair())
        return {};
    return RepairPrompt{option, info.repairPriceData()};
}

// Converting

bool ConverterCoreModel::pay(const Resources& price, Purchase purchase) {
    const Payment paid = GameModel::instance().incMainResources(price);
    if (!paid)
        _policy.tellShortage(*this, paid.resourceType, purchase);
    return bool(paid);
}

bool ConverterCoreModel::canPay(const Resources& price, Purchase purchase) {
    const ResourceType missing = GameModel::instance().mainResourcesShortfall(price);
    if (missing)
        _policy.tellShortage(*this, missing, purchase);
    return !missing;
}

bool ConverterCoreModel::canConvertUpdate() {
    const auto component = _load.component();
    const auto unit = _load.object->as<GameUnit>();
    // The rule applies only to units, and only under a policy that tracks details. Otherwise the
    // answer is yes.
    if (!_policy.tracksInstalledDetails || !component || !unit ||
        !unit->hasInstalledDetail(component->kind()))
        return true;
    converterDamageCallBack.emit(LOC("converter.update.duplicatedcomp"));
    return false;
}

void ConverterCoreModel::convert() {
    if (!acceptsInput())
        return;
    // The hold lives on behind the window: the hero may have been hurt, or the ship exchanged.
    if (aboard(*_load.object) != _load.object)
        return updateComponentsBase();
    // What the button showed may be out of date, so the panels are told to look again.
    if (!canConvert())
        return slotChanged.emit();

    Offer offer = calculateConvertation();
    // Only asks whether the price can be met; the payment itself waits for doConvert().
    if (!canConvertUpdate() || !canPay(offer.prices, Purchase::conversion))
        return;
    // From here until doConvert() takes the offer out, isLocked() is true.
    _dueOffer = std::move(offer);
    after(conversionDelay, [this] { doConvert(); });
}

void ConverterCoreModel::doConvert() {
    // Taking the offer out releases the lock and makes sure that one press converts once, however
    // often this is called.
    const std::optional<Offer> offer = std::exchange(_dueOffer, {});
    if (!offer)
        return;
    // Paid in the same step as the conversion, so that both are saved together or neither is: a
    // game that ends in between has lost the press of the button and nothing else.
    if (!pay(offer->prices, Purchase::conversion))
        return slotChanged.emit();
    const Outcome outcome = carryOut(_load, *offer, _policy);
    // The slot is emptied whatever the outcome. If a job was started,
    // checkForActiveProgressEvent() puts its item back for show.
    _load.item.reset();
    _didUsedConverter |=
        _policy.countsAttemptsAsUse || outcome.isObjectLost || _load.action == Action::container;
    // The job is registered before the save below, so that it is part of what is saved.
    if (outcome.job)
        GameModel::instance().events.addEvent(outcome.job);
    GameModel::instance().saveShip();

    if (!outcome.message.empty())
        converterDamageCallBack.emit(LOC(outcome.message));
    // Emptied before holdChanged goes out, so that listeners do not find the lost object still in
    // the converter.
    if (outcome.isObjectLost)
        put(nullptr);
    if (outcome.isObjectLost || (outcome.job && isCollected(*outcome.job)))
        holdChanged.emit();
    checkForActiveProgressEvent();
}

void ConverterCoreModel::payRepairPrompt(const RepairPrompt& shown) {
    if (!acceptsInput())
        return;
    // Both the option and the price must match. If either has changed, nothing is paid and the
    // panels just draw the present prompt.
    if (repairPrompt() == shown) {
        if (!pay(shown.price, Purchase::repairPrompt))
            return;
        _load.object->finishRepairForOptionType(shown.option, shown.price.front().getValue());
        GameModel::instance().saveShip();
    }
    slotChanged.emit();
}

void ConverterCoreModel::doNanoClean() {
    if (!acceptsInput() || !_load.hasNanoClean())
        return;
    _didUsedConverter = true;
    carryOutNanoClean(_load);
    GameModel::instance().saveShip();
    // Puts the same object back, which empties the slot and works out the action afresh.
    setContainer(_load.object);
}

// The job

void ConverterCoreModel::checkForActiveProgressEvent() {
    _job = _load.object ? converterJobOf(*_load.object) : nullptr;
    // A finished job that needs no collecting is left to the game's events and dropped, which
    // makes the object ready again. One that is to be collected is kept, giving the stage
    // `finished`.
    if (_job && _job->finished() && !isCollected(*_job)) {
        GameModel::instance().events.checkFinishedEventsAndNotify();
        _job.reset();
    }
    if (stage() != Stage::running)
        return objectChanged.emit();

    // A copy of its own, since a listener to objectChanged may put in another object and reset
    // `_job`.
    const auto job = _job;
    _load.item = itemOfJob(*job);
    objectChanged.emit();
    job->follow(_following,
                {.progress = [this](EventProgress now) { converterModelShowProgress.emit(now); },
                 .finish = [this] { onJobFinished(); }});
    // Started only once the reports are connected, so that none is missed.
    job->start();
}

void ConverterCoreModel::onJobFinished() {
    // Kept here because both setContainer() and put() reset `_job`.
    const auto job = _job;
    jobEnded.emit();
    // A policy that counts attempts sets this in doConvert(); for the others the end of the job
    // counts.
    _didUsedConverter |= !_policy.countsAttemptsAsUse;
    if (job->type() == EventType::upgradeConverter && _policy.chimesAfterUpgrade)
        playSound(sounds::interface::updateFinish);
    if (!isCollected(*job)) {
        setContainer(_load.object);
        return;
    }
    // The result stays on show, with no object in the converter.
    put(nullptr);
    // put() has just cleared the job. Setting it again with an empty load is what makes the stage
    // `finished`.
    _job = job;
    holdChanged.emit();
    objectChanged.emit();
}

void ConverterCoreModel::doForceUpdateForOption() {
    const auto job = _job;
    // The stage is tested first, as there may be no job to ask for its seconds. The price follows
    // from the time left, and nothing is sped up unless it is paid.
    if (stage() != Stage::running ||
        !pay(forcePricesAtSeconds(job->leftSeconds()), Purchase::speedUp))
        return;
    GameModel::instance().hero()->incCurrentValueForOption(1, missions::doneForces);
    job->finish();
    // Saved after finish(), so that the payment, the hero's count and the ended job go in
    // together.
    GameModel::instance().saveShip();
}

void ConverterCoreModel::collect() {
    if (stage() != Stage::finished)
        return;
    _didUsedConverter = true;
    // Has to come before put(), which lets go of the job.
    collectJob(*_job, _policy);
    put(nullptr);
    holdChanged.emit();
    objectChanged.emit();
}

} // namespace orbivane::converter
