/// The small windows that announce gains and losses above every screen and go away by themselves.
#pragma once

#include "GameModel/Results.hpp"
#include "GameUi/Popups/PopupQueue.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::gameui {

struct Toast {
    std::string title = {};
    /// One without a value shows its bare icon; one of value 0 ends the row.
    Resources resources = {};
    /// The toast's centre, unless an announcement, a text or a button is in the way; usually just
    /// below the resource panel.
    Vec2 xy = {centerX, 136};
    /// Takes the toast in place of the pop-ups' layer; once it is gone, the toast is dropped.
    std::optional<Handle<Group>> group = {};
    /// Skips the queue.
    bool showImmediately = false;
    /// Drifts away while it is shown.
    bool showFlyAnimation = false;
    /// Answers the player's own tap: it skips the queue and, as a damage notice does, never waits
    /// for the others to leave.
    bool answersATap = false;
};

/// The layer that they are drawn in, with a queue for each kind but the damage notices.
struct Popups : Group {
    static constexpr Millis displayTime = 3000ms;
    static constexpr Millis bannerSlideTime = 500ms;

    PopupQueue toasts{displayTime};
    PopupQueue battleToasts{displayTime};
    PopupQueue resourceLists{displayTime};
    PopupQueue banners{displayTime + 2 * bannerSlideTime};

    /// An announcement at the top of the screen, while it shows and until it begins to leave.
    struct Place {
        Handle<Group> window;
        /// Where it would stand with nothing in the way.
        Bounds home;
        Bounds now;
        /// A banner slides in and out, so it keeps the place that it came to.
        bool moves = true;
        /// Hidden while nowhere on the screen is free of what the player reads and presses.
        bool isWaiting = false;
        /// One that is shown at once, as a damage notice, never waits for the others to leave.
        bool isUrgent = false;
        /// Until it leaves, which stands still while it waits.
        Timer stay = {};
        /// Brings in one that keeps its place once a place is free, as a banner slides in.
        std::function<void(const Bounds&)> arrive = {};
    };
    /// Oldest first: each stands below those that came before it and clear of the texts and
    /// buttons in sight.
    std::vector<Place> corner;
    /// Looks again at each frame while any of them shows, since texts and buttons come and go
    /// under them: after the frame's timers and transitions, so that a button that one of them
    /// shows is never drawn under an announcement.
    engine::Connection arranging;
};

/// One row near the top of the screen.
void showBattleResult(const Toast& toast);
/// The same, in the battles' own queue.
void showBattleViewResult(const Toast& toast);
/// A list in the top right corner.
void showResourceResult(const ResultInfo& list);

// These show nothing in video mode
void showAchievement(const std::vector<Achievement>& banners);
void showDamageInfoWindow(const DamageReport& notice);
void showConverterDamageInfoWindow(const std::string& t1);
/// Takes down the bench's notice on show, as when the job that it announced has ended.
void withdrawNotice();

} // namespace orbivane::gameui
