/// The rules of the crew quarters: what each mode lists, the hero's sheet, and his treatment.
#pragma once

#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/ViewModel.hpp"

namespace orbivane::apartments {

enum class Mode { everything, achievements, library };

/// The categories of the window, and the entries of the hero's sheet.
enum class Topic { implants, lichnosc, health, missions, characters, history, rasy, manual };

/// Its name in text keys, such as "lichnosc.health".
std::string categoryOf(Topic topic);

struct HealthItem {
    InfoOption info;
    std::string avatar = {};
};

struct MissionRow {
    /// The counter.
    Resource mission = {};
    /// The next level's threshold; at the last level, its own.
    double to = 0;
    int currentLevel = 1;
    int maxLevel = 1;

    int count() const;
    /// From 0 to 1. Every level is measured from a count of 0.
    double progress() const;
};

struct Missions {
    RankData rankData = {};
    std::vector<MissionRow> missions = {};
};

/// It looks the hero up whenever it needs him: buying a ship replaces him.
class ApartmentsDetailViewModel : public ViewModel {
public:
    explicit ApartmentsDetailViewModel(Mode mode) : _mode(mode) {}

    Mode mode() const { return _mode; }
    std::vector<Topic> categories() const;
    std::vector<Topic> sheetEntries() const;

    // The hero's sheet

    std::vector<HealthItem> health() const;
    /// Also awards the levels that a counter has already passed; their rows show that next time.
    Missions missions();
    /// Whether an implant for the option is held or sold. Asking makes the hero the target.
    bool canUpdateOption(ResourceType option);
    /// Heals as much as the food on board pays for. Without any, it opens the shortage dialog.
    bool repair(ResourceType option);

    /// Whether the hero is to be put on the implant bench after a purchase.
    bool isHeroTarget = false;

private:
    Mode _mode;
};

} // namespace orbivane::apartments
