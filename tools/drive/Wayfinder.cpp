#include "drive/Wayfinder.hpp"

#include <algorithm>

namespace orbivane::drive {
namespace {

/// How much of what lies a press further counts: enough to draw the monkey down a path of four
/// or five presses to a place that it seldom sees.
constexpr double farther = 0.7;
/// Rounds of revaluing after each action; the part of a place this many presses away is tiny.
constexpr int rounds = 15;

} // namespace

void Wayfinder::arrive(const std::string& place, const std::string& scene) {
    const int id = idOf(place, scene);
    if (_here >= 0 && !_press.empty()) {
        std::vector<int>& leads = _places[_here].leads[_press];
        if (std::ranges::find(leads, id) == leads.end())
            leads.push_back(id);
    }
    _press.clear();
    _here = id;
    ++_places[id].visits;
    ++_sceneVisits[_places[id].scene];
    ++_actions;
    revalue();
}

double Wayfinder::promise(const std::string& place, const std::string& control) const {
    const auto id = _ids.find(place);
    if (id == _ids.end())
        return rarity(-1);
    const auto& leads = _places[id->second].leads;
    const auto known = leads.find(control);
    return known == leads.end() ? rarity(-1) : promiseOf(known->second);
}

std::optional<std::string> Wayfinder::bestLead(const std::string& place) const {
    const auto id = _ids.find(place);
    if (id == _ids.end())
        return std::nullopt;
    std::optional<std::string> best;
    double most = -1;
    for (const auto& [control, leads] : _places[id->second].leads)
        if (const double promise = promiseOf(leads); promise > most) {
            most = promise;
            best = control;
        }
    return best;
}

bool Wayfinder::isNeglected(const std::string& place) const {
    return visitsTo(place) * static_cast<int>(_places.size()) < _actions;
}

int Wayfinder::visitsTo(const std::string& place) const {
    const auto id = _ids.find(place);
    return id == _ids.end() ? 0 : _places[id->second].visits;
}

std::map<std::string, int> Wayfinder::visits() const {
    std::map<std::string, int> visits;
    for (const Place& place : _places)
        visits[place.name] = place.visits;
    return visits;
}

int Wayfinder::idOf(const std::string& name, const std::string& scene) {
    const auto [sceneId, isNewScene] =
        _sceneIds.try_emplace(scene, static_cast<int>(_sceneVisits.size()));
    if (isNewScene)
        _sceneVisits.push_back(0);
    const auto [id, isNew] = _ids.try_emplace(name, static_cast<int>(_places.size()));
    if (isNew)
        _places.push_back({.name = name, .scene = sceneId->second});
    return id->second;
}

/// 1 for a place never seen, a half after one visit, and so on. The visits to its scene count
/// too, or a scene of many windows, such as the deck, would hold the monkey for most of its run.
double Wayfinder::rarity(int place) const {
    constexpr int sceneWeight = 2;
    if (place < 0)
        return 1;
    const Place& seen = _places[place];
    // A scene's visits count one for every `sceneWeight` of them, in whole steps.
    const int sceneShare = _sceneVisits[seen.scene] / sceneWeight;
    return 1.0 / (1 + seen.visits + sceneShare);
}

double Wayfinder::promiseOf(const std::vector<int>& leads) const {
    double best = 0;
    for (const int place : leads)
        best = std::max(best, rarity(place) + farther * _places[place].value);
    return best;
}

void Wayfinder::revalue() {
    for (int round = 0; round < rounds; ++round)
        for (Place& place : _places) {
            place.value = 0;
            for (const auto& [control, leads] : place.leads)
                place.value = std::max(place.value, promiseOf(leads));
        }
}

} // namespace orbivane::drive
