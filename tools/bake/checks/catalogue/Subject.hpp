/// A field together with its checker, so that a rule reads as a sentence about the field.
#pragma once

#include "bake/checks/Checker.hpp"

#include <initializer_list>

namespace bake {

class Subject {
public:
    Subject(Checker& checker, Field field) : _checker(&checker), _field(std::move(field)) {}

    // Walking; whatever is missing is an absent subject that still knows its place
    Subject operator[](std::string_view key) const;
    Subject at(std::size_t index) const;
    std::vector<Subject> children() const;
    /// The whole of another data file, such as "Units/Ships_v3".
    Subject inFile(const std::string& name) const { return {*_checker, _checker->data(name)}; }

    // Reading
    explicit operator bool() const { return bool(_field); }
    const engine::Record* operator->() const { return &*_field; }
    const Field& field() const { return _field; }
    Checker& checker() const { return *_checker; }
    const std::string& key() const { return _field.key(); }
    std::string text() const { return _field.text(); }

    // Judging; each answers whether all is well
    bool expect(bool holds, const std::string& otherwise) const;
    bool expectPresent() const;
    bool expectText() const;
    bool expectFilledList() const;
    bool expectAboveZero() const;
    void expectKeys(std::initializer_list<std::string_view> keys) const;

private:
    Checker* _checker;
    Field _field;
};

} // namespace bake
