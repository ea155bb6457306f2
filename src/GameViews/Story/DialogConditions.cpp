/// What a dialog reads from the game: whether conditions hold, and the numbers in its texts.
#include "GameViews/Story/DialogViewModel.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"
#include "Engine/Core/Strings.hpp"
#include "GameModel/GameModel.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::story {
namespace {

/// The main resource, or the option as the first module that has it holds it. The crew quarters
/// answer for the captain.
std::optional<double> heldAmount(ResourceType type) {
    const GameModel& model = GameModel::instance();
    // Without a ship the result is empty rather than 0, so a condition fails even when it asks for
    // 0 or less.
    if (!model.getShip())
        return std::nullopt;
    if (model.isMainResourceOption(type))
        return model.mainResourceAmount(type);
    // The first module that has the option answers, so the order of moduleTypes decides when
    // several modules have it.
    for (const ResourceType module : GameShip::moduleTypes)
        if (const auto* option =
                model.getShip()->moduleWithType(module)->getCurrentObjectForOption(type))
            return option->getValue();
    return std::nullopt;
}

bool isInHold(const SpeechItem& condition) {
    const auto ship = GameModel::instance().getShip();
    if (!ship)
        return false;
    // Object ids are text, so a value that parses as a number is put through numberText before the
    // comparison. Other text is compared as it stands.
    const auto drawn = condition.value().parse();
    const std::string id = drawn ? numberText(drawn->number) : condition.value().text();
    return std::ranges::any_of(ship->stock().objects(condition.type()),
                               [&id](const auto& object) { return object->id() == id; });
}

/// By the name of their category, then as listed.
std::vector<const SpeechItem*> itemsOf(const SpeechGroup& group) {
    // The pointers lead into the group, which must outlive the list.
    std::vector<const SpeechItem*> items;
    for (const auto& [category, listed] : group.categories)
        for (const SpeechItem& item : listed)
            items.push_back(&item);
    return items;
}

/// In minutes, or in hours when that would take three digits.
double insuredTime() {
    constexpr double minute = 60;
    constexpr double hour = 3600;
    // The switch comes at 6000 seconds: 5999 gives 99, counted in minutes, while 6000 gives 1 and
    // 7200 gives 2, counted in hours. The caller gets the bare number without its unit.
    constexpr double hoursFrom = 100 * minute;
    const double seconds = heldAmount(features::insurance).value_or(0);
    return std::floor(seconds / (seconds >= hoursFrom ? hour : minute));
}

double hullRepairCost() {
    const auto ship = GameModel::instance().getShip();
    if (!ship)
        return 0;
    const InfoOption hull = ship->stock().createInfoOption(features::armor);
    // Rounded here because localizedString remembers this number and repairHull later charges it,
    // so the price in the text is the price asked.
    return std::max(0.0, roundHalfUp(hull.repairDifference(hull.currentOptionValue().read())));
}

double fullnessPercent(const GameUnitDroidWorker* droid) {
    const auto container = droid ? droid->containerStandart() : nullptr;
    const double capacity = container ? container->currentValue(features::capacity) : 0;
    // No droid, no container and an empty capacity all end here, which also keeps the division
    // below from dividing by zero.
    if (capacity <= 0)
        return 0;
    // Rounding up lets a nearly empty container show something: 1 of 300 gives 1, and only a
    // fullness of 0 gives 0.
    return std::ceil(container->currentValue(features::fullness) * 100 / capacity);
}

} // namespace

bool DialogViewModel::allowedConditionsForAnswer(const BaseSpeech& answer) {
    if (GLOBALS().videoMode)
        return true;
    const auto holds = [this](const SpeechItem* item) { return checkConditionResource(*item); };
    // Checking stops at the first item that fails. As checkConditionResource also records the
    // autorunner, an autorunner item behind a failed one is not recorded.
    const auto required = itemsOf(answer.conditions());
    if (!std::ranges::all_of(required, holds))
        return false;
    if (answer.hasConditionsOR())
        return std::ranges::any_of(itemsOf(answer.conditionsOR()), holds);
    // An empty list passes all_of above, so an answer that says it has conditions but lists no
    // item is refused here.
    return !answer.hasConditions() || !required.empty();
}

bool DialogViewModel::checkConditionResource(const SpeechItem& condition) {
    if (condition.type() == features::autorunner) {
        // Only the presence of this entry counts: applyPlaceholder starts the autorunner if it
        // finds the entry and does nothing otherwise.
        _dialogSpecialResources[std::string(placeholders::autorunner)] = 1;
        return true;
    }
    if (condition.parentType() == "stock")
        return isInHold(condition);

    const auto held = heldAmount(condition.type());
    if (!held)
        return false;
    // Holding exactly the amount is enough: 50 needed and 50 held passes.
    if (!placeholders::isNamedBy(condition))
        return condition.getValue() <= *held;
    // The condition names a placeholder, so the amount needed is the one remembered when a text
    // quoted it. If 120 was quoted, 119 held fails, and if nothing was quoted yet the condition
    // fails too.
    const auto needed = _dialogSpecialResources.find(condition.value().text());
    return needed != _dialogSpecialResources.end() && needed->second <= *held;
}

double DialogViewModel::placeholderValue(std::string_view name) const {
    // A remembered number wins over a fresh one, so later texts repeat what was first quoted until
    // applyPlaceholder takes the entry out.
    if (const auto known = _dialogSpecialResources.find(name);
        known != _dialogSpecialResources.end())
        return known->second;
    if (name == placeholders::insurance)
        return insuredTime();
    if (name == placeholders::shipDiagnostic)
        return hullRepairCost();
    return fullnessPercent(_gameEvent->droid.get());
}

std::string DialogViewModel::localizedString(const std::string& key) {
    using namespace placeholders;
    std::string text = _locale[key];
    // The first of these names found in the text is replaced wherever it occurs, and the search
    // ends there, so one text is filled with one kind of number.
    for (const std::string_view name : {insurance, shipDiagnostic, containerFullness}) {
        if (text.find(name) == std::string::npos)
            continue;
        const double value = placeholderValue(name);
        // Remembered as a plain number, without the percent sign, for the conditions and results
        // that name the same placeholder.
        _dialogSpecialResources[std::string(name)] = value;
        return engine::replaceAll(text, name,
                                  numberText(value) + (name == containerFullness ? "%" : ""));
    }
    return text;
}

} // namespace orbivane::story
