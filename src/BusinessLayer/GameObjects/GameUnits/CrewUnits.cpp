/*
 * Gives the units on sale their pictures, the worker its containers and the spacesuit its link to
 * the hero. A worker builds its containers from its definition and their saved state, trades a
 * loaded one for an empty one, and saves the list. A spacesuit's option methods turn to the hero
 * first and use the suit's own values where he has none, or where `wearerFor` leaves him out. Both
 * the building of a worker and the options of a suit go through the current ObjectHost.
 */
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "BusinessLayer/GameObjects/SaveLists.hpp"
#include "BusinessLayer/ObjectFactory.hpp"
#include "BusinessLayer/ObjectHost.hpp"

#include <algorithm>

namespace orbivane {

using engine::Record;

namespace {

constexpr PictureSize converterBox{100, 120};
constexpr float converterShare = 0.7f;
constexpr float traderShare = 0.54f;

/// The soldier whose picture is too tall for the trader's usual frame.
constexpr std::string_view tallSoldierId = "4";

/// The hero, when a spacesuit has to ask him about the option.
std::shared_ptr<GameUnitPerson> wearerFor(ResourceType type) {
    // The result is null without a hero too, so callers need a single check before they fall back
    // on the suit.
    const bool isSuitsOwn =
        type == features::medal || type == features::speed || type == features::shootsCount;
    return isSuitsOwn ? nullptr : ObjectHost::current().hero();
}

} // namespace

// Pictures

ObjectPicture GameUnitMachinery::shopPicture(float share, float offsetY) const {
    // A smaller share makes a larger picture: for the box of 100 by 120, 0.7 gives about 143 by
    // 171, and 0.54 about 185 by 222.
    return {.avatarPath = std::string("GameResources/interface/shop/shop-machinery-") +
                          shopPictureKind() + "-" + id() + "@2x.png",
            .avatarSize = {converterBox.width / share, converterBox.height / share},
            .avatarConvertSize = converterBox,
            .avatarOffset = {.y = offsetY}};
}

ObjectPicture GameUnitMachinery::converterViewParams() const {
    const Resource* armor = getCurrentObjectForOption(features::armor);
    // A unit without armor counts as whole; only armor that exists and is used up switches to the
    // rig.
    const bool isBroken = armor != nullptr && armor->getValue() <= 0;
    return isBroken ? GameUnit::converterViewParams() : shopPicture(converterShare);
}

std::optional<ObjectPicture> GameUnitMachinery::saleshopViewParams() const {
    return shopPicture(traderShare);
}

std::optional<ObjectPicture> GameUnitDroidSoldier::saleshopViewParams() const {
    // A share of 0.66 draws him at about 152 by 182, smaller than the other soldiers.
    return id() == tallSoldierId ? shopPicture(0.66f, 30) : shopPicture(traderShare);
}

ObjectPicture GameUnitSpacesuit::converterViewParams() const {
    const ObjectPicture picture = GameUnitMachinery::converterViewParams();
    // A rig means that the suit is broken, and that picture is kept. A whole suit gets its shop
    // picture again, now with an offset.
    return picture.rig ? picture : shopPicture(converterShare, -10);
}

std::optional<ObjectPicture> GameUnitSpacesuit::saleshopViewParams() const {
    return shopPicture(0.6f, 15);
}

// Workers

GameUnitDroidWorker::GameUnitDroidWorker(const DefinitionData& data, const Record& currentParams,
                                         const UnitKind& kind)
    : GameUnitMachinery(data, currentParams, kind) {
    ObjectFactory& factory = ObjectHost::current().factory();
    // A carried container keeps its saved id, as every other saved object does: a fresh one on
    // each load would make a reloaded game save differently, and so be taken for damaged.
    for (const Record& entry : data.params["containersStandart"].elements()) {
        addToContainersStandart(factory.build<GameContainer>(
            withSavedState(entry, currentParams["containersStandart"]), "containers"));
    }
}

std::shared_ptr<GameContainer> GameUnitDroidWorker::containerStandart(int number) const {
    return numbered(_containersStandart, number);
}

void GameUnitDroidWorker::addToContainersStandart(std::shared_ptr<GameContainer> container) {
    // A null container is dropped here, so users of the list need no check of their own.
    if (container)
        _containersStandart.push_back(std::move(container));
}

bool GameUnitDroidWorker::removeContainer(const GameContainer& container) {
    // Compares addresses, so of two containers with equal contents only the very one handed in is
    // removed.
    const auto found =
        std::find_if(_containersStandart.begin(), _containersStandart.end(),
                     [&](const auto& carried) { return carried.get() == &container; });
    if (found == _containersStandart.end())
        return false;
    _containersStandart.erase(found);
    return true;
}

std::shared_ptr<GameContainer> GameUnitDroidWorker::unloadContainer() {
    auto loaded = containerStandart();
    if (loaded) {
        // `loaded` keeps the container alive after it leaves the list. The empty twin goes to the
        // end: [A, B] becomes [B, new], so B is the next to be unloaded.
        removeContainer(*loaded);
        addToContainersStandart(loaded->emptyTwin());
    }
    return loaded;
}

std::shared_ptr<GameObject> GameUnitDroidWorker::selfUpdateObjectForType(ResourceType type) {
    // Lets the inherited `nanoClean` reach the first container and reset it along with the unit.
    if (type == features::capacity)
        return containerStandart();
    return GameUnit::selfUpdateObjectForType(type);
}

Record GameUnitDroidWorker::dataForSave() const {
    Record record = GameUnit::dataForSave();
    record.edit("params").set("containersStandart", saveRecordsOf(_containersStandart));
    return record;
}

// Spacesuits

Resource* GameUnitSpacesuit::currentResource(ResourceType type) {
    const auto hero = wearerFor(type);
    Resource* his = hero ? currentResourceOf(*hero, type) : nullptr;
    return his ? his : GameUnit::currentResource(type);
}

const Resource* GameUnitSpacesuit::getMaxObjectForOption(ResourceType type) const {
    const auto hero = wearerFor(type);
    const Resource* his = hero ? hero->getMaxObjectForOption(type) : nullptr;
    return his ? his : GameUnit::getMaxObjectForOption(type);
}

bool GameUnitSpacesuit::setCurrentValueForOption(Value value, ResourceType type) {
    const auto hero = wearerFor(type);
    // Once the hero has taken the value, the suit's own stays untouched; it is set only if he
    // refuses or is not asked.
    return (hero && hero->setCurrentValueForOption(value, type)) ||
           GameUnit::setCurrentValueForOption(value, type);
}

bool GameUnitSpacesuit::hasCurrentOption(ResourceType type) const {
    const auto hero = ObjectHost::current().hero();
    return (hero && hero->hasCurrentOption(type)) || GameUnit::hasCurrentOption(type);
}

bool GameUnitSpacesuit::hasDefaultOption(ResourceType type) const {
    const auto hero = ObjectHost::current().hero();
    return (hero && hero->hasDefaultOption(type)) || GameUnit::hasDefaultOption(type);
}

std::vector<ResourceType> GameUnitSpacesuit::shopUnitInfoOptions() const {
    using namespace features;
    return {armor, speed, damage, hill, shootsCount, attackDistance};
}

} // namespace orbivane
