/*
 * Finds what an SVG element depends on and packs it in with the element. Each drawing indexes its
 * ids and CSS rules once, and a scope is a list of such drawings, searched from the last to the
 * first. A gatherer starts at one element, follows its references and classes through the scope,
 * and yields a defs element that is put in front of the element's children. Scopes and indexes
 * hold plain pointers into the drawings, so the library that owns these must outlive them.
 */
#include "bake/art/Scope.hpp"

#include "bake/Report.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace bake {
namespace {

constexpr std::string_view urlOpening = "url(#";

std::string withoutComments(std::string css) {
    for (auto start = css.find("/*"); start != std::string::npos; start = css.find("/*", start)) {
        const auto end = css.find("*/", start + 2);
        css.erase(start, end == std::string::npos ? end : end + 2 - start);
    }
    return css;
}

/// One rule for each selector of each block.
void parseRules(const std::string& text, std::vector<Drawing::StyleRule>& rules) {
    // For ".a, .b{c}" this gives the rules ".a" and ".b", each with the body "c". A block that is
    // never closed runs to the end of the text.
    const std::string css = withoutComments(text);
    std::size_t start = 0;
    for (auto open = css.find('{'); open != std::string::npos; open = css.find('{', start)) {
        const auto close = std::min(css.find('}', open), css.size());
        while (start < open) {
            const auto end = std::min(css.find(',', start), open);
            rules.push_back({fmt::to_string(fmt::join(words(css.substr(start, end - start)), " ")),
                             css.substr(open + 1, close - open - 1)});
            start = end + 1;
        }
        start = close + 1;
    }
}

/// The names that follow `mark` in a text: ids after "url(#", classes after ".".
std::vector<std::string> namesAfter(std::string_view mark, const std::string& text,
                                    const char* endings) {
    std::vector<std::string> names;
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        // The search goes on from the start of the name, so ".a.b > .c" yields a, b and c. A name
        // with no ending after it runs to the end of the text.
        at += mark.size();
        names.push_back(text.substr(at, text.find_first_of(endings, at) - at));
    }
    return names;
}

void prefixUrls(std::string& text, const std::string& prefix) {
    for (auto at = text.find(urlOpening); at != std::string::npos;
         at = text.find(urlOpening, at + 1))
        text.insert(at + urlOpening.size(), prefix);
}

/// Follows references outwards from one element until nothing new turns up.
class Gatherer {
public:
    Gatherer(const Scope& scope, const Element& start) : _scope(scope) {
        // Ids that the element holds itself count as found, so need does not copy them in a second
        // time.
        start.visit([&](const Element& element) {
            if (element.has("id"))
                _ids.insert(element.get("id"));
        });
        scan(start);
        // A rule can call for an element whose classes bring further rules into use, even ones
        // already passed over, so passes repeat until one adds nothing.
        while (takeRulesInUse()) {
        }
    }

    /// A <style> with the rules in use, and then the elements in use.
    Element definitions(const std::string& selectorPrefix) && {
        std::string css;
        // Walks the drawings rather than the set, which is ordered by address: rules of later
        // drawings must come later in the CSS to win, and the text must not vary from run to run.
        for (const Drawing* drawing : _scope.drawings()) {
            for (const auto& rule : drawing->rules) {
                if (_rules.contains(&rule))
                    css += fmt::format("{}{}{{{}}}", selectorPrefix, rule.selector, rule.body);
            }
        }
        _elements.insert(_elements.begin(), {.name = "style", .children = {{.text = css}}});
        return {.name = "defs", .children = std::move(_elements)};
    }

private:
    void scan(const Element& top) {
        top.visit([&](const Element& element) {
            for (const auto& [name, value] : element.attributes) {
                if (name == "href" && value.starts_with('#')) {
                    need(value.substr(1));
                } else if (name == "class") {
                    for (const std::string& word : words(value))
                        _classes.insert(word);
                } else {
                    needUrls(value);
                }
            }
        });
    }

    void needUrls(const std::string& text) {
        for (const std::string& id : namesAfter(urlOpening, text, ")"))
            need(id);
    }

