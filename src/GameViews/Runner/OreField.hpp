/// The pieces that lie along the droid's way: a short queue for each kind of ore that the site has.
///
/// Coordinates are those of the ore row, whose origin lies low in the middle of the first screen.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/ResourceTypes.hpp"
#include "Utils/Common.hpp"

namespace orbivane::runner {

struct Piece {
    enum class Form { still, walker, flier, implant };

    Form form = Form::still;
    float x = 0;
    float y = 0;

    /// Of ore.
    ResourceType kind = {};
    std::shared_ptr<GameOre> gameOre = {};

    /// Of an implant.
    std::string imageName = {};
    std::shared_ptr<GameComponent> implant = {};

    bool isCreature() const { return form == Form::walker || form == Form::flier; }
    /// Its radius, for the claw and for the screen's edges.
    float displayObjectSize() const { return isCreature() ? 35 : 25; }
};

using PiecePtr = std::shared_ptr<Piece>;

class OreField {
public:
    explicit OreField(std::shared_ptr<GameSpaceBodyPlanetHole> site);

    /// Tops the queues up, and answers the new pieces. Only collecting lowers the site's amounts,
    /// so a queue may hold more of a type than is left of it.
    std::vector<PiecePtr> generateOre();
    PiecePtr generateImplant(float x);

    /// False when it is not queued.
    bool takeOffQueue(const Piece& piece);

    /// Fauna, flora, the implant, stones; each from left to right.
    std::vector<PiecePtr> pieces() const;
    bool hasOre() const;

private:
    struct Queue {
        ResourceType kind = {};
        int maxVisible = 0;
        float startPosition = 0;
        std::vector<PiecePtr> pieces = {};
    };

    PiecePtr spawn(const Queue& queue) const;
    std::shared_ptr<GameOre> randomAvailableOreType(ResourceType kind) const;

    std::shared_ptr<GameSpaceBodyPlanetHole> _site;
    std::map<std::string_view, Queue> _oreArray;
};

} // namespace orbivane::runner
