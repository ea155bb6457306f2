/*
 * Runs the catalogue's checks one after another on a single Subject, the starting ships' file, and
 * runs none when that is absent.
 */
#include "bake/checks/catalogue/Catalogue.hpp"

namespace bake {

void checkCatalogue(Checker& check) {
    const Subject content(check, check.data("StartShips_v3"));
    if (!content)
        return;
    checkUnits(content);
    checkShips(content);
    checkWeapons(content);
    checkItems(content);
    checkGalaxy(content);
    checkShop(content);
    checkBattles(content);
    checkCatalogueAssets(content);
}

} // namespace bake
