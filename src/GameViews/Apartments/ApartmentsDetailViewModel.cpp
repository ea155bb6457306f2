/*
 * Decides what the crew quarters list in each mode and works on the hero's sheet: his health, his
 * mission counters and his treatment. The listing methods depend on the mode alone, except that
 * the manual also depends on the language. The others fetch the hero from the GameModel on each
 * call and keep no copy. `missions` and `repair` change him, and only `repair` saves.
 */
#include "GameViews/Apartments/ApartmentsDetailViewModel.hpp"

#include "GameModel/GameModel.hpp"
#include "GameViews/Apartments/ImplantPolicy.hpp"
#include "GameViews/Converter/Rules/SlotRows.hpp"
#include "Utils/Locales.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::apartments {
namespace {

bool hasManualInLibrary() {
    const std::string language = localesLanguage();
    return language == "ru" || language == "en";
}

MissionRow readMission(const GameUnitPerson& hero, ResourceType type) {
    // Null once the last level is reached, when the option's maximum serves as the threshold.
    const OptionLevel* next = hero.getNextUpdateObjectForOption(type);
    return {.mission = {type, hero.currentValue(type)},
            .to = next ? next->resource.getValue() : hero.maxValue(type),
            .currentLevel = hero.defaultOptionsIndexForOption(type),
            .maxLevel = hero.totalLevelsInDefaultOption(type)};
}

} // namespace

std::string categoryOf(Topic topic) {
    // Indexed by the enum's value, so the order must match Topic exactly. A new topic needs its
    // name at the same position.
    static constexpr const char* names[] = {
        "implants", "lichnosc", "lichnosc.health", "lichnosc.missions", "lichnosc.characters",
        "history",  "rasy",     "manual"};
    return names[static_cast<int>(topic)];
}

int MissionRow::count() const {
    // A part of a unit doesn't count yet: 9.9 is shown as 9.
    return static_cast<int>(std::floor(mission.getValue()));
}

double MissionRow::progress() const {
    // A threshold of 0 gives 0 instead of a division by zero. A count of 15 towards 20 gives 0.75,
    // and 25 is held at 1.
    return to > 0 ? std::clamp(count() / to, 0.0, 1.0) : 0;
}

std::vector<Topic> ApartmentsDetailViewModel::categories() const {
    if (_mode == Mode::achievements)
        return {Topic::lichnosc};
    // The order matters: the window opens on the first category, and the health panel's upgrade
    // relies on the implants being at index 0.
    if (_mode == Mode::everything)
        return {Topic::implants, Topic::lichnosc, Topic::history, Topic::rasy};
    if (hasManualInLibrary())
        return {Topic::history, Topic::rasy, Topic::manual};
    return {Topic::history, Topic::rasy};
}

// The first entry is the one opened, so the achievements start with the missions and the full
// window with health.
std::vector<Topic> ApartmentsDetailViewModel::sheetEntries() const {
    if (_mode == Mode::achievements)
        return {Topic::missions, Topic::characters, Topic::health};
    return {Topic::health, Topic::missions, Topic::characters};
}

std::vector<HealthItem> ApartmentsDetailViewModel::health() const {
    const auto hero = GameModel::instance().hero();
    InfoViewParams look = hero->infoViewParams();
    std::vector<HealthItem> items;
    for (const ResourceType option : hero->infoOptions())
        items.push_back({.info = hero->createInfoOption(option),
                         .avatar = look.customDescriptionViewParams[option].avatar});
    return items;
}

Missions ApartmentsDetailViewModel::missions() {
    const auto hero = GameModel::instance().hero();
    std::vector types(std::begin(missions::types), std::end(missions::types));
    std::erase_if(types, [&](ResourceType type) { return !hero->hasCurrentOption(type); });
    // Types with an equal sort index keep their order from missions::types.
    std::ranges::stable_sort(types, {}, &ResourceType::sortIndex);

    Missions sheet;
    for (const ResourceType type : types) {
        // A counter that has passed levels at one go is paid for them first, so that the stars
        // show every level that the medals count.
        if (const MissionRow passed = readMission(*hero, type);
            passed.mission.getValue() > passed.to)
            hero->setCurrentValueForOption(passed.mission.getValue(), type);
        // Read again, because the row from before the award may hold an outdated level and
        // threshold. A counter exactly at its threshold isn't awarded here: with a threshold of
        // 10, 10 is left alone and 11 is set again.
        sheet.missions.push_back(readMission(*hero, type));
    }
    // Taken after the loop, so that it reflects the awards just made.
    sheet.rankData = hero->rankData();
    return sheet;
}

bool ApartmentsDetailViewModel::canUpdateOption(ResourceType option) {
    isHeroTarget = true;
    const auto rows = converter::baseReagents(
        {.object = GameModel::instance().hero(), .action = converter::Action::update},
        implantPolicy());
    return std::ranges::any_of(rows, [&](const auto& row) { return row.feature.type() == option; });
}

bool ApartmentsDetailViewModel::repair(ResourceType option) {
    GameModel& model = GameModel::instance();
    const auto hero = model.hero();
    const Resources price = hero->createInfoOption(option).repairPriceData();
    // Payment comes first. If it fails, the method returns before the hero is changed or anything
    // is saved.
    if (const Payment paid = model.incMainResources(price); !paid) {
        showShortageDialog(paid.resourceType, Record::map({{"trainings", "yes"}}));
        return false;
    }
    // The points healed equal the amount of the price's first resource without its sign: -12 heals
    // 12. An empty price heals 0, but the steps below still run.
    const double healed = price.empty() ? 0 : std::abs(price.front().getValue());
    // The same amount also counts towards the healing mission.
    hero->incCurrentValueForOption(healed, missions::healLife);
    hero->finishRepairForOptionType(option, healed);
    model.saveShip();
    return true;
}

} // namespace orbivane::apartments
