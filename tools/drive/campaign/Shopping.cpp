/*
 * Decides what to buy from the state of the game, then buys it by pressing the shop's controls.
 * `nextWish` names one thing to save for, a missing suit or worker before anything in the table,
 * and `buyNextWish` pays for it or buys metals towards it. Packs pass through `buyPackNamed`,
 * which checks the price first, and purchases of both sorts end in `buy`. Costs are negative
 * amounts throughout, so the sign is turned wherever a cost is compared with what is held.
 */
#include "drive/campaign/Shopping.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "GameViews/Shop/ShopDetailViewModel.hpp"

#include <fmt/core.h>

namespace orbivane::drive::campaign {
namespace {

namespace lists = ResourceTypes::stock;
using shop::Category;

constexpr int lastSystem = 12;
constexpr Millis boxOpening = 4s;
/// The share of the hold above which metals are sold.
constexpr double spareMetalsFrom = 0.97;

// The order must match `shelves` in `shelfOf`, which takes the value as an index.
enum class Goods { ship, suit, worker, soldier };

/// Wanted from one system on, and replaced when lost until another.
struct Wish {
    // Both ends count: {1, 3, soldier, 1} is wanted in systems 1, 2 and 3. A beaten player ignores
    // `from` but still keeps to `until`.
    int from;
    int until;
    Goods goods;
    int id;
};

using enum Goods;
/// The first that is due is saved for, before any other.
constexpr Wish wishes[] = {
    {1, 3, soldier, 1},   {1, 4, soldier, 2},    {1, 6, soldier, 3},    {1, 3, soldier, 4},
    {2, 12, ship, 2},     {4, 12, ship, 3},      {7, 12, ship, 4},      {8, 12, ship, 5},
    {10, 12, ship, 6},    {2, 4, suit, 2},       {3, 8, soldier, 29},   {3, 6, soldier, 9},
    {4, 12, worker, 2},   {4, 9, soldier, 26},   {5, 8, suit, 6},       {6, 10, soldier, 28},
    {7, 12, soldier, 31}, {8, 12, soldier, 30},  {8, 12, soldier, 12},  {9, 11, suit, 10},
    {9, 12, soldier, 32}, {10, 12, soldier, 27}, {11, 12, soldier, 33}, {12, 12, suit, 13},
};

struct Shelf {
    Category category;
    const char* picture;
};

Shelf shelfOf(Goods goods) {
    constexpr Shelf shelves[] = {{Category::ships, "ship"},
                                 {Category::spacesuits, "spacesuit"},
                                 {Category::robots, "worker"},
                                 {Category::robots, "soldier"}};
    return shelves[int(goods)];
}

// Read from the game on the first call and kept until the process ends, so the entries that
// `entryPictured` returns by reference stay valid.
const shop::ShopCatalogue& catalogue() {
    static const shop::ShopCatalogue read(game().objects.getShopData());
    return read;
}

const shop::ShopEntry& entryPictured(Category category, const std::string& picture) {
    for (const shop::ShopEntry& entry : catalogue()[category].entries)
        if (entry.viewParams()["image"].text() == picture)
            return entry;
    // A plain `Failure` rather than a `Miss`, since looking again would not put the picture into
    // the catalogue.
    throw Failure("the shop does not sell " + picture);
}

// Ships rank by number, so owning ship 4 also settles the wishes for ships 2 and 3. A suit, worker
// or soldier must be aboard with exactly the wished id, and goes back to being wanted once it is
// lost.
bool isFulfilled(const Wish& wish) {
    if (wish.goods == ship)
        return std::stoi(game().getShip()->id()) >= wish.id;
    const ResourceType list = wish.goods == suit     ? lists::spacesuits
                              : wish.goods == worker ? lists::workers
                                                     : lists::soldiers;
    return std::ranges::count(aboard(list), std::to_string(wish.id), &GameObject::id) > 0;
}

/// A beaten player looks ahead, for whatever would make the army stronger.
std::optional<Wish> nextWish(const Player& player) {
    // An empty list of suits, then of workers, overrides the whole table, even for a beaten
    // player.
    if (aboard(lists::spacesuits).empty())
        return Wish{.from = 1, .until = lastSystem, .goods = suit, .id = 1};
    if (aboard(lists::workers).empty())
        return Wish{.from = 1, .until = lastSystem, .goods = worker, .id = 1};
    for (const Wish& wish : wishes) {
        const bool isForArmy = wish.goods == soldier || wish.goods == suit;
        // After a defeat only soldiers and suits count, and `from` no longer holds them back: in
        // system 5, soldier 28 is due although it is listed from system 6. Otherwise a thrifty
        // player passes over soldiers and suits. The order of the table decides among those that
        // are due.
        const bool isDue = player.isOutgunned ? isForArmy
                                              : wish.from <= systemNumber() &&
                                                    (!isForArmy || player.caresForArmy());
        if (isDue && systemNumber() <= wish.until && !isFulfilled(wish))
            return wish;
    }
    return std::nullopt;
}

Resources priceOfPack(const std::string& id) {
    return resourcesFromRecord(entryPictured(Category::resources, id).item["price"]);
}

/// The minerals that the missing metals would cost, in large packs.
double mineralsForMetals(double missing) {
    // Packs are sold whole, so the count is rounded up: if a pack gave 100 metals, 250 missing
    // ones would cost three packs.
    const shop::ShopEntry& pack = entryPictured(Category::resources, "metals-2");
    return std::ceil(missing / pack.shownGain()->getValue()) *
           -amountOf(priceOfPack(pack.id()), features::minerals);
}

} // namespace

bool Shopping::lacksCrew() {
    return aboard(lists::spacesuits).empty() || aboard(lists::workers).empty();
}

bool Shopping::hasWish() const {
    return nextWish(_player).has_value();
}

bool Shopping::openPresent() {
    for (const char* id : {"1", "2"}) {
        // A present that is absent or still running is passed over, so the second can be opened
        // before the first. One call opens one present at most.
        const auto present = game().mails.presentEvent(id);
        if (!present || !present->finished())
            continue;
        _player.note(fmt::format("opens present {}", id));
        _player.open("shop", views::shop);
        _player.press(fmt::format("present-{}", id));
        // The box takes a while to open, and `close` is pressed only after that.
        _player.session.run(boxOpening);
        _player.press("close");
        return true;
    }
    return false;
}

bool Shopping::buyPack(ResourceType resource) {
    const std::string large = fmt::format("{}-2", resource.name());
    // The large pack is chosen only if all of it fits, and the small one is tried when the large
    // does not fit or cannot be paid. For the small pack any room will do, even if part of it
    // would overflow. A full store buys nothing.
    const double room = game().mainResourceCap(resource) - held(resource);
    const bool fitsLarge =
        entryPictured(Category::resources, large).shownGain()->getValue() <= room;
    return room > 0 && ((fitsLarge && buyPackNamed(large)) ||
                        buyPackNamed(fmt::format("{}-1", resource.name())));
}

bool Shopping::sellSpareMetals() {
    // With room for 1000 metals, selling starts at 970. The pack is bought by name, so the room
    // left for minerals is not looked at as in `buyPack`.
    return held(features::metals) >= spareMetalsFrom * game().mainResourceCap(features::metals) &&
           buyPackNamed("minerals-1");
}

bool Shopping::buyNextWish() {
    const auto wish = nextWish(_player);
    if (!wish)
        return false;
    const Shelf shelf = shelfOf(wish->goods);
    const std::string picture = fmt::format("{}-{}", shelf.picture, wish->id);
    const Resources price =
        shop::ShopDetailViewModel::offeredObject(entryPictured(shelf.category, picture))->price();
    if (canPay(price)) {
        // Has to be read before the purchase, which may itself end the lack.
        const bool isReplacement = lacksCrew();
        buy(catalogue()[shelf.category].key, picture);
        // Replacing a lost suit or worker leaves a beaten player outgunned. Any other purchase
        // clears the mark, and since a beaten player's table wishes are all soldiers or suits,
        // that means the army has grown.
        _player.isOutgunned &= isReplacement;
        return true;
    }
    // With a price of -300 metals and -100 minerals, and 120 metals and 500 minerals held, 180
    // metals are missing and 400 minerals are spare. Metals are bought only if those 400 cover the
    // packs for all 180, so that minerals are not spent on a wish still out of reach. One pack is
    // bought per call, and the next call reckons afresh.
    const double missingMetals = -amountOf(price, features::metals) - held(features::metals);
    const double spareMinerals = held(features::minerals) + amountOf(price, features::minerals);
    return missingMetals > 0 && spareMinerals >= mineralsForMetals(missingMetals) &&
           buyPack(features::metals);
}

bool Shopping::buyPackNamed(const std::string& id) {
    if (!canPay(priceOfPack(id)))
        return false;
    buy(catalogue()[Category::resources].key, id);
    return true;
}

// Needs the map in front, where the shop's control is within reach. The category has to be chosen
// before the entry can be pressed, and the last press closes the shop again for the next errand.
void Shopping::buy(const std::string& category, const std::string& entry) {
    _player.note("buys " + entry);
    _player.open("shop", views::shop);
    _player.press("category-" + category);
    _player.press("entry-" + entry);
    _player.press("buy");
    _player.press("close");
}

} // namespace orbivane::drive::campaign