    void need(const std::string& id) {
        // Marking the id before its element is scanned ends cycles: two elements that refer to
        // each other are copied once each.
        if (!_ids.insert(id).second)
            return;
        const Element* found = _scope.find(id);
        if (!found)
            throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
        // Named elements inside it are copied on their own if needed: they may be overridden.
        Element copy = *found;
        copy.change([](Element& element) { element.attributes.erase("id"); });
        // The change began with the copy itself, so its own id has to be put back.
        copy.attributes["id"] = id;
        if (copy.has("data-image")) {
            // Its place on the sheet means nothing to the picture that reuses it.
            copy.attributes.erase("x");
            copy.attributes.erase("y");
        }
        scan(copy);
        _elements.push_back(std::move(copy));
    }

    bool takeRulesInUse() {
        const std::size_t before = _rules.size();
        const auto isUsed = [&](const std::string& name) { return _classes.contains(name); };
        for (const Drawing* drawing : _scope.drawings()) {
            for (const auto& rule : drawing->rules) {
                // A selector without classes passes at once, so a rule for "text" is taken whether
                // or not it matches anything.
                const auto classes = namesAfter(".", rule.selector, " .>+~:[#)");
                if (std::all_of(classes.begin(), classes.end(), isUsed) &&
                    _rules.insert(&rule).second)
                    needUrls(rule.body);
            }
        }
        return _rules.size() != before;
    }

    const Scope& _scope;
    std::set<std::string> _ids;
    std::set<std::string> _classes;
    std::set<const Drawing::StyleRule*> _rules;
    std::vector<Element> _elements;
};

} // namespace

// The index points into root, so the tree must stay where it is and a drawing cannot be copied. Of
// two elements with the same id, the first is kept.
Drawing::Drawing(std::string source, Element document)
    : file(std::move(source)), root(std::move(document)) {
    root.visit([&](const Element& element) {
        if (element.has("id"))
            byId.emplace(element.get("id"), &element);
        if (element.name == "style")
            parseRules(element.content(), rules);
    });
}

std::string Drawing::placeOf(const Element& element) const {
    return fmt::format("{}:{}", file, element.line);
}

void Scope::add(const Drawing& drawing) {
    if (std::find(_drawings.begin(), _drawings.end(), &drawing) == _drawings.end())
        _drawings.push_back(&drawing);
}

const Element* Scope::find(const std::string& id) const {
    for (auto drawing = _drawings.rbegin(); drawing != _drawings.rend(); ++drawing) {
        if (const auto found = (*drawing)->byId.find(id); found != (*drawing)->byId.end())
            return found->second;
    }
    return nullptr;
}

Element Scope::complete(Element element, const std::string& selectorPrefix) const {
    Element definitions = Gatherer(*this, element).definitions(selectorPrefix);
    element.children.insert(element.children.begin(), std::move(definitions));
    return element;
}

Element Scope::selfContained(Element element) const {
    return complete(std::move(element), "");
}

Element Scope::isolated(Element element, const std::string& name) const {
    // With the name "picture1", the selector ".title" becomes ".picture1 .title", "#glow" becomes
    // "#picture1-glow" and "url(#glow)" becomes "url(#picture1-glow)". The definitions lie inside
    // the new group, so the marked selectors reach them too.
    Element whole = complete({.name = "g", .children = {std::move(element)}}, '.' + name + ' ');
    const std::string prefix = name + '-';
    whole.change([&](Element& inner) {
        prefixUrls(inner.text, prefix);
        for (auto& [attribute, value] : inner.attributes) {
            if (attribute == "id")
                value.insert(0, prefix);
            else if (attribute == "href" && value.starts_with('#'))
                value.insert(1, prefix);
            else
                prefixUrls(value, prefix);
        }
    });
    whole.attributes["class"] = name;
    return whole;
}

const Drawing& DrawingLibrary::drawing(const std::string& file) {
    // If reading or parsing throws, the entry stays null and the next call tries again. The
    // unique_ptr keeps a drawing at one address while the map grows.
    auto& entry = _drawings[file];
    if (!entry)
        entry = std::make_unique<Drawing>(file, Element::parse(readFile(_content / file), file));
    return *entry;
}

Scope DrawingLibrary::scopeOf(const std::string& file) {
    std::vector<std::string> kits = filesAbove(file, "kit.svg");
    kits.insert(kits.begin(), "art/kit.svg");
    Scope scope;
    for (const std::string& kit : kits) {
        if (std::filesystem::exists(_content / kit))
            scope.add(drawing(kit));
    }
    scope.add(drawing(file));
    return scope;
}

} // namespace bake
