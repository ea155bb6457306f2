/*
 * Looks up what the game's content refers to and reports what is not there. A Field pairs a value
 * with its file and dotted path, so that a message can say where it came from. The need methods
 * search the content's data, outputs, rigs and texts, and pass over a lack that an excuse names; a
 * failed expect cannot be excused.
 */
#include "bake/checks/Checker.hpp"

#include <fmt/format.h>

namespace bake {
namespace {

// Stands in for a data file that does not exist, so data can return a Field all the same.
const engine::Record nothing;

} // namespace

Field::Field(const char* place) : Field(nothing, place) {}

// A child "price" of "items.3" gets the path "items.3.price"; at the top the key stands alone.
Field Field::child(const engine::Record& value, const std::string& key) const {
    Field field(value, _file, key);
    field._path = _path.empty() ? key : _path + '.' + key;
    return field;
}

Field Field::operator[](const std::string& key) const {
    return child((*_value)[key], key);
}

std::vector<Field> Field::children() const {
    std::vector<Field> fields;
    for (const auto& [key, value] : _value->items())
        fields.push_back(child(value, key));
    // Elements are named by position: with no keyed items before them they are 0, 1, 2.
    for (const engine::Record& value : _value->elements())
        fields.push_back(child(value, std::to_string(fields.size())));
    return fields;
}

// The children are made for the loop alone, so a visitor that wants to keep a Field must copy it.
void Field::visit(const std::function<void(const Field&)>& visitor) const {
    visitor(*this);
    for (const Field& field : children())
        field.visit(visitor);
}

std::string Field::text(const std::string& fallback) const {
    return _value->toText().value_or(fallback);
}

std::string Field::place() const {
    return _path.empty() ? _file : _file + ": " + _path;
}

Checker::Checker(const Content& content, Report& report) : _content(content), _report(report) {
    // Brought to the form that need asks about, a kind and a name with one space: "image  a.png #
    // later" becomes "image a.png".
    for (const std::string& line : content.excuses)
        _excuses.push_back(fmt::to_string(fmt::join(words(line.substr(0, line.find('#'))), " ")));
}

Field Checker::data(const std::string& name) const {
    const auto found = _content.data.find(name);
    return {found == _content.data.end() ? nothing : found->second, "data/" + name + ".json", name};
}

std::vector<Field> Checker::dataFiles(const std::string& pattern) const {
    std::vector<Field> files;
    for (const auto& [name, record] : _content.data) {
        if (matches(pattern, name))
            files.push_back(data(name));
    }
    return files;
}

void Checker::error(const Field& where, const std::string& message) {
    _report.error(where.place(), message);
}

bool Checker::expect(bool condition, const Field& where, const std::string& message) {
    if (!condition)
        error(where, message);
    return condition;
}

void Checker::need(bool isThere, const Field& where, const std::string& kind,
                   const std::string& name) {
    if (!isThere && !isExcused(kind + ' ' + name))
        error(where, fmt::format("missing: {} {}", kind, name));
}

Field Checker::needData(const Field& where, const std::string& name) {
    // The Field comes back even when the file is missing, so a caller can go on without a test.
    need(_content.data.contains(name), where, "data", name);
    return data(name);
}

void Checker::needImage(const Field& where, const std::string& path) {
    need(_content.outputs.contains("GameResources/" + path), where, "image", path);
}

const engine::rig::Skeleton* Checker::needRig(const Field& where, const std::string& target,
                                              const RigNeeds& needs) {
    const auto found = _content.rigs.find(target);
    need(found != _content.rigs.end(), where, "rig", target);
    // An excused rig is still missing: null comes back without an error, so the caller must test
    // for it.
    if (found == _content.rigs.end())
        return nullptr;
    const engine::rig::Skeleton& skeleton = *found->second;
    for (const std::string& animation : needs.animations) {
        expect(findNamed(skeleton.animations, animation) != nullptr, where,
               fmt::format("the rig {} has no animation \"{}\"", target, animation));
    }
    for (const std::string& slot : needs.slots) {
        expect(findNamed(skeleton.slots, slot) != nullptr, where,
               fmt::format("the rig {} has no slot \"{}\"", target, slot));
    }
    return &skeleton;
}

void Checker::needSound(const Field& where, const std::string& name) {
    need(_content.outputs.contains("GameResources/sounds_ios/" + name + ".mp3"), where, "sound",
         name);
}

void Checker::needText(const Field& where, const std::string& key, const std::string& file) {
    const auto tables = _content.texts.find(file);
    // The tests run in this order because at would throw for a file without English texts. Unlike
    // the message, the excuse does not name the file, so it covers the key wherever it is needed.
    const bool isThere = tables != _content.texts.end() && tables->second.contains("en") &&
                         tables->second.at("en").contains(key);
    if (!isThere && !isExcused("text en " + key))
        error(where, fmt::format("missing: text en {} (in {})", key, file));
}

} // namespace bake
