/// Saves the objects that another one holds, in the shape in which it holds them.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "Engine/Core/Record.hpp"

namespace orbivane {

template <typename T>
engine::Record saveRecordsOf(const List<T>& objects) {
    engine::Record records = engine::Record::list();
    for (const auto& object : objects)
        records.push(object->dataForSave());
    return records;
}

template <typename T>
engine::Record saveRecordsOf(const ById<T>& objects) {
    engine::Record records = engine::Record::map();
    for (const auto& [id, object] : objects)
        records.set(id, object->dataForSave());
    return records;
}

} // namespace orbivane
