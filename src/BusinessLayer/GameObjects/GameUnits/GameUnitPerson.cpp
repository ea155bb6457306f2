#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"

#include "BusinessLayer/ObjectHost.hpp"
#include "Utils/Common.hpp"
#include "Utils/Locales.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane {

namespace {

namespace ranks = ResourceTypes::ranks;

constexpr int recruitImplantSlots = 4;
constexpr int implantSlotsPerRank = 2;

constexpr int mineralsPerMissionLevel = 5;
constexpr int mostLevelsAtOnce = 2;
constexpr Millis rewardDelay = 500ms;

constexpr double secondsPerMinute = 60;
constexpr double minutesPerHour = 60;

struct Portrait {
    ResourceType option;
    const char* avatar = nullptr;
};

constexpr Portrait optionPortraits[] = {{features::intellect, "a2"},
                                        {features::response, "a3"},
                                        {features::accuracy, "a7"},
                                        {features::life, "a5"}};

std::string portraitPath(const std::string& avatar) {
    return "GameResources/dialogs/avatars/" + avatar + ".png";
}

/// The place in the list of ranks, from 0.
std::size_t rankReachedWith(double medals) {
    std::size_t place = 0;
    while (place + 1 < std::size(ranks::types) && medals >= ranks::types[place + 1].medals())
        ++place;
    return place;
}

} // namespace

GameUnitPerson::GameUnitPerson(const DefinitionData& data, const Record& currentParams,
                               const UnitKind& kind)
    : GameUnit(data, currentParams, kind) {}

GameUnitPerson::~GameUnitPerson() = default;

CurrentOptions GameUnitPerson::optionsOf(std::string_view category) const {
    CurrentOptions options = currentOptions();
    std::erase_if(options, [&](const auto& entry) { return entry.first.parentType() != category; });
    return options;
}

bool GameUnitPerson::setCurrentValueForOption(Value value, ResourceType type) {
    if (type.parentType() == "missions") {
        setMissionCounter(value.read(), type);
        return true;
    }
    const bool wasSet = GameUnit::setCurrentValueForOption(std::move(value), type);
    if (wasSet && type == features::life && currentValue(type) <= 0)
        treatWithFoodOnHand();
    return wasSet;
}

void GameUnitPerson::nanoClean() {
    static constexpr ResourceType kept[] = {features::insurance, features::lifeTime,
                                            features::medal};
    if (const auto fresh = freshTwin())
        resetFeaturesFrom(*fresh, kept);
}

// Ranks and missions

RankData GameUnitPerson::rankData() const {
    const double medals = currentValue(features::medal);
    const std::size_t place = rankReachedWith(medals);
    RankData data{.rank = {ranks::types[place], medals}};
    if (place + 1 < std::size(ranks::types)) {
        const ResourceType next = ranks::types[place + 1];
        data.maxMedals = Resource(next, next.medals());
    }
    return data;
}

int GameUnitPerson::converationDataMaxMedals() const {
    return recruitImplantSlots +
           implantSlotsPerRank * int(rankReachedWith(currentValue(features::medal)));
}

void GameUnitPerson::setMissionCounter(double count, ResourceType mission) {
    const OptionLevel* firstToReach = getNextUpdateObjectForOption(mission);
    if (!firstToReach)
        return;

    CurrentOption& counter = *ownOption(mission);
    counter.resource.setValue(count);
    int reached = 0;
    for (const OptionLevel* next = firstToReach;
         reached < mostLevelsAtOnce && next && count >= next->resource.getValue();
         next = getNextUpdateObjectForOption(mission)) {
        ++counter.index;
        ++reached;
    }
    if (reached > 0)
        rewardMission(mission, *firstToReach, reached);
}

void GameUnitPerson::rewardMission(ResourceType mission, const OptionLevel& firstReached,
                                   int levels) {
    incCurrentValueForOption(levels, features::medal);

    ObjectHost& host = ObjectHost::current();
    // The deed's name is quoted as a name on a line of its own, so that no line ends inside it;
    // the count beneath says what it counts ("Parcels opened: 1").
    const std::string deed = LOC("apartment.deed", LOC("missions." + firstReached.titleData));
    host.showAchievement(LOC("apartment.achievement") + "\n" + deed + "\n" + mission.title() +
                         ": " + firstReached.resource.value().text());
    // The reward is saved with the level that earned it, so that a game that ends in between
    // has both or neither: the level alone would have lost the reward, the reward alone would
    // be paid once more. Only the showing waits for the banner.
    const Resources reward{{features::minerals, levels * mineralsPerMissionLevel}};
    const Resources added = host.earnShownLater(reward);
    host.saveShip();
    // The reward names its deed, as it may come when the banner is long gone or was missed.
    host.performLater(rewardDelay, [&host, reward, added, title = LOC("apartment.reward", deed)] {
        host.showOnPanel(added);
        host.showResourceResult(title, reward);
    });
}

// Health

void GameUnitPerson::treatWithFoodOnHand() {
    ObjectHost& host = ObjectHost::current();
    const double food = host.mainResourceAmount(features::food).value_or(0);
    if (food <= 0 || _isBeingTreated)
        return;
    const double eaten = food - treamentByFood(food);
    host.changeMainResources({{features::food, -eaten}}, false);
    host.saveShip();
}

double GameUnitPerson::treamentByFood(double food) {
    const double healed =
        std::min(avaliableIncrementValueForOption(features::life).value_or(0), food);
    if (healed <= 0)
        return food;

    // The food is not paid for yet, so setting the life must not start a second treatment.
    _isBeingTreated = true;
    incCurrentValueForOption(healed, features::life);
    _isBeingTreated = false;

    ObjectHost::current().showResourceResult(LOC("main.treatment"),
                                             {{features::life, healed}, {features::food, -healed}});
    return food - healed;
}

// Age

void GameUnitPerson::startLifeTimer() {
    _lifeTimer = std::make_unique<Owner>();
    ObjectHost::current().addToEventTimers(*_lifeTimer, [this] { liveOneSecond(); });
}

void GameUnitPerson::stopLifeTimer() {
    _lifeTimer.reset();
}

void GameUnitPerson::liveOneSecond() {
    Resource* age = currentResource(features::lifeTime);
    if (!age)
        return;
    age->setValue(age->getValue() + 1);
    if (std::fmod(age->getValue(), secondsPerMinute) != 0)
        return;

    // Counted in whole minutes: sixty sixtieths, added one by one, fall just short of the hour.
    const double minutes = roundHalfUp(currentValue(missions::raidTime) * minutesPerHour);
    setMissionCounter((minutes + 1) / minutesPerHour, missions::raidTime);
}

// Presentation

std::string GameUnitPerson::name() const {
    return LOC("person_name");
}

std::string GameUnitPerson::avatarPath() const {
    return portraitPath("a");
}

InfoViewParams GameUnitPerson::infoViewParams() const {
    InfoViewParams params{
        .showUpdateButton = true, .showRepairButton = true, .customSelectOptionView = true};
    for (const auto& [option, avatar] : optionPortraits) {
        params.customDescriptionViewParams[option] = {
            .description = LOC("person_infoOption_" + std::string(option.name()) + "_dscrp"),
            .avatar = portraitPath(avatar)};
    }
    return params;
}

ObjectPicture GameUnitPerson::converterViewParams() const {
    return {.avatarPath = "GameResources/units/person@2x.png",
            .avatarSize = {140, 140},
            .avatarConvertSize = {125, 125}};
}

} // namespace orbivane
