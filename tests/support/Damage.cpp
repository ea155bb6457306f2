/*
 * Damages a copy of some bytes or of a record in one way picked from a table, and returns it. Both
 * functions pick an entry, write its name to `kind` if given, and then apply it, so the name is
 * known even if applying it throws. Every random choice comes from `chance`, so the same input and
 * generator state give the same damage.
 */
#include "support/Damage.hpp"

#include <functional>

namespace testing_support {
namespace {

using engine::Random;
using engine::Record;

// May return the size itself, one past the last byte. That is a valid place for insert, substr and
// resize, but not for an index.
std::size_t placeIn(const std::string& bytes, Random& chance) {
    return static_cast<std::size_t>(chance.between(0, static_cast<int>(bytes.size())));
}

std::string someBytes(Random& chance, int most) {
    std::string bytes(static_cast<std::size_t>(chance.between(1, most)), '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(chance.between(0, 255));
    return bytes;
}

// Wraps from the inside out in a loop. The innermost list is empty, so nested(2) is [[[]]] and a
// depth of 90 gives 91 lists.
Record nested(int depth) {
    Record record = Record::list();
    for (int level = 0; level < depth; ++level)
        record = Record::list({std::move(record)});
    return record;
}

/// A value somewhere in the record, or the record itself when it holds nothing.
Record* someValue(Record& record, Random& chance) {
    // Walks down from the root. A root with contents is always left for one of its values; after
    // that each level has a one in six chance of ending the walk, and an empty container or a
    // plain value ends it too. The pointer leads into `record`, so it holds only while that is not
    // restructured.
    Record* value = &record;
    while (!value->empty() && (value->isMap() || value->isList()) &&
           (value == &record || chance.between(1, 6) > 1))
        value = value->isMap() ? &chance.pick(value->editItems()).second
                               : &chance.pick(value->editElements());
    return value;
}

} // namespace

std::string damageBytes(std::string bytes, Random& chance, std::string* kind) {
    using Damage = std::pair<const char*, std::function<void(std::string&)>>;
    const Damage damages[] = {
        {"a byte changed",
         [&](std::string& b) {
             if (!b.empty()) {
                 // The remainder turns the place past the end into index 0. The mask is never
                 // zero, so the byte always changes: 0x41 with mask 0x01 becomes 0x40.
                 char& byte = b[placeIn(b, chance) % b.size()];
                 byte = static_cast<char>(byte ^ chance.between(1, 255));
             }
         }},
        {"cut short", [&](std::string& b) { b.resize(placeIn(b, chance)); }},
        {"bytes inserted",
         [&](std::string& b) { b.insert(placeIn(b, chance), someBytes(chance, 40)); }},
        {"a span repeated",
         [&](std::string& b) {
             const std::size_t from = placeIn(b, chance);
             // substr stops at the end and copies before the insert. With "abcdef", from 2 and
             // length 3, the result is "abcdecdef".
             b.insert(from, b.substr(from, static_cast<std::size_t>(chance.between(1, 64))));
         }},
        {"a span zeroed",
         [&](std::string& b) {
             const std::size_t from = placeIn(b, chance);
             // Takes out up to 16 bytes and always puts in 16 zeros, so the text can grow: 4 bytes
             // replaced make it 12 longer, and what follows moves.
             b.replace(from, static_cast<std::size_t>(chance.between(1, 16)), 16, '\0');
         }},
        {"broken UTF-8", [&](std::string& b) { b.insert(placeIn(b, chance), "\xc3\x28\xff\xfe"); }},
    };
    const Damage& damage = chance.pick(damages);
    if (kind)
        *kind = damage.first;
    damage.second(bytes);
    return bytes;
}

Record damageStructure(Record record, Random& chance, std::string* kind) {
    using Damage = std::pair<const char*, std::function<void(Record&)>>;
    const Damage damages[] = {
        {"a text", [](Record& v) { v = "x"; }},
        {"a number as text", [](Record& v) { v = "12"; }},
        {"a negative number", [](Record& v) { v = -1e18; }},
        {"a huge number", [](Record& v) { v = 1e308; }},
        {"a fraction", [](Record& v) { v = 0.5; }},
        {"true", [](Record& v) { v = true; }},
        {"null", [](Record& v) { v = Record(); }},
        {"an empty list", [](Record& v) { v = Record::list(); }},
        {"an empty map", [](Record& v) { v = Record::map(); }},
        {"a map with a stray id",
         [](Record& v) {
             v = Record::map({{"id", Record::list()}});
         }},
        {"a huge text", [](Record& v) { v = std::string(100'000, 'w'); }},
        {"a long list",
         [](Record& v) {
             v = Record::list();
             for (int element = 0; element < 10'000; ++element)
                 v.push(element);
         }},
        {"deep nesting", [](Record& v) { v = nested(90); }},
        {"a key taken out",
         [&](Record& v) {
             // The key is copied into a string of its own, because the picked one belongs to the
             // item that erase destroys. Anything but a map with items becomes null instead.
             if (v.isMap() && !v.empty())
                 v.erase(std::string(chance.pick(v.editItems()).first));
             else
                 v = Record();
         }},
    };
    const Damage& damage = chance.pick(damages);
    if (kind)
        *kind = damage.first;
    // When the walk ends at the root, the whole record is replaced.
    damage.second(*someValue(record, chance));
    return record;
}

} // namespace testing_support
