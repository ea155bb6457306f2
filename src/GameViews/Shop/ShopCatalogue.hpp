/// What the shop lists, read from its catalogue, and the page that each deep link leads to.
#pragma once

#include "BusinessLayer/ObjectData.hpp"
#include "BusinessLayer/Resource.hpp"
#include "GameModel/Navigation.hpp"

namespace orbivane::shop {

/// In the order of the category column.
enum class Category { surprises, robots, spacesuits, resources, reagents, ships };

/// Which card shows an entry.
enum class Detail { presents, registration, unit, resourcePack, reagentPack, ship };

struct ShopEntry {
    Detail detail = Detail::unit;
    /// The catalogue's record: `viewParams`, and for packs `price` and `result`.
    Record item = {};

    std::string id() const { return item["id"].toText().value_or(""); }
    const Record& viewParams() const { return item["viewParams"]; }
    std::string picturePath() const;
    /// The gain that a pack shows: of several, the one whose name sorts last.
    std::optional<Resource> shownGain() const;
};

struct ShopCategory {
    std::string key = {};
    std::string title = {};
    std::string picturePath = {};
    /// Only those that have a card and can be had.
    std::vector<ShopEntry> entries = {};
};

struct ShopPage {
    std::optional<Category> category = {};
    /// Counted from 0.
    std::optional<std::size_t> entry = {};

    bool operator==(const ShopPage&) const = default;
};

class ShopCatalogue {
public:
    explicit ShopCatalogue(const Record& data);

    const std::vector<ShopCategory>& categories() const { return _categories; }
    const ShopCategory& operator[](Category category) const;

    /// Without a link, the presents.
    ShopPage pageFor(const std::optional<ShopDetail>& link) const;

private:
    ShopPage linkedPage(const ShopDetail& link) const;

    std::vector<ShopCategory> _categories;
};

/// One entry for each object of the stock groups in which packs and presents give things.
std::vector<ObjectData> objectsOfStockGroups(const Record& groups);

} // namespace orbivane::shop
