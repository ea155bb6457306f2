/// What names one object to build: an entry of a save, of the shop or of an event.
#pragma once

#include "Engine/Core/Record.hpp"

#include <string>

namespace orbivane {

/// An id as text, whether it is written as one or as a number; empty when it is absent.
std::string idFromRecord(const engine::Record& id);

/// Only `id` is required; an empty text stands for a key that is absent.
struct ObjectData {
    std::string id = {};
    std::string typeId = {};
    /// The record's "class": a key of the class registry, such as "soldiers".
    std::string classKey = {};
    std::string uniqId = {};
    /// The saved state; none for a new object.
    engine::Record params = {};

    static ObjectData fromRecord(const engine::Record& record);
    engine::Record toRecord() const;
};

/// One variant of a stock item, as the converter remembers an implant.
struct ItemKind {
    std::string id = {};
    std::string typeId = {};

    static ItemKind fromRecord(const engine::Record& record);
    engine::Record toRecord() const;
    bool operator==(const ItemKind&) const = default;
};

} // namespace orbivane
