/// The frame that all action bars of the space map share: a strip on the screen's bottom edge with
/// a close button, and a description that a "?" button opens and closes.
#pragma once

#include "Engine/Display/Group.hpp"
#include "Utils/Common.hpp"
#include "Utils/Constants.hpp"

namespace orbivane::gameui {

class TimePanel;
class Window;

inline constexpr float barStripHeight = 190;
/// From the screen's bottom edge to the strip's middle; the strip's foot is off the screen.
inline constexpr float barStripLift = 78;
inline constexpr float barStripTop = screenH - barStripLift - barStripHeight / 2;
inline constexpr float barDescriptionGap = 4;
inline constexpr float barDescriptionRoom = 104;
/// The highest that a bar's description reaches: the map keeps what it shows above it, so that
/// no bar ever hides a body or a name. A description that needs more room is set smaller.
inline constexpr float barsTop = barStripTop - barDescriptionGap - barDescriptionRoom;

struct BarDescription {
    std::string heading = {};
    std::string text = {};
    Color headingColor = pColor::wcaption;
    Color textColor = pColor::main;
    float width = 1000;
    Millis shownFor = 8s; ///< Counted while no window covers the bar's screen.
    bool showsInVideoMode = false;
};

class ActionBar : public engine::Group {
public:
    ActionBar(BarDescription description, Callback onclose);

    void closeWindow() { remove(); }
    /// For the back key: as a press of the close button, and nothing during a flight.
    void manualOnPressClose();

    /// Turns a trip's bar to its flight: a jump's counts down and cannot be closed, others hide.
    void startProgress();
    void updateProgress(double secondsLeft);

    bool isDescriptionOpen() const { return bool(_descriptionWindow); }
    /// Shrinks the description into the "?" button.
    void hideDescription();

    // For the builders of bars

    /// Takes the buttons and texts; its origin is the middle of the strip.
    engine::Group& controls() { return *_controls; }
    /// The length of the flight that `startProgress` counts down.
    std::optional<double> countdown;

private:
    void showDescription();
    void closeDescription();
    /// Shrinks the description once it has been in sight for its time.
    void hideDescriptionWhenRead();

    BarDescription _description;
    bool _isFlying = false;
    Handle<Window> _strip;
    Handle<engine::Group> _controls;
    Handle<engine::Node> _question;
    Handle<Window> _descriptionWindow;
    Handle<TimePanel> _timePanel;
    engine::Connection _descriptionTimer;
};

} // namespace orbivane::gameui
