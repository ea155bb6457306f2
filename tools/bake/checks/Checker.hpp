/// What a check works with: the content, a way to complain, and the needs that checks share.
///
/// A check is a function in a file of its own in this folder, listed in Checks.cpp:
///
///     for (const Field& unit : check.data("Units/Soldiers_v3")["objects"].children())
///         check.needImage(unit, "units/soldiers/" + unit.key() + "/avatar.png");
#pragma once

#include "Engine/Rig/Skeleton.hpp"
#include "bake/DataFiles.hpp"

#include <set>

namespace bake {

/// A value in a data file that knows where it is. What is absent reads as null.
class Field {
public:
    /// A place that is in no data file, such as the code that wants an image.
    Field(const char* place);
    Field(const engine::Record& value, std::string file, std::string key = {})
        : _value(&value), _file(std::move(file)), _key(std::move(key)) {}

    const engine::Record& operator*() const { return *_value; }
    const engine::Record* operator->() const { return _value; }
    explicit operator bool() const { return !_value->isNull(); }

    Field operator[](const std::string& key) const;
    /// The values of a map or a list.
    std::vector<Field> children() const;
    /// Calls `visitor` with this field and every one below it.
    void visit(const std::function<void(const Field&)>& visitor) const;

    /// Its key in its map, or its number in its list, counted from 0.
    const std::string& key() const { return _key; }
    /// Its text, or its number written out; else the fallback.
    std::string text(const std::string& fallback = {}) const;
    /// "data/Shop_v3.json: robots.objects.2.id"
    std::string place() const;

private:
    Field child(const engine::Record& value, const std::string& key) const;

    const engine::Record* _value;
    std::string _file;
    std::string _path;
    std::string _key;
};

/// Everything that the bake has read or will write.
struct Content {
    DataFiles data = {};
    TextFiles texts = {};
    /// Paths in the resource directory.
    std::set<std::string> outputs = {};
    /// By target: "units/soldiers/1/ani".
    std::map<std::string, const engine::rig::Skeleton*> rigs = {};
    /// The lines of missing.txt.
    std::vector<std::string> excuses = {};
};

struct RigNeeds {
    std::vector<std::string> animations = {};
    std::vector<std::string> slots = {};
};

class Checker {
public:
    Checker(const Content& content, Report& report);

    const Content& content() const { return _content; }
    /// A file of data/, such as "Units/Ships_v3"; null when there is none.
    Field data(const std::string& name) const;
    /// The data files whose names match a pattern; the `key` of each is its name.
    std::vector<Field> dataFiles(const std::string& pattern) const;

    void error(const Field& where, const std::string& message);
    /// Complains unless the condition holds, and answers it.
    bool expect(bool condition, const Field& where, const std::string& message);

    // What the game will ask for. Each complains of what is absent, unless missing.txt lists it.
    // Paths of images, rigs and sounds are below GameResources/.

    Field needData(const Field& where, const std::string& name);
    /// "interface/close@2x.png"
    void needImage(const Field& where, const std::string& path);
    /// "units/soldiers/1/ani". Answers null when there is no such rig.
    const engine::rig::Skeleton* needRig(const Field& where, const std::string& target,
                                         const RigNeeds& needs = {});
    /// "battle/walk_1"
    void needSound(const Field& where, const std::string& name);
    /// In English; the check of the translations sees to the other languages.
    void needText(const Field& where, const std::string& key,
                  const std::string& file = "Interface");

    /// Whether missing.txt has a line that matches, such as "text ru shop.buy".
    bool isExcused(const std::string& what) const { return matchesAny(_excuses, what); }

private:
    void need(bool isThere, const Field& where, const std::string& kind, const std::string& name);

    const Content& _content;
    Report& _report;
    std::vector<std::string> _excuses;
};

} // namespace bake
