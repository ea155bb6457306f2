/// Where the monkey's presses have led, so that it can head for the places that it seldom sees,
/// even those that lie several presses away.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orbivane::drive {

class Wayfinder {
public:
    /// Counts an action begun at the place, in that scene; it is where the last press led.
    void arrive(const std::string& place, const std::string& scene);
    /// The control pressed by the action just begun; the next arrival tells where it led.
    void press(const std::string& control) { _press = control; }

    /// How near the control has brought the monkey to seldom seen places: the rarity of a place to
    /// which it led, plus a part of what lies beyond. A control never pressed here may lead
    /// anywhere, so it promises as much as a place never seen.
    double promise(const std::string& place, const std::string& control) const;
    /// The control that has led nearest to seldom seen places from there, if any has been pressed.
    std::optional<std::string> bestLead(const std::string& place) const;
    /// Whether the place has had less than an even share of the actions among the places seen.
    bool isNeglected(const std::string& place) const;

    int visitsTo(const std::string& place) const;
    /// By place.
    std::map<std::string, int> visits() const;
    int actions() const { return _actions; }

private:
    struct Place {
        std::string name;
        int visits = 0;
        int scene = 0;
        /// By control, the places to which it led.
        std::map<std::string, std::vector<int>> leads;
        /// The best that its controls promise.
        double value = 0;
    };

    int idOf(const std::string& name, const std::string& scene);
    double rarity(int place) const;
    double promiseOf(const std::vector<int>& leads) const;
    void revalue();

    std::vector<Place> _places;
    std::map<std::string, int> _ids;
    /// Actions by scene.
    std::map<std::string, int> _sceneIds;
    std::vector<int> _sceneVisits;
    int _here = -1;
    std::string _press;
    int _actions = 0;
};

} // namespace orbivane::drive
