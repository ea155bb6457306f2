/// The four counters of the main resources at the top of the screen.
#pragma once

#include "BusinessLayer/ResourceTypes.hpp"
#include "GameModel/Panels.hpp"
#include "Utils/ui/Label.hpp"

namespace orbivane::gameui {

/// The main resources as the panel and the pop-ups list them.
inline constexpr ResourceType displayOrder[] = {features::energy, features::metals, features::food,
                                                features::minerals};

/// An amount and its cap, which count towards new values while a ring turns round the icon.
class ResourceCounter : public Group {
public:
    static constexpr float pitch = 190;

    explicit ResourceCounter(ResourceType type);

    /// Takes effect from the next frame on.
    void set(double value, double max, bool animated);

    int shownValue() const { return _value.shown; }
    int shownMax() const { return _max.shown; }

private:
    struct Number {
        ui::Label* text = nullptr;
        /// The share of the remaining way that it covers in one frame.
        double pace = 0;
        int shown = 0;
        int target = 0;
    };

    void update();
    void advance(Number& number);

    Image* _ring = nullptr;
    Number _value;
    Number _max;
    float _ringStep = 0;
    bool _isAnimated = false;
};

class ResourcePanel : public Group, public ResourcePanelPort {
public:
    /// It starts hidden, and becomes the panel of `GLOBALS`.
    ResourcePanel();

    engine::Lifetime lifetime() const override { return Group::lifetime(); }

    void show(OnPress onpress) override;
    void hide() override;
    /// The dark strip behind the counters.
    void showFade(bool shown) override;
    void setResourceElement(const ResourceElement& element) override;

    /// From the start of a slide in to the start of a slide out.
    bool isShowed() const { return _isShowed; }
    /// Null for any name but those of the four resources.
    ResourceCounter* counter(std::string_view resourceName) const;

private:
    void slideTo(float toY, Easing easing);

    Rectangle* _strip = nullptr;
    std::vector<ResourceCounter*> _counters;
    OnPress _onpress;
    bool _isShowed = false;
};

} // namespace orbivane::gameui
