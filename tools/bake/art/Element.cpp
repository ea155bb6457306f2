/*
 * Turns XML text into a tree of plain values and back again. Parsing lets libxml2 build its own
 * document, copies that into Elements and frees it, so nothing in the result points into the
 * library. Elements and runs of text share one type, and an empty name tells them apart on the way
 * out. Attributes are kept sorted by name, so the order they had in the source does not show in
 * the text that comes out.
 */
#include "bake/art/Element.hpp"

#include "bake/Report.hpp"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <memory>

namespace bake {
namespace {

std::string toString(const xmlChar* text) {
    // A std::string must not be built from null, which libxml2 uses for missing content.
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Elsewhere text is dropped, which rids the tree of the white space that indents the source.
bool holdsText(const std::string& name) {
    return name == "text" || name == "tspan" || name == "style" || name == "metadata";
}

Element convert(const xmlNode& node) {
    Element element{.name = toString(node.name), .line = static_cast<int>(xmlGetLineNo(&node))};
    // Namespaces are dropped, which turns the old "xlink:href" into plain "href".
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        element.attributes[toString(attribute->name)] =
            attribute->children ? toString(attribute->children->content) : "";
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        // CDATA arrives as plain text nodes because parse asks for XML_PARSE_NOCDATA; without
        // that, a style sheet wrapped in it would be lost here.
        if (child->type == XML_ELEMENT_NODE)
            element.children.push_back(convert(*child));
        else if (child->type == XML_TEXT_NODE && holdsText(element.name))
            element.children.push_back({.text = toString(child->content)});
    }
    return element;
}

void appendEscaped(std::string& xml, const std::string& text) {
    for (const char letter : text) {
        if (letter == '&' || letter == '<' || letter == '"')
            xml += fmt::format("&#{};", static_cast<int>(letter));
        else
            xml += letter;
    }
}

void append(std::string& xml, const Element& element) {
    if (element.name.empty())
        return appendEscaped(xml, element.text);
    xml += '<' + element.name;
    for (const auto& [name, value] : element.attributes) {
        xml += ' ' + name + "=\"";
        appendEscaped(xml, value);
        xml += '"';
    }
    xml += '>';
    for (const Element& child : element.children)
        append(xml, child);
    xml += "</" + element.name + '>';
}

/// Keeps the parser's first complaint; the later ones only follow from it.
void keepFirstError(void* parser, xmlError* error) {
    auto& first = *static_cast<Element*>(static_cast<xmlParserCtxt*>(parser)->_private);
    if (first.text.empty() && error->level == XML_ERR_FATAL)
        first = {.text = error->message, .line = error->line};
}

} // namespace

Element Element::parse(const std::string& xml, const std::string& file) {
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                              xmlFreeParserCtxt);
    Element complaint;
    // The handler is handed the parser, so the place for its complaint travels in the parser's
    // private pointer.
    parser->_private = &complaint;
    parser->sax->serror = keepFirstError;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                          XML_PARSE_NONET | XML_PARSE_NOCDATA),
        xmlFreeDoc);
    // No document comes back when the XML is not well formed. Lesser complaints were passed over
    // by the handler and do not stop the parse.
    if (!document) {
        throw SourceError(fmt::format("{}:{}", file, complaint.line),
                          "bad XML: " + complaint.text.substr(0, complaint.text.find('\n')));
    }
    return convert(*xmlDocGetRootElement(document.get()));
}

std::string Element::get(const std::string& attribute, const std::string& fallback) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? fallback : found->second;
}

std::string Element::content() const {
    std::string joined;
    for (const Element& child : children)
        joined += child.text;
    return joined;
}

void Element::visit(const std::function<void(const Element&)>& visitor) const {
    visitor(*this);
    for (const Element& child : children)
        child.visit(visitor);
}

// The visitor runs before the children are walked, so it may replace them, and the new ones are
// then visited too.
void Element::change(const std::function<void(Element&)>& visitor) {
    visitor(*this);
    for (Element& child : children)
        child.change(visitor);
}

std::string Element::toXml() const {
    std::string xml;
    append(xml, *this);
    return xml;
}

} // namespace bake
