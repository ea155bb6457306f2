/// What lies over every level of the map: the cockpit's frame, and the one open bar with its ring.
#pragma once

#include "GameUi/ActionBars.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::space {

class MapHud : public Group {
public:
    MapHud();

    /// Lets the level that has just been built rise out of black.
    void fadeIn();
    /// For what flies between the map and the canopy.
    Group& foreground() const { return _foreground; }

    /// Takes the bars, each of which is then given to `setBar`.
    Group& bars() const { return _bars; }
    /// Closes the one before it.
    void setBar(gameui::ActionBar& bar);
    /// Null when none is open.
    gameui::ActionBar* bar() const { return _bar.get(); }
    /// Closes the bar, and takes its ring away.
    void removeInfoWindow();

    /// Marks the bar's target, at the back of the group in which that lies.
    void showRing(Group& group, Vec2 at, float width);
    void removecircles();

    /// While set, nothing on the map can be touched.
    bool isLocked() const { return _lock.isHitTestable; }
    void setLocked(bool locked) { _lock.isHitTestable = locked; }

private:
    Node& _fade;
    Group& _foreground;
    Group& _cockpit;
    Group& _bars;
    Node& _lock;
    Handle<gameui::ActionBar> _bar;
    Handle<Group> _ring;
};

} // namespace orbivane::space
