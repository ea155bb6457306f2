/*
 * Walks the data by key, index or file and passes each verdict to the checker along with the field
 * it concerns. Steps can be chained through missing data, since an absent field yields another
 * absent subject.
 */
#include "bake/checks/catalogue/Subject.hpp"

namespace bake {

Subject Subject::operator[](std::string_view key) const {
    return {*_checker, _field[std::string(key)]};
}

// Past the end of a list the index becomes a key, so at(2) on two elements answers an absent
// subject named "2" that can still be complained about.
Subject Subject::at(std::size_t index) const {
    return index < _field->elements().size() ? children()[index] : (*this)[std::to_string(index)];
}

std::vector<Subject> Subject::children() const {
    std::vector<Subject> children;
    for (const Field& child : _field.children())
        children.emplace_back(*_checker, child);
    return children;
}

bool Subject::expect(bool holds, const std::string& otherwise) const {
    return _checker->expect(holds, _field, otherwise);
}

bool Subject::expectPresent() const {
    return expect(bool(_field), "is missing");
}

bool Subject::expectText() const {
    return expectPresent() && expect(_field->isText(), "must be a text, in quotes");
}

bool Subject::expectFilledList() const {
    return expect(!_field->elements().empty(), "must be a list of at least one element");
}

bool Subject::expectAboveZero() const {
    return expect(_field->numberOr(0) > 0, "must be a number above 0");
}

void Subject::expectKeys(std::initializer_list<std::string_view> keys) const {
    for (const std::string_view key : keys)
        (*this)[key].expectPresent();
}

} // namespace bake
