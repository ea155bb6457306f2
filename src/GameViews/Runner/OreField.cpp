/*
 * Keeps a queue of pieces for each kind of ore at the site, and one more for the implant. The
 * constructor lays the ore queues out empty; generateOre fills them through spawn, which puts a
 * piece to the right of the last one in its queue. Taking a piece off makes room, so the next
 * generateOre adds another, as long as the site has a usable type left. The implant's queue has no
 * kind, which keeps generateOre away from it.
 */
#include "GameViews/Runner/OreField.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/OreCollection.hpp"
#include "Utils/Constants.hpp"

#include <algorithm>

namespace orbivane::runner {
namespace {

namespace kinds = ResourceTypes::ore;

constexpr std::string_view implantQueue = "implants";
constexpr float implantY = -300;

float draw(int low, int high) {
    return static_cast<float>(engine::random().between(low, high));
}

Piece::Form formOf(const GameOre& ore) {
    // An avatar outweighs fly: a type with both lies still.
    if (ore.viewParams().avatar)
        return Piece::Form::still;
    return ore.viewParams().fly ? Piece::Form::flier : Piece::Form::walker;
}

/// In the ground, on it, or in the air.
float heightOf(Piece::Form form) {
    if (form == Piece::Form::still)
        return draw(-50, 70);
    return form == Piece::Form::walker ? draw(-250, -200) : draw(-580, -420);
}

} // namespace

OreField::OreField(std::shared_ptr<GameSpaceBodyPlanetHole> site) : _site(std::move(site)) {
    const auto has = [this](ResourceType kind) {
        return _site->currentResourceOptions().contains(kind);
    };
    // Flora and fauna make room for each other: a site with both gets 2 and 3, a site with one of
    // them gets 4. A kind that the site lacks gets no queue, so spawn is not asked for it.
    const Queue layout[] = {
        {kinds::stones, engine::random().between(8, 12), 0},
        {kinds::flora, has(kinds::fauna) ? 2 : 4, draw(200, 400)},
        {kinds::fauna, has(kinds::flora) ? 3 : 4, draw(200, 400)},
    };
    for (const Queue& queue : layout)
        if (has(queue.kind))
            _oreArray[queue.kind.name()] = queue;
}

std::vector<PiecePtr> OreField::generateOre() {
    std::vector<PiecePtr> fresh;
    // The test lets in one piece more than maxVisible: at 4, a queue fills up to 5.
    for (auto& [name, queue] : _oreArray)
        while (queue.kind && std::ssize(queue.pieces) <= queue.maxVisible) {
            const PiecePtr piece = spawn(queue);
            if (!piece)
                break;
            queue.pieces.push_back(piece);
            fresh.push_back(piece);
        }
    return fresh;
}

PiecePtr OreField::generateImplant(float x) {
    const ImplantReward reward = drawImplantReward();
    return _oreArray[implantQueue].pieces.emplace_back(
        std::make_shared<Piece>(Piece{.form = Piece::Form::implant,
                                      .x = x,
                                      .y = implantY,
                                      .imageName = reward.imageName,
                                      .implant = reward.implant}));
}

// Goes by address, not by content. The queue gives up its share of the piece here, so a caller who
// goes on using the piece must hold a pointer of its own.
bool OreField::takeOffQueue(const Piece& piece) {
    auto& queue = _oreArray[piece.kind ? piece.kind.name() : implantQueue].pieces;
    return std::erase_if(queue,
                         [&piece](const PiecePtr& queued) { return queued.get() == &piece; }) > 0;
}

// A fresh list, so a caller may change the queues while walking through it.
std::vector<PiecePtr> OreField::pieces() const {
    std::vector<PiecePtr> all;
    for (const auto& [name, queue] : _oreArray)
        all.insert(all.end(), queue.pieces.begin(), queue.pieces.end());
    return all;
}

// Looks at what is queued, not at the site's amounts. An implant carries no ore and does not
// count.
bool OreField::hasOre() const {
    return std::ranges::any_of(pieces(),
                               [](const PiecePtr& piece) { return bool(piece->gameOre); });
}

PiecePtr OreField::spawn(const Queue& queue) const {
    const auto ore = randomAvailableOreType(queue.kind);
    if (!ore)
        return nullptr;
    float x = queue.startPosition;
    if (!queue.pieces.empty()) {
        const Piece& last = *queue.pieces.back();
        // With maxVisible at 4 the step is a quarter of screenW, plus up to 25 after a lump or 35
        // after a creature.
        x = last.x + screenW / float(queue.maxVisible) + draw(0, int(last.displayObjectSize()));
    }
    const Piece::Form form = formOf(*ore);
    return std::make_shared<Piece>(Piece{form, x, heightOf(form), queue.kind, ore});
}

/// A type without a definition counts as spent.
std::shared_ptr<GameOre> OreField::randomAvailableOreType(ResourceType kind) const {
    List<GameOre> available;
    for (const auto& [typeId, amount] : _site->currentResourceOptions().at(kind)) {
        const ObjectData entry{.id = std::string(kind.name()), .typeId = typeId};
        if (const auto ore =
                amount > 0 ? GameModel::instance().objects.build<GameOre>(entry, "ore") : nullptr;
            ore && !ore->viewParams().file.empty())
            available.push_back(ore);
    }
    return available.empty() ? nullptr : engine::random().pick(available);
}

} // namespace orbivane::runner
