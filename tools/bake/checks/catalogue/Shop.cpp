/*
 * Checks the shop's categories, what its packs and presents give, and the places that links from
 * other screens rely on. checkShop first demands the six categories and their pictures, then
 * applies the rules of each kind of offer. The order of packs in the data matters: checkShelves
 * compares fixed places with what is sold there, so moving a pack can break a link even when the
 * pack itself is sound.
 */
#include "bake/checks/catalogue/Catalogue.hpp"
#include "bake/checks/catalogue/Definitions.hpp"

#include <algorithm>

namespace bake {

namespace {

namespace types = orbivane::ResourceTypes;

/// Other screens open the shop at fixed places of a list, counted here from 0.
struct Shelf {
    // A place may occur twice: place 2 is listed for components 13 and 14, so that one pack must
    // sell both.
    std::size_t place;
    const char* classKey;
    const char* id;
};
// The position in this array is the place in the shop: food at 0, metals at 1, energy at 2.
constexpr const char* resourceShelves[] = {"food", "metals", "energy"};
constexpr Shelf reagentShelves[] = {
    {0, "components", "3"},  {2, "components", "13"}, {2, "components", "14"},
    {3, "components", "15"}, {4, "reagents", "7"},    {5, "reagents", "6"},
    {6, "reagents", "1"},    {7, "reagents", "2"},
};

// Takes a list of groups, each a map from class key to references. No groups means no complaint.
void checkStock(const Subject& groups) {
    std::ranges::for_each(groups.children(), checkReferencesByClass);
}

void checkPack(const Subject& pack) {
    pack["price"].expectPresent();
    checkPrice(pack["price"]);
    const Subject result = pack["result"];
    // Comparing the two presences with != refuses a pack that holds both as well as one that holds
    // neither.
    result.expect(bool(result["features"]) != bool(result["stock"]),
                  "must hold either features or stock");
    checkGains(result["features"]);
    checkStock(result["stock"]);
}

void checkPresent(const Subject& present) {
    present["id"].expectText();
    present["price"]["seconds"].expectAboveZero();
    present["viewParams"]["rig"].expectText();
    for (const Subject& amount : present["result"]["features"].children()) {
        checkNamedAfter(amount, types::features::types);
        checkAmount(amount);
    }
    for (const Subject& outcome : present["result"]["resources"]["results"].children())
        checkStock(outcome["stock"]);
}

// True if some group of the pack's stock lists the shelf's id under the shelf's class. The item's
// typeId is not compared.
bool sells(const Subject& pack, const Shelf& shelf) {
    return std::ranges::any_of(pack["result"]["stock"].children(), [&](const Subject& group) {
        return std::ranges::any_of(group[shelf.classKey].children(), [&](const Subject& item) {
            return item["id"].text() == shelf.id;
        });
    });
}

void checkShelves(const Subject& shop) {
    std::size_t place = 0;
    for (const std::string resource : resourceShelves) {
        const Subject pack = shop["resources"]["objects"].at(place++);
        pack.expect(bool(pack["result"]["features"][resource]),
                    "must sell " + resource + ": links lead here");
    }
    for (const Shelf& shelf : reagentShelves) {
        const Subject pack = shop["reagents"]["objects"].at(shelf.place);
        pack.expect(sells(pack, shelf), std::string("must sell ") + shelf.classKey + " " +
                                            shelf.id + ": links lead here");
    }
}

} // namespace

void checkShop(const Subject& content) {
    const Subject shop = content.inFile("Shop_v3");
    shop.expectKeys({"surprises", "robots", "spacesuits", "resources", "reagents", "ships"});
    for (const Subject& category : shop.children()) {
        category["viewParams"].expectKeys({"title", "image"});
        for (const Subject& entry : category["objects"].children())
            entry["viewParams"]["image"].expectText();
    }
    // Each offer names its own class, and its id and typeId are looked up there.
    for (const char* category : {"robots", "spacesuits", "ships"}) {
        for (const Subject& offer : shop[category]["objects"].children())
            checkReference(offer, offer["class"].text());
    }
    for (const char* category : {"resources", "reagents"})
        std::ranges::for_each(shop[category]["objects"].children(), checkPack);

    // The presents are a page inside surprises, so their entries lie one level deeper than those
    // of other categories.
    const Subject presents = shop["surprises"]["objects"].at(0);
    presents["id"].expect(presents["id"].text() == "presents", "must be presents, the first page");
    std::ranges::for_each(presents["objects"].children(), checkPresent);
    checkShelves(shop);
}

} // namespace bake
