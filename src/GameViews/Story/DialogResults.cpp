/// What an answer changes in the game: the hold, the captain, the ship and the main resources.
#include "GameViews/Story/DialogViewModel.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Story/Autorunner.hpp"

#include <algorithm>

namespace orbivane::story {
namespace {

constexpr std::string_view changingCategories[] = {"elements", "stock", "characters", "features"};

void append(Resources& list, const Resources& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// An empty list wipes the slate.
Resources applyTraits(const std::vector<SpeechItem>& results, GameUnitPerson& hero) {
    if (results.empty())
        for (const ResourceType trait : ResourceTypes::characters::types)
            hero.setCurrentValueForOption(0, trait);

    Resources changes;
    for (const SpeechItem& result : results) {
        const double amount = result.getValue();
        hero.incCurrentValueForOption(amount, result.type());
        changes.emplace_back(result.type(), amount);
    }
    return changes;
}

/// One sentence on what grew and by how much: "Upgrade complete: metal capacity +80".
void announceUpgrade(const std::string& what, double gain) {
    GameModel::instance().results.showBattleResult.emit(
        {.title = LOC("main.upgradeGrew", what + " +" + numberText(gain))});
}

/// A module's option may have a name of its own, as the hold's metals are its metal capacity.
std::string upgradedName(std::string_view moduleType, ResourceType option) {
    const std::string key = "upgrade." + std::string(moduleType) + "." + std::string(option.name());
    return hasText(key) ? LOC(key) : option.title();
}

/// A dialog's upgrade raises the option's maximum by a level's step each time, and leaves its
/// level as it was.
void upgrade(GameObject& object, ResourceType option, int levels, const std::string& what) {
    const double before = object.maxValue(option);
    int made = 0;
    for (; made < levels && object.canUpdateOption(option); ++made)
        object.finishUpdateDialogForOptionType(option);
    if (made > 0)
        announceUpgrade(what, object.maxValue(option) - before);
}

void upgradeModule(const GameShip& ship, ResourceType option, const Record& order) {
    const std::string moduleName = order["moduleType"].textOr("");
    const ResourceType moduleType = ResourceTypes::find("ship", moduleName);
    if (moduleType == ResourceTypes::ship::jumper) {
        const double gain = 1;
        ship.jumper().incCurrentValueForOption(gain, features::generate);
        announceUpgrade(option.title(), gain);
    } else if (const auto module = ship.moduleWithType(moduleType)) {
        upgrade(*module, option, order["incLevel"].integerOr(0), upgradedName(moduleName, option));
    }
    GameModel::instance().updateGamePanelValues(true);
}

/// A loss takes what there is, so that no answer can be refused.
Resources changeMainResource(ResourceType type, double amount) {
    GameModel& model = GameModel::instance();
    return model.incMainResources({{type, std::max(amount, -model.mainResourceAmount(type))}})
        .resultAdded;
}

/// The repair is whole, even when the price was cut to the metals on hand.
Resources repairHull(double cost) {
    GameModel& model = GameModel::instance();
    const Payment paid = model.incMainResources({{features::metals, -cost}});
    if (paid)
        model.getShip()->stock().finishRepairForOptionType(features::armor);
    return paid.resultAdded;
}

} // namespace

void DialogViewModel::checkResults(const SpeechGroup& results) {
    if (results.conditions) {
        for (const auto& [category, conditions] : results.conditions->categories)
            for (const SpeechItem& condition : conditions)
                if (const SpeechGroup* branch =
                        condition.results(checkConditionResource(condition)))
                    checkResults(*branch);
        return;
    }

    const bool changesAnything = std::ranges::any_of(
        changingCategories, [&results](std::string_view name) { return results.has(name); });
    if (changesAnything && GameModel::instance().getShip())
        applyChanges(results);

    const auto& transitions = results.items("transitions");
    if (!transitions.empty())
        followTransition(transitions.size() == 1 ? transitions.front()
                                                 : engine::random().pick(transitions));
}

void DialogViewModel::applyChanges(const SpeechGroup& results) {
    GameModel& model = GameModel::instance();
    for (const char* category : {"elements", "stock"})
        for (const SpeechItem& result : results.items(category))
            model.getShip()->stock().manipulateWithData(result);

    Resources changes;
    if (results.has("characters"))
        changes = applyTraits(results.items("characters"), *model.hero());
    for (const SpeechItem& result : results.items("features"))
        append(changes, applyFeature(result));

    // What an answer changed answers the player's tap, beside the dialog that it belongs to,
    // rather than wait for the dialog to leave room.
    if (!changes.empty())
        model.results.showResourceResult.emit({.resources = changes, .answersATap = true});
    model.saveShip();
}

Resources DialogViewModel::applyFeature(const SpeechItem& result) {
    GameModel& model = GameModel::instance();
    const ResourceType type = result.type();
    if (result.data().has("update")) {
        upgrade(*model.hero(), type, result.data()["update"]["incLevel"].integerOr(0),
                type.title());
        return {};
    }
    if (result.data().has("updateModule")) {
        upgradeModule(*model.getShip(), type, result.data()["updateModule"]);
        return {};
    }
    if (placeholders::isNamedBy(result))
        return applyPlaceholder(result.value().text());

    const double amount = result.getValue();
    if (model.isMainResourceOption(type))
        return changeMainResource(type, amount);
    for (const auto& [moduleType, module] : model.getShip()->modules())
        module->incCurrentValueForOption(amount, type);
    return {{type, amount}};
}

Resources DialogViewModel::applyPlaceholder(const std::string& name) {
    if (name != placeholders::shipDiagnostic && name != placeholders::autorunner)
        return {};
    const auto remembered = _dialogSpecialResources.extract(name);
    if (!remembered)
        return {};
    if (name == placeholders::shipDiagnostic)
        return repairHull(remembered.mapped());
    doAutorunner(_gameEvent->params()["asteroid"].isTrue());
    return {};
}

} // namespace orbivane::story
