/*
 * Gives the kinds of stock items their names, art paths, pictures and option lists on top of
 * GameObject. Ore and containers also work together: a GameOre scales its yields when it is built,
 * and addGameOre then adds those yields and the weight of the piece to the container's current
 * values. A container can have the host's factory build an empty one like itself. Containers and
 * capsules find the converter job that works on them through the host's event list.
 */
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "BusinessLayer/ObjectFactory.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "Utils/Common.hpp"
#include "Utils/Locales.hpp"

#include <map>

namespace orbivane {

namespace {

std::string artPath(const GameObject& item) {
    return "GameResources/units/" + std::string(item.unitType().name()) + "/";
}

InfoViewParams describedBy(const GameObject& item, ObjectPicture picture) {
    return {.descriptionView = DescriptionView{item.description(), std::move(picture)}};
}

// Containers and reagents list the same amounts.

std::vector<ResourceType> loadOptions() {
    return {features::capacity, features::metals, features::minerals, features::food};
}

std::vector<ResourceType> yieldOptions() {
    return {features::metals, features::food, features::minerals};
}

} // namespace

GameItem::GameItem(const DefinitionData& data, const Record& currentParams)
    : GameObject(std::make_unique<BaseObject>(data.ofTypeBlock()), currentParams) {}

// Implants

GameComponent::GameComponent(const DefinitionData& data, const Record& currentParams)
    : GameItem(data, currentParams), _calculateWithPercent(data.params["percent"].isTrue()) {}

const Resource* GameComponent::feature() const {
    // Takes the first option in map order that is not the medal, so an implant is expected to
    // carry one real feature. Null when there is no option besides the medal.
    for (const auto& [type, option] : currentOptions()) {
        if (type != features::medal)
            return &option.resource;
    }
    return nullptr;
}

std::string GameComponent::name() const {
    return LOC("main.component");
}

std::string GameComponent::avatarPath() const {
    return artPath(*this) + id() + "/" + typeId() + "/avatar@2x.png";
}

ObjectPicture GameComponent::converterViewParams() const {
    return {.avatarPath = avatarPath(), .avatarSize = {100, 100}, .avatarConvertSize = {100, 100}};
}

// Ore

GameOre::GameOre(const DefinitionData& data, const Record& currentParams)
    : GameItem(data, currentParams) {
    // The data gives a piece's yield in hundredths.
    for (const auto& [type, levels] : defaultOptions()) {
        // The base constructor has already filled the current options, so ownOption finds an entry
        // for each type. A yield of 250 becomes 2.5. Only the current value is scaled, not the
        // level's, and writing to the resource directly leaves the host out of it.
        Resource& yield = ownOption(type)->resource;
        yield.setValue(yield.getValue() / 100);
    }
}

int GameOre::weight() const {
    static const std::map<std::string, int> ofStones = {{"1", 3}, {"2", 2}, {"3", 4}, {"4", 2},
                                                        {"5", 2}, {"6", 4}, {"7", 2}};
    static const std::map<std::string, int> ofLivingThings = {{"1", 2}, {"2", 3}, {"3", 4}};
    // The same typeId means different things in the two tables: "1" weighs 3 among stones and 2
    // among living things. Any id other than stones uses the second table, and an unlisted typeId
    // weighs 1.
    const auto& weights = id() == ResourceTypes::ore::stones.name() ? ofStones : ofLivingThings;
    const auto found = weights.find(typeId());
    return found == weights.end() ? 1 : found->second;
}

// Containers

bool GameContainer::addGameOre(const GameOre& piece) {
    // Options that the container lacks are skipped, because the increment then answers false and
    // changes nothing.
    for (const auto& [type, option] : piece.currentOptions())
        incCurrentValueForOption(option.resource.getValue(), type);
    // Fullness grows by the weight of the piece, not by what it yields.
    incCurrentValueForOption(piece.weight(), features::fullness);
    // Tells whether there is room left after this piece. With a capacity of 10, a weight of 2 on a
    // fullness of 8 makes 10 and answers false. The piece has been added by then, even if it goes
    // past the capacity.
    return currentValue(features::fullness) < currentValue(features::capacity);
}

std::shared_ptr<GameContainer> GameContainer::emptyTwin() const {
    // Only the capacity's level is passed on, so the other options start from the values of their
    // definition and nothing of this container's load is copied.
    ObjectData entry{.id = id(), .typeId = typeId()};
    entry.params.edit("features")
        .edit("capacity")
        .set("index", defaultOptionsIndexForOption(features::capacity));
    auto twin = ObjectHost::current().factory().build<GameContainer>(entry, unitType().name());
    // The level alone would give the capacity of the definition. Setting the value as well carries
    // over a capacity that the converter has raised, as both the maximum and the current value of
    // the twin.
    if (twin)
        twin->finishUpdateConverter(features::capacity, currentValue(features::capacity));
    return twin;
}

std::string GameContainer::name() const {
    return LOC("main.container");
}

ActiveEvents GameContainer::checkActiveEvents() const {
    return {.containerConverterEvent = findEvent(EventType::containerConverter)};
}

std::string GameContainer::description() const {
    return LOC("container description");
}

std::string GameContainer::avatarPath() const {
    return artPath(*this) + id() + "/avatar.png";
}

InfoViewParams GameContainer::infoViewParams() const {
    return describedBy(
        *this,
        {.avatarPath = avatarPath(), .avatarSize = {104, 109.125f}, .avatarOffset = {.y = 18}});
}

ObjectPicture GameContainer::converterViewParams() const {
    return {.avatarPath = avatarPath(),
            .avatarSize = {73.6f, 77.6f},
            .avatarConvertSize = {832.f / 9, 97},
            .showCheckOptions = true};
}

std::vector<ResourceType> GameContainer::infoOptions() const {
    return loadOptions();
}

std::vector<ResourceType> GameContainer::converterCheckOptions() const {
    return yieldOptions();
}

// Elements

std::string GameElement::name() const {
    // Id "2" with typeId "1" looks up "elements_2_1_name".
    return LOC("elements_" + id() + "_" + typeId() + "_name");
}

std::string GameElement::description() const {
    return LOC("elements_" + id() + "_" + typeId() + "_dscrp") + " " +
           numberText(currentValue(features::capacity));
}

RigData GameElement::rigData() const {
    // Works on a copy, so the folder and pace set below do not reach the shared view parameters.
    RigData rig = viewParams().rigSettings;
    rig.fileName = "GameResources/" + artFolder() + "/";
    rig.pace = RigPace::element;
    return rig;
}

InfoViewParams GameElement::infoViewParams() const {
    // An element with a rig is shown by it; the others fall back to a flat picture from the same
    // art folder.
    if (viewParams().rig)
        return describedBy(*this, ObjectPicture::ofRig(rigData()));
    return describedBy(*this, {.avatarPath = "GameResources/" + artFolder() + "/avatar.png",
                               .avatarSize = {130, 130}});
}

ObjectPicture GameElement::converterViewParams() const {
    return ObjectPicture::ofRig(rigData());
}

// Capsules

GameFreezed::GameFreezed(const DefinitionData& data, const Record& currentParams)
    : GameItem(data, currentParams), _resultCapacity(data.typeInfo()["capacity"]) {}

std::string GameFreezed::name() const {
    return LOC("stock.detail.capsule");
}

ActiveEvents GameFreezed::checkActiveEvents() const {
    return {.unfreezeConverterEvent = findEvent(EventType::unfreezeConverter)};
}

std::string GameFreezed::description() const {
    return LOC("freezed description");
}

std::string GameFreezed::avatarPath() const {
    // The folder is the typeId, except for type "1", whose art lies in a folder with a name of its
    // own.
    return artPath(*this) + (typeId() == "1" ? "freezeKontainer_0" : typeId()) + "/avatar@2x.png";
}

InfoViewParams GameFreezed::infoViewParams() const {
    return describedBy(*this, {.avatarPath = avatarPath(), .avatarSize = {820.f / 3, 440.f / 3}});
}

ObjectPicture GameFreezed::converterViewParams() const {
    return {.avatarPath = avatarPath(),
            .avatarSize = {287, 154},
            .avatarConvertSize = {205, 110},
            .avatarOffset = {.x = 57}};
}

// Reagents

std::string GameReagent::name() const {
    static const std::map<std::string, std::string> packOf = {
        {"1", "flux"}, {"2", "yeast"}, {"6", "thaw"}, {"7", "solvent"}};
    const auto found = packOf.find(id());
    // Id "6" gives the text of "shop.pack.thaw". An id that is not in the table gets an empty name
    // instead of a lookup with an incomplete key.
    return found == packOf.end() ? std::string() : LOC("shop.pack." + found->second);
}

std::string GameReagent::description() const {
    return LOC("container description");
}

std::string GameReagent::avatarPath() const {
    return artPath(*this) + id() + "/avatar.png";
}

std::vector<ResourceType> GameReagent::infoOptions() const {
    return loadOptions();
}

std::vector<ResourceType> GameReagent::converterCheckOptions() const {
    return yieldOptions();
}

} // namespace orbivane
