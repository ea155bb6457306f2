/// Refuses a catalogue that the game could not build or play: units, ships, items, galaxy and shop.
#pragma once

#include "bake/checks/catalogue/Subject.hpp"

namespace bake {

/// Runs all the checks below. Content without a starting ship has no catalogue, and passes.
void checkCatalogue(Checker& check);

// Each takes any subject of the content, through which it reaches its own files.
void checkUnits(const Subject& content);
void checkShips(const Subject& content);
void checkWeapons(const Subject& content);
void checkItems(const Subject& content);
void checkGalaxy(const Subject& content);
void checkShop(const Subject& content);
/// The boards that the circumstance tables lay out.
void checkBattles(const Subject& content);
/// The pictures, rigs, sounds and texts that the game will load for the entries.
void checkCatalogueAssets(const Subject& content);

} // namespace bake
