/*
 * Checks the galaxy that a new game starts in, from its planet types down to the holes and pomps
 * of single planets. checkGalaxy follows the start file's reference to the galaxy's type block,
 * and everything below hangs on that block's capacity. Planet types come first; the same map then
 * goes down through systems to planets, whose views must name one of them. Planets are read from a
 * separate file for each system.
 */
#include "bake/checks/catalogue/Catalogue.hpp"
#include "bake/checks/catalogue/Definitions.hpp"

namespace bake {

namespace {

constexpr int systemCount = 12;

// Two numbers are required. A third is optional, but once given it must be above 0, so [3, 4] and
// [3, 4, 1] pass while [3, 4, 0] fails.
void checkPosition(const Subject& body) {
    const Subject position = body["viewParams"]["position"];
    position.expect(position.at(0)->isNumber() && position.at(1)->isNumber(), "must be [x, y]");
    if (position.at(2))
        position.at(2).expectAboveZero();
}

void checkPlanetType(const Subject& type, const Subject& allTypes) {
    for (const Subject& lender : type["files"].children())
        lender.expect(bool(allTypes[lender.text()]), "names no planet type");
    // Ore is nested two deep: the outer key is an ore's id, the inner key one of its types, and
    // the value a share above 0.
    for (const Subject& kind : type["params"]["ore"].children()) {
        for (const Subject& share : kind.children()) {
            share.expect(bool(objectsOfClass(type, "ore")[kind.key()]["types"][share.key()]),
                         "names no ore");
            share.expectAboveZero();
        }
    }
}

void checkSite(const Subject& site) {
    checkDefinition(site, updatesOfClass(site, "galaxy"));
    checkPosition(site);
    // These must be absent from the data, so even a value of 0 is refused.
    for (const char* counter : {"visits", "researched", "hasBolide"})
        site["features"][counter].expect(!site["features"][counter], "is counted by the game");
}

void checkPlanet(const Subject& planet, const Subject& planetTypes) {
    checkDefinition(planet, updatesOfClass(planet, "galaxy"));
    checkPosition(planet);
    planet["title"].expectKeys({"name", "system", "orbit"});
    const Subject view = planet["viewParams"]["view"];
    // The name is looked up only once it is known to be a text, so a missing view brings one
    // complaint and not two.
    if (view.expectText())
        view.expect(bool(planetTypes[view.text()]), "names no planet type");
    planet["holes"].expect(!planet["holes"] || !planet["pomps"], "would be hidden by the pomps");
    for (const Subject& hole : planet["holes"].children()) {
        checkSite(hole);
        hole["title"].expectKeys({"text", "result"});
        hole["features"].expectKeys({"crash", "crashShip"});
    }
    for (const Subject& pomp : planet["pomps"].children())
        checkSite(pomp);
}

// The system's key picks the file: key "7" reads "Galaxy/PlanetSystem_7".
Subject planetsOf(const Subject& system) {
    return system.inFile("Galaxy/PlanetSystem_" + system.key());
}

void checkSystem(const Subject& system, const Subject& planetTypes) {
    checkDefinition(system, updatesOfClass(system, "galaxy"));
    checkPosition(system);
    system["title"]["name"].expectText();
    system["features"]["capacity"].expectAboveZero();
    system["viewParams"].expectKeys({"positionIndex"});
    system["viewParams"]["colors"].expectFilledList();
    for (const Subject& sun : system["viewParams"]["colors"].children()) {
        for (const char* color : {"main", "secondary"})
            sun[color].expect(sun[color]->size() == 3, "must be [red, green, blue]");
    }
    // A missing file has no children, so without this line the loop below would pass it in
    // silence.
    planetsOf(system).expectPresent();
    for (const Subject& planet : planetsOf(system).children())
        checkPlanet(planet, planetTypes);
}

/// Dialogs send a captain without resources to this very site.
void checkAsteroid(const Subject& galaxy) {
    // The path is fixed: system 1, planet 2, hole 2. Renumbering one of them breaks this rule.
    const Subject asteroid = planetsOf(galaxy["planetSystems"]["1"])["2"];
    const Subject view = asteroid["viewParams"]["view"];
    asteroid["holes"]["2"].expect(bool(asteroid["holes"]["2"]), "is missing: it is the asteroid");
    view.expect(bool(galaxy["planetTypes"][view.text()]["params"]["ore"]),
                "must be a planet type with ore: it is the asteroid");
}

} // namespace

void checkGalaxy(const Subject& content) {
    const Subject start = content.inFile("StartGalaxy");
    const auto entry = checkReference(start["galaxy"][start["currentId"].text()], "galaxy");
    if (!entry)
        return;
    const Subject galaxy = (*entry)["capacity"];
    const Subject planetTypes = galaxy["planetTypes"];
    // The tutorial's board, and the maps that battles know by name.
    planetTypes.expectKeys({"22", "platform", "sea", "empty", "hangar", "hangar_anubis", "graypomp",
                            "graystock", "upiter"});
    for (const Subject& type : planetTypes.children())
        checkPlanetType(type, planetTypes);

    const Subject systems = galaxy["planetSystems"];
    systems.expect(systems->size() <= systemCount, "holds more systems than a save can");
    // Going by id and not by children reports gaps. Together with the size limit above, the ids
    // must be exactly "1" to "12".
    for (int id = 1; id <= systemCount; ++id) {
        if (const Subject system = systems[std::to_string(id)]; system.expectPresent())
            checkSystem(system, planetTypes);
    }
    checkAsteroid(galaxy);
}

} // namespace bake
