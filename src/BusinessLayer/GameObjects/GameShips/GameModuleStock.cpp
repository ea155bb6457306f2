/*
 * Guards what enters the hold and turns dialog results into changes of its lists. A result goes by
 * its category: elements are stacks with a count, while stock covers whole objects, and each can
 * be given or taken. Gifts are built by the host's factory, pass through `addObjectForOption` like
 * other additions, and are then announced. The hold also shares the drive and the quarters, so
 * that an upgrade of the metals can reach them.
 */
#include "BusinessLayer/GameObjects/GameShips/GameModuleStock.hpp"

#include "BusinessLayer/Announcements.hpp"
#include "BusinessLayer/BaseObjects/BaseDialogs/BaseSpeech.hpp"
#include "BusinessLayer/BaseObjects/BaseUnits/UnitKind.hpp"
#include "BusinessLayer/ObjectFactory.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "Utils/Common.hpp"

#include <algorithm>

namespace orbivane {

namespace {

namespace stock = ResourceTypes::stock;

/// Stock items exist only as variants, so a result that names none means the first.
std::string variantOf(const SpeechItem& result) {
    return result.data()["typeId"].toText().value_or("1");
}

ObjectData giftOf(const SpeechItem& result) {
    // An implant's id comes from the result's data, since its value is not read here; other gifts
    // carry their id as the value. Units get an empty type id, stock items their variant.
    if (result.type() == stock::components)
        return {.id = idFromRecord(result.data()["id"]), .typeId = variantOf(result)};
    const bool isUnit = findUnitKind(result.name()) != nullptr;
    return {.id = result.value().text(), .typeId = isUnit ? "" : variantOf(result)};
}

std::string announcementOf(const GameObject& gift) {
    if (gift.unitType() == stock::components)
        return implantAddedText();
    return exclaimed(addedToHoldText(gift.name()));
}

bool hasLowerId(const std::shared_ptr<GameObject>& a, const std::shared_ptr<GameObject>& b) {
    const auto first = engine::parseNumber(a->id());
    const auto second = engine::parseNumber(b->id());
    // Compares as numbers, so "9" comes before "10". Ids that are not numbers follow all numeric
    // ones and count as equal among themselves, which keeps this a valid order for sorting.
    return first && (!second || *first < *second);
}

} // namespace

GameModuleStock::GameModuleStock(const DefinitionData& data, const Record& currentParams,
                                 std::shared_ptr<GameModule> jumper,
                                 std::shared_ptr<GameModule> apartments)
    : GameModule(data, currentParams, ResourceTypes::ship::stock), _jumper(std::move(jumper)),
      _apartments(std::move(apartments)) {
    loadLists(stock::types, currentParams);
}

bool GameModuleStock::accepts(const GameObject& object) {
    return object.unitType() != stock::containers || object.currentValue(features::fullness) > 0;
}

bool GameModuleStock::addObjectForOption(std::shared_ptr<GameObject> object, ResourceType list) {
    // A null object is let through to the base method, which refuses it.
    if (object && !accepts(*object))
        return false;
    return GameModule::addObjectForOption(std::move(object), list);
}

void GameModuleStock::finishUpdateForOptionType(ResourceType type) {
    raiseOneLevel(type);
    if (type == features::metals) {
        // The drive is passed `energy`, not `consumption`, so it raises that one option and leaves
        // its generation alone.
        _jumper->finishUpdateForOptionType(features::energy);
        _apartments->finishUpdateForOptionType(features::food);
    }
}

// Dialog results

bool GameModuleStock::manipulateWithData(const SpeechItem& result) {
    const bool takes = result.value() == Value("-");
    // A result of another category changes nothing, yet the answer is still true.
    if (result.parentType() == "elements")
        takes ? takeElement(result) : giveElement(result);
    else if (result.parentType() == "stock")
        takes ? takeLowestId(result.type()) : giveObject(result);
    return true;
}

void GameModuleStock::takeElement(const SpeechItem& result) {
    const ObjectList& held = objects(stock::elements);
    const auto found = std::find_if(held.begin(), held.end(), [&](const auto& element) {
        return element->id() == result.name() && element->typeId() == variantOf(result);
    });
    if (found == held.end())
        return;
    GameObject& stack = **found;
    stack.incCurrentValueForOption(-1, features::capacity);
    // The count drops by one per result, and a stack that reaches zero leaves the list: from 2,
    // the second taking removes it. Removal comes last because it may destroy `stack`.
    if (stack.currentValue(features::capacity) <= 0)
        removeObject(stack, stock::elements);
}

void GameModuleStock::takeLowestId(ResourceType list) {
    ObjectList& held = objects(list);
    // The sort works on the hold's own list, so the new order stays. Being stable, it takes the
    // earlier of two objects with equal ids.
    std::stable_sort(held.begin(), held.end(), hasLowerId);
    if (!held.empty())
        held.erase(held.begin());
}

void GameModuleStock::giveElement(const SpeechItem& result) {
    ObjectHost& host = ObjectHost::current();
    const auto stack = host.factory().gameUnit(
        {.id = std::string(result.name()), .typeId = variantOf(result)}, stock::elements.name());
    if (!stack)
        return;
    // The result's value is the size of the stack. Each gift becomes a stack of its own, even
    // beside one of the same kind, and `takeElement` draws on the first match.
    stack->setCurrentValueForOption(result.getValue(), features::capacity);
    addObjectForOption(stack, stock::elements);
    host.showBattleResult(addedToHoldText(stack->name()));
}

void GameModuleStock::giveObject(const SpeechItem& result) {
    ObjectHost& host = ObjectHost::current();
    const auto gift = host.factory().gameUnit(giftOf(result), result.name());
    // The pointer is copied into the call, so `gift` can still be named afterwards. A gift that
    // could not be built, or an empty container, is refused and goes unannounced.
    if (addObjectForOption(gift, result.type()))
        host.showBattleResult(announcementOf(*gift));
}

} // namespace orbivane
