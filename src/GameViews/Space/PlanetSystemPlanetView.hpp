/// The picture of a body: a turning globe, or a craft with blinking lights.
#pragma once

#include "GameViews/Space/Trips.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::space {

class PlanetSystemPlanetView : public Group {
public:
    /// It starts with the small texture.
    PlanetSystemPlanetView(const Planet& planet, std::shared_ptr<const PlanetType> type);

    void changeTextureToMini(bool toMini);
    /// The scale at which it is seen from its orbit.
    float closeUpScale() const { return _closeUpScale; }
    /// How far from its middle it hides what lies under it, at its own scale.
    float solidRadius() const;

private:
    void addCraft(float diameter);

    std::shared_ptr<const PlanetType> _type;
    /// Drawn once, so that the globe does not jump when its texture changes.
    PlanetVisuals _visuals;
    /// Null for a craft.
    Rectangle* _globe = nullptr;
    float _diameter;
    float _closeUpScale;
};

} // namespace orbivane::space
