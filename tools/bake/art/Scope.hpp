/// What a drawing may refer to: the named elements and styles of its own file and of its kits.
#pragma once

#include "bake/Files.hpp"
#include "bake/art/Element.hpp"

#include <memory>

namespace bake {

/// One SVG source file, indexed.
struct Drawing {
    struct StyleRule {
        std::string selector;
        std::string body;
    };

    Drawing(std::string source, Element document);
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing() = default;

    bool isKit() const { return file.ends_with("/kit.svg"); }
    /// "art/kit.svg:12"
    std::string placeOf(const Element& element) const;

    std::string file;
    Element root;
    std::map<std::string, const Element*> byId;
    std::vector<StyleRule> rules;
};

/// Drawings in order of precedence: a later one hides the ids and styles of an earlier one.
class Scope {
public:
    /// Adds a drawing unless it is there already.
    void add(const Drawing& drawing);

    const std::vector<const Drawing*>& drawings() const { return _drawings; }
    const Element* find(const std::string& id) const;

    /// `element` with a <defs> holding just the elements and style rules that it needs, so that
    /// it changes only when its picture may. Throws when it refers to an id that nothing has.
    Element selfContained(Element element) const;

    /// The same, with ids and styles marked by `name` so that it can stand in another picture.
    Element isolated(Element element, const std::string& name) const;

private:
    Element complete(Element element, const std::string& selectorPrefix) const;

    std::vector<const Drawing*> _drawings;
};

/// Reads each SVG file of the content once.
class DrawingLibrary {
public:
    explicit DrawingLibrary(Path content) : _content(std::move(content)) {}

    const Path& content() const { return _content; }
    const Drawing& drawing(const std::string& file);

    /// The file itself over every "kit.svg" of its folder and those above, over "art/kit.svg".
    Scope scopeOf(const std::string& file);

private:
    Path _content;
    std::map<std::string, std::unique_ptr<Drawing>> _drawings;
};

} // namespace bake
