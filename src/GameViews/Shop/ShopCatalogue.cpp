/*
 * Turns the catalogue record into a fixed row of categories, each with the entries that detailOf
 * can match to a card, and finds the page for a deep link. Categories are reached by index, and
 * links name entries by their place in the filtered lists, so the key order, the Category values
 * and the link tables must change together. pageFor checks a place against the list's length
 * before handing it out. objectsOfStockGroups stands apart and unrolls counted stock records into
 * single objects.
 */
#include "GameViews/Shop/ShopCatalogue.hpp"

#include "Utils/Locales.hpp"

#include <algorithm>

namespace orbivane::shop {
namespace {

// Must follow the order of Category, whose values serve as indices into the vector built from
// these keys.
constexpr const char* categoryKeys[] = {"surprises", "robots",   "spacesuits",
                                        "resources", "reagents", "ships"};

template <typename T>
std::optional<T> lookUp(std::initializer_list<std::pair<std::string_view, T>> table,
                        std::string_view key) {
    for (const auto& [name, value] : table)
        if (name == key)
            return value;
    return std::nullopt;
}

std::string shopPicture(std::string_view prefix, const Record& viewParams) {
    return "GameResources/interface/shop/" + std::string(prefix) + viewParams["image"].textOr("") +
           "@2x.png";
}

// Surprises are told apart by id, the other categories by class. A pack without a price gets no
// detail, so the constructor leaves it out.
std::optional<Detail> detailOf(std::string_view category, const Record& item) {
    if (category == "surprises")
        return lookUp<Detail>(
            {{"presents", Detail::presents}, {"registration", Detail::registration}},
            item["id"].textOr(""));
    const std::string kind = item["class"].textOr("");
    if (category == "resources" || category == "reagents")
        return lookUp<Detail>(
            {{"resources", Detail::resourcePack}, {"reagents", Detail::reagentPack}},
            item.has("price") ? kind : "");
    return lookUp<Detail>({{"workers", Detail::unit},
                           {"soldiers", Detail::unit},
                           {"spacesuits", Detail::unit},
                           {"shopships", Detail::ship}},
                          kind);
}

// Places in the resources list; food and minerals share the first. An unknown name gives no place,
// where reagentPlace falls back to 0 for an unknown id.
std::optional<std::size_t> resourcePlace(std::string_view name) {
    return lookUp<std::size_t>({{"food", 0}, {"metals", 1}, {"energy", 2}, {"minerals", 0}}, name);
}

/// By the class id of the reagent or component that the player has run out of.
std::optional<std::size_t> reagentPlace(std::string_view id) {
    if (id.empty())
        return std::nullopt;
    return lookUp<std::size_t>(
               {{"13", 2}, {"14", 2}, {"15", 3}, {"7", 4}, {"6", 5}, {"1", 6}, {"2", 7}}, id)
        .value_or(0);
}

} // namespace

std::string ShopEntry::picturePath() const {
    switch (detail) {
    case Detail::unit:
    case Detail::ship:
        return shopPicture("shop-machinery-", viewParams());
    case Detail::resourcePack:
    case Detail::reagentPack:
        return shopPicture("shop-resources-", viewParams());
    default:
        return shopPicture("", viewParams());
    }
}

std::optional<Resource> ShopEntry::shownGain() const {
    const Resources gains = resourcesFromRecord(item["result"]["features"]);
    return gains.empty() ? std::nullopt : std::optional(gains.back());
}

ShopCatalogue::ShopCatalogue(const Record& data) {
    for (const char* key : categoryKeys) {
        const Record& look = data[key]["viewParams"];
        // Added even when the catalogue lists no objects under the key, so that later categories
        // keep their index. The reference is good until the next emplace_back, which may move the
        // elements.
        ShopCategory& category = _categories.emplace_back(ShopCategory{.key = key});
        if (look.isMap()) {
            category.title = LOC(look["title"].textOr(""));
            category.picturePath = shopPicture("", look);
        }
        // Skipped records take up no place: if the first of three has no detail, place 1 is the
        // third record.
        for (const Record& item : data[key]["objects"].elements())
            if (const auto detail = detailOf(key, item))
                category.entries.push_back({*detail, item});
    }
}

const ShopCategory& ShopCatalogue::operator[](Category category) const {
    return _categories[static_cast<std::size_t>(category)];
}

ShopPage ShopCatalogue::pageFor(const std::optional<ShopDetail>& link) const {
    ShopPage page = linkedPage(link.value_or(ShopDetail{"mail", "presents"}));
    // A place past the end is dropped and the category kept: reagent id 2 asks for place 7, which
    // a list of six lacks. linkedPage sets an entry only together with a category, so the category
    // can be dereferenced here.
    if (page.entry && *page.entry >= (*this)[*page.category].entries.size())
        page.entry.reset();
    return page;
}

ShopPage ShopCatalogue::linkedPage(const ShopDetail& link) const {
    if (link.key == "resources")
        return {Category::resources, resourcePlace(link.objects)};
    if (link.key == "reagents")
        return {Category::reagents, reagentPlace(link.objects)};
    if (link.key == "machinery")
        return {lookUp<Category>(
            {{"robots", Category::robots}, {"spacesuits", Category::spacesuits}}, link.objects)};
    if (link.key != "mail")
        return {};
    const auto& entries = (*this)[Category::surprises].entries;
    // An id that is not found yields the list's length as its place, which pageFor then drops.
    const auto named = std::ranges::find(entries, link.objects, &ShopEntry::id);
    return {Category::surprises, static_cast<std::size_t>(named - entries.begin())};
}

std::vector<ObjectData> objectsOfStockGroups(const Record& groups) {
    std::vector<ObjectData> objects;
    for (const Record& group : groups.elements())
        for (const auto& [classKey, records] : group.items())
            for (const Record& record : records.elements()) {
                // The group's key becomes the object's class. A count of 3 gives three equal
                // entries, a missing count one, and zero or less none.
                ObjectData object = ObjectData::fromRecord(record);
                object.classKey = classKey;
                objects.insert(objects.end(),
                               std::size_t(std::max(0, record["count"].integerOr(1))), object);
            }
    return objects;
}

} // namespace orbivane::shop
