/*
 * Reads the parts of a definition that all kinds of object share: identity, price, rank, looks,
 * sounds, converter data and option levels. The constructor fills the plain fields first and then
 * builds the levels of each feature from its first value, the entry's own upgrade rules and those
 * of the whole file. Derived classes may replace levels afterwards through setLevels or
 * setOnlyLevel.
 */
#include "BusinessLayer/BaseObjects/BaseObject.hpp"

#include "BusinessLayer/ObjectFactory.hpp"
#include "BusinessLayer/ObjectHost.hpp"

namespace orbivane {

using engine::Record;

namespace {

// Without an entry there is no price at all, while an entry that names none costs 0 minerals.
Resources readPrice(const Record& params) {
    if (params.isNull())
        return {};
    return params.has("price") ? resourcesFromRecord(params["price"])
                               : Resources{{features::minerals, 0}};
}

/// A type block may have its own: one type of a weapon takes implants that another does not.
std::optional<ConvertationData> readConvertation(const DefinitionData& definition) {
    // The block's record replaces the entry's as a whole; the two are not merged.
    const Record& block = definition.typeInfo();
    const Record& record = (block.has("convertation") ? block : definition.params)["convertation"];
    if (record.isNull())
        return {};
    ConvertationData data{.repairResources = resourcesFromRecord(record["repairResources"]),
                          .lootResources = resourcesFromRecord(record["lootResources"]),
                          .medals = record["medals"].integer()};
    for (const Record& component : record["lootComponents"].elements())
        data.lootComponents.push_back(ItemKind::fromRecord(component));
    for (const Record& id : record["updateComponents"].elements())
        data.updateComponents.push_back(idFromRecord(id));
    return data;
}

} // namespace

const Record& DefinitionData::typeInfo() const {
    return params["types"][typeId];
}

// The result refers to the same records as this one and must not outlive them.
DefinitionData DefinitionData::ofTypeBlock() const {
    return {id, typeId, uniqId, typeInfo(), updates};
}

BaseObject::BaseObject(const DefinitionData& data)
    : _viewParams(ViewParams::fromRecord(data.params["viewParams"])),
      _soundParams(SoundParams::fromRecord(data.params["soundParams"])),
      _id(data.id.empty() ? "1" : data.id), _typeId(data.typeId),
      _uniqId(ObjectHost::current().factory().claimUniqId(data.uniqId)),
      _price(readPrice(data.params)),
      _rank(ResourceTypes::find("ranks", data.params["rank"].textOr(""))),
      _convertationData(readConvertation(data)) {
    // Features whose name matches no known type are skipped.
    const Record& ownUpdates = data.params["updates"]["features"];
    for (const Resource& first : resourcesFromRecord(data.params["features"])) {
        if (first.type())
            setLevels(first.type(), buildLevels(first, ownUpdates[first.name()], data.updates));
    }
}

const OptionLevels& BaseObject::levels(ResourceType type) const {
    static const OptionLevels none;
    const auto found = _defaultOptions.find(type);
    return found == _defaultOptions.end() ? none : found->second;
}

// Converts the count from 1 into an index from 0: with two levels, 1 and 2 are found, while 0 and
// 3 give null.
const OptionLevel* BaseObject::level(ResourceType type, int index) const {
    const OptionLevels& all = levels(type);
    return index >= 1 && index <= int(all.size()) ? &all[index - 1] : nullptr;
}

// The check comes first because indexing the map would otherwise add an empty option for a type
// that the object lacks.
void BaseObject::setLevelValue(ResourceType type, int index, Value value) {
    if (level(type, index))
        _defaultOptions[type][index - 1].resource.setValue(std::move(value));
}

void BaseObject::setLevels(ResourceType type, OptionLevels levels) {
    _defaultOptions[type] = std::move(levels);
}

void BaseObject::setOnlyLevel(ResourceType type, Value value) {
    setLevels(type, {{.resource = {type, std::move(value)}}});
}

} // namespace orbivane
