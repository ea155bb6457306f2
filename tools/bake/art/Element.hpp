/// An SVG element as a plain value that any thread may read, copy and change.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake {

struct Element {
    /// Empty for a run of text.
    std::string name = {};
    std::map<std::string, std::string> attributes = {};
    std::vector<Element> children = {};
    std::string text = {};
    int line = 0;

    /// Parses a document, dropping comments. Throws a SourceError that names `file` and the line.
    static Element parse(const std::string& xml, const std::string& file);

    bool has(const std::string& attribute) const { return attributes.contains(attribute); }
    std::string get(const std::string& attribute, const std::string& fallback = {}) const;
    /// The text directly inside it.
    std::string content() const;

    /// Calls `visitor` with this element and then with all below it.
    void visit(const std::function<void(const Element&)>& visitor) const;
    void change(const std::function<void(Element&)>& visitor);

    std::string toXml() const;
};

} // namespace bake
