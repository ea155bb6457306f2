/*
 * Turns the fields that name an object into records and back, reading ids through `idFromRecord`
 * so that one saved as a number returns as text.
 */
#include "BusinessLayer/ObjectData.hpp"

namespace orbivane {

using engine::Record;

namespace {

// Keeps an empty text from being written as if it were a value. `id` does not pass through here,
// so it is written even when empty.
Record unlessEmpty(const std::string& text) {
    return text.empty() ? Record() : Record(text);
}

} // namespace

std::string idFromRecord(const Record& id) {
    return id.toText().value_or("");
}

ObjectData ObjectData::fromRecord(const Record& record) {
    return {.id = idFromRecord(record["id"]),
            .typeId = idFromRecord(record["typeId"]),
            .classKey = record["class"].textOr(""),
            .uniqId = idFromRecord(record["uniqId"]),
            .params = record["params"]};
}

Record ObjectData::toRecord() const {
    return Record::map({{"id", id},
                        {"typeId", unlessEmpty(typeId)},
                        {"class", unlessEmpty(classKey)},
                        {"uniqId", unlessEmpty(uniqId)},
                        {"params", params}});
}

ItemKind ItemKind::fromRecord(const Record& record) {
    return {idFromRecord(record["id"]), idFromRecord(record["typeId"])};
}

Record ItemKind::toRecord() const {
    return ObjectData{.id = id, .typeId = typeId}.toRecord();
}

} // namespace orbivane
