#include "drive/Survey.hpp"

#include "Engine/Core/Strings.hpp"
#include "Engine/Display.hpp"
#include "Engine/Display/Covering.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Rig/Rig.hpp"
#include "GameUi/GameInterface.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "GameUi/Popups/CornerPlaces.hpp"
#include "GameUi/Popups/Popups.hpp"
#include "GameUi/Window.hpp"
#include "GameViews/Battle/Board/BoardView.hpp"
#include "Utils/ui/Backdrop.hpp"
#include "Utils/ui/Button.hpp"
#include "Utils/ui/Label.hpp"
#include "Utils/ui/ScrollSigns.hpp"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace orbivane::drive {
namespace {

using engine::Engine;
using engine::Node;
using engine::Vec2;

/// The middle first, then places ever nearer the edge, for controls that are partly covered.
template <typename Accepts>
std::optional<Vec2> probe(const Node& node, Accepts accepts) {
    constexpr float shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    const auto box = node.isHitTestable ? node.stageBounds() : node.visibleBounds();
    if (!box)
        return std::nullopt;
    for (const float down : shares)
        for (const float across : shares)
            if (const Vec2 point = box->pointAt({across, down});
                accepts(Engine::current().touches().targetAt(point)))
                return point;
    return std::nullopt;
}

std::string folded(const std::string& text) {
    return engine::utf8::upper(engine::replaceAll(text, "\n", " "));
}

/// "Row 2" is in "Row 2, left" but not in "Row 24".
bool holdsWords(const std::string& text, const std::string& words) {
    const auto at = text.find(words);
    return at != std::string::npos &&
           std::isalnum(static_cast<unsigned char>(text[at + words.size()])) == 0;
}

std::string captionOf(const Node& node) {
    std::string caption;
    const auto append = [&caption](const Node& part) {
        const auto* text = dynamic_cast<const engine::Text*>(&part);
        if (text != nullptr && text->isShown() && !engine::trim(text->text()).empty())
            caption.append(caption.empty() ? "" : "\n").append(engine::trim(text->text()));
    };
    append(node);
    if (const auto* group = node.asGroup())
        group->walk(append);
    return caption;
}

engine::ScrollView* asScrollable(Node& node) {
    auto* view = dynamic_cast<engine::ScrollView*>(&node);
    return view && !view->isLocked && view->maxOffset() > 0 ? view : nullptr;
}

bool isInsideClip(const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent())
        if (above->clipBounds())
            return true;
    return false;
}

bool mayBeControl(const Node& node) {
    return node.isTouchable() && dynamic_cast<const engine::ScrollView*>(&node) == nullptr;
}

std::optional<Control> asControl(const Node& node) {
    if (const auto point = probe(node, [&node](const Node* hit) { return hit == &node; }))
        return Control{node.name, captionOf(node), *point};
    return std::nullopt;
}

/// The words of the texts in a group, each in quotes.
std::string wordsOf(const Node& node) {
    std::vector<std::string> words;
    if (const engine::Group* group = node.asGroup())
        group->walk([&words](const Node& part) {
            if (const auto* text = dynamic_cast<const engine::Text*>(&part))
                words.push_back(fmt::format("\"{}\"", text->text()));
        });
    return fmt::format("{}", fmt::join(words, " "));
}

/// A node's name, and a badge's words after it.
std::string labelOf(const Node& node) {
    return node.name == ui::badgeName ? fmt::format("{} {}", node.name, wordsOf(node)) : node.name;
}

/// What a report calls a node: a text by its words, anything else by its name or kind, its
/// picture and the nearest named group that holds it.
std::string nameOf(const Node& node) {
    if (const auto* text = dynamic_cast<const engine::Text*>(&node))
        return fmt::format("\"{}\"", engine::replaceAll(text->text(), "\n", " "));
    const auto* shape = dynamic_cast<const engine::Shape*>(&node);
    const bool isPicture = shape && !shape->imagePath().empty();
    const char* kind = dynamic_cast<const engine::Rig*>(&node) ? "a figure"
                       : isPicture                             ? "a picture"
                       : shape                                 ? "a box"
                       : node.asGroup()                        ? "a group"
                                                               : "a line";
    std::string name = node.name.empty() ? kind : labelOf(node);
    if (shape && !shape->imagePath().empty())
        name += fmt::format(" ({})", shape->imagePath().substr(shape->imagePath().rfind('/') + 1));
    for (const Node* above = node.parent(); above; above = above->parent())
        if (!above->name.empty() && above->name != node.name)
            return fmt::format("{} in {}", name, labelOf(*above));
    return name;
}

/// Trying a touch is by far the dearest thing that the driver does, so that comes last.
std::vector<Control> controlsWhere(const std::function<bool(const Node&)>& isWanted) {
    std::vector<Control> controls;
    if (Engine::current().scenes().isChanging())
        return controls;
    Engine::current().root().walk([&](const Node& node) {
        if (!mayBeControl(node) || !isWanted(node))
            return;
        if (auto control = asControl(node))
            controls.push_back(std::move(*control));
    });
    return controls;
}

} // namespace

std::vector<Control> controlsInReach(const std::string& name) {
    return controlsWhere([&](const Node& node) { return engine::matchesGlob(name, node.name); });
}

std::optional<Control> anyControlInReach(engine::Random& dice) {
    if (Engine::current().scenes().isChanging())
        return std::nullopt;
    std::vector<const Node*> candidates;
    Engine::current().root().walk([&](const Node& node) {
        if (mayBeControl(node))
            candidates.push_back(&node);
    });
    // In an order drawn by lot, the first in reach is any of those in reach with equal chance.
    dice.shuffle(candidates);
    for (const Node* node : candidates)
        if (auto control = asControl(*node))
            return control;
    return std::nullopt;
}

std::vector<Control> findControls(const std::string& wanted) {
    const std::string caption = folded(wanted);
    const std::function<bool(const Node&)> tests[] = {
        [&](const Node& node) {
            const auto lines = engine::splitAt(captionOf(node), '\n');
            return std::ranges::count(lines, caption, folded) > 0;
        },
        [&](const Node& node) { return holdsWords(folded(captionOf(node)), caption); },
    };
    std::vector<Control> found = controlsInReach(wanted);
    for (const auto& test : tests)
        if (found.empty())
            found = controlsWhere(test);
    return found;
}

std::optional<Vec2> findPlace(const std::string& name) {
    std::optional<Vec2> place;
    Engine::current().root().walk([&](const Node& node) {
        if (const auto box = node.name == name ? node.visibleBounds() : std::nullopt)
            place = box->center();
    });
    return place;
}

std::vector<const engine::Text*> textsInSight() {
    std::vector<const engine::Text*> texts;
    Engine::current().root().walk([&texts](const Node& node) {
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        if (text != nullptr && !engine::trim(text->text()).empty() && text->isInSight())
            texts.push_back(text);
    });
    return texts;
}

bool showsText(const std::string& part) {
    return std::ranges::any_of(textsInSight(), [wanted = folded(part)](const engine::Text* text) {
        return folded(text->text()).find(wanted) != std::string::npos;
    });
}

namespace {

/// The button whose caption the text is a line of, if any.
const ui::Button* buttonCaptioned(const engine::Text& text) {
    for (const engine::Group* group = text.parent(); group != nullptr; group = group->parent())
        if (const auto* button = dynamic_cast<const ui::Button*>(group))
            return text.isWithin(button->caption()) ? button : nullptr;
    return nullptr;
}

} // namespace

std::string_view captionFault(const engine::Text& text) {
    const ui::Button* button = buttonCaptioned(text);
    if (button == nullptr)
        return "";
    if (button->captionTouchesEdge())
        return "at the edge of its button";
    return button->isCaptionCrammed() ? "squeezed to keep off the edge of its button" : "";
}

std::string describeMisfit(const engine::Text& text) {
    if (text.isTruncated())
        return "is cut off by its box";
    if (text.splitsWord())
        return "cuts a word in two";
    if (const std::string_view fault = captionFault(text); !fault.empty())
        return fmt::format("is {}", fault);
    // Glyphs stop a little short of their box.
    constexpr float slack = 4;
    const engine::Bounds box = text.stageBounds();
    const engine::Bounds screen = Engine::current().screen().grown(slack);
    const bool fillsBox = text.textSize().width + slack >= text.width();
    const bool staysAcross = box.left >= screen.left && box.right <= screen.right;
    const bool staysDown = box.top >= screen.top && box.bottom <= screen.bottom;
    return isInsideClip(text) || ((staysAcross || !fillsBox) && staysDown) ? ""
                                                                           : "leaves the screen";
}

namespace {

/// The figure that a bare touch area stands on, as a target on a board does: it takes the touch on
/// the body alone, so as to leave the square behind it its own, but the player reads the target as
/// the whole figure, head and all.
const Node* figureUnder(const Node& control) {
    const engine::Group* group = control.parent();
    if (group == nullptr || control.asGroup() != nullptr ||
        control.opacityAt(control.localBounds().center()) > 0)
        return nullptr;
    for (std::size_t place = 0; place < group->childCount(); ++place)
        if (const Node& part = group->child(place);
            dynamic_cast<const engine::Rig*>(&part) != nullptr && part.isShown())
            return &part;
    return nullptr;
}

/// How far a point lies from a box: none inside it.
float distanceTo(const engine::Bounds& box, Vec2 point) {
    const Vec2 nearest{std::clamp(point.x, box.left, box.right),
                       std::clamp(point.y, box.top, box.bottom)};
    return (point - nearest).length();
}
/// Past this share of a square's fill over a figure that shows through it, the square reads as
/// taken rather than free.
constexpr float mostOfSquareOverAFigure = 0.03f;

/// The unit that acts in a battle, where a figure in front of it hides it.
std::string describeHiddenActor(const battle::BoardView& board) {
    const Node* actor = board.actingFigure();
    if (!actor)
        return {};
    const auto isFigure = [&board](const Node& cover) { return board.mayHideActor(cover); };
    if (const auto covering =
            engine::findCoveringOfFigure(Engine::current().root(), *actor, isFigure))
        return fmt::format("the unit that acts lies under {}\n", nameOf(*covering->cover));
    return {};
}

/// Each other unit's head where a figure in front, a square or a badge hides it, and its badge
/// where it stands nearer another's head than its own, and so reads as that one's.
std::string describeHiddenUnits(const battle::BoardView& board) {
    const auto mayHide = [&board](const Node& cover) { return board.mayHideHead(cover); };
    const std::vector<const battle::UnitView*> figures = board.unitViews();
    std::string report;
    for (const auto& [view, figure, badge] : board.unitsInSight()) {
        // What the unit draws of its own around it, as a shield, is part of it.
        const auto mayHideThis = [&mayHide, view](const Node& cover) {
            return mayHide(cover) && !view->draws(cover);
        };
        if (const auto covering = engine::findCoveringOfFigure(Engine::current().root(), *figure,
                                                               mayHideThis, view->headBox()))
            report += fmt::format("the head of {} lies under {}\n", nameOf(*figure),
                                  nameOf(*covering->cover));
        const auto badgeBox = badge ? badge->visibleBounds() : std::nullopt;
        const auto ownHead = view->headBox();
        if (!badgeBox || !ownHead)
            continue;
        const Vec2 middle = badgeBox->center();
        // The unit that acts passes by others' badges on its way, and is known as the one ordered;
        // a satellite carries the unit over it, whose badge stands with them both.
        for (const battle::UnitView* other : figures)
            if (const auto head = other->headBox();
                other != view && other->standing() != board.actingFigure() && head &&
                other->unit().position != view->unit().position &&
                distanceTo(*head, middle) < distanceTo(*ownHead, middle))
                report += fmt::format("the badge of {} stands nearer the head of {}\n",
                                      nameOf(*figure), nameOf(*other->standing()));
    }
    return report;
}

/// A square on offer through whose light fill a figure shows, other than the one on it, the unit
/// that acts and a unit that may be struck or mended, which stands above it: it reads as taken, or
/// as another's.
std::string describeTakenSquares(const battle::BoardView& board) {
    std::string report;
    for (const auto& [cell, occupant] : board.squaresOnOffer())
        for (const battle::UnitView* view : board.unitViews())
            if (const Node* figure = view->standing();
                figure != occupant && figure != board.actingFigure() && !board.isTarget(*view) &&
                engine::shareOverlaid(*cell, *figure) > mostOfSquareOverAFigure)
                report += fmt::format("{} holds {}\n", nameOf(*cell), nameOf(*figure));
    return report;
}

/// What hides the units and the squares on offer of a battle's board from the player.
std::string describeBoardCoverings() {
    std::string report;
    Engine::current().root().walk([&report](const Node& node) {
        if (const auto* board = dynamic_cast<const battle::BoardView*>(&node))
            report += describeHiddenActor(*board) + describeHiddenUnits(*board) +
                      describeTakenSquares(*board);
    });
    return report;
}

/// Whether the covering is one of the unit that acts, which is looked at where it draws itself: the
/// unit, drawn above all of its board, may lie over a square on offer behind it, whose ring and
/// most of whose fill still show, and the square that it stands on is read with it, as no choice.
/// On its way it carries its cell and badges over the squares that it passes, which no longer are
/// choices.
bool isOfTheActor(const engine::Covering& covering) {
    bool isOfIt = false;
    Engine::current().root().walk([&](const Node& node) {
        const auto* board = dynamic_cast<const battle::BoardView*>(&node);
        const Node* actor = board ? board->actingFigure() : nullptr;
        isOfIt = isOfIt ||
                 (actor && covering.covered->isWithin(*board) &&
                  (covering.cover->isWithin(*actor) || board->isActorsSquare(*covering.covered) ||
                   board->isOfTheActorOnItsWay(*covering.cover, *covering.covered)));
    });
    return isOfIt;
}

/// Whether the cover is a shot or a blast on its way, which passes over what it strikes.
bool isShotInFlight(const Node& cover) {
    bool isShot = false;
    Engine::current().root().walk([&](const Node& node) {
        const auto* board = dynamic_cast<const battle::BoardView*>(&node);
        isShot = isShot || (board && cover.isWithin(board->effects()));
    });
    return isShot;
}

/// Whether the covering is one that the game has to avoid: of a text or a control by anything, of a
/// picture of a thing by an announcement, which is laid over the screen later and steps aside.
/// Other things may lie over such a picture by design, as its badges or a list's scroll signs do.
/// Whether the control leads off its screen, as a close button or a back arrow does.
bool isWayOut(const Node& control) {
    return control.name == "close" || control.name == "back";
}

/// Of the screen below a window, a way out and a word that peek out from under it count: the one
/// reads as a second way out of the window, the other, cut by its edge, as a word of its own, where
/// the rest of the screen reads as the screen dimmed below.
bool isFault(const engine::Covering& covering) {
    const bool isPicture = covering.covered->showsAThing && !mayBeControl(*covering.covered);
    if (covering.peeksOut)
        return isWayOut(*covering.covered) ||
               dynamic_cast<const engine::Text*>(covering.covered) != nullptr;
    return !isPicture || covering.cover->isWithin(gameui::GameInterface::current().popups());
}

/// Whether the announcement may lie across a frame for a while: on its way in or out it keeps
/// its place, whatever comes under it, and an answer to the player's tap that finds no place clear
/// of every frame stands clear of what is read alone, rather than not at all.
bool mayCrossFrames(const gameui::Popups& layer, const Node& announcement) {
    return std::ranges::any_of(layer.corner, [&announcement](const gameui::Popups::Place& place) {
        return place.window.get() == &announcement && (!place.moves || place.isUrgent);
    });
}

/// Of each announcement in sight, the frames of the screen on top whose edge it lies across: one
/// stands wholly inside a window's frame or wholly outside it.
std::string describeAnnouncementsAcrossFrames() {
    const gameui::Popups& layer = gameui::GameInterface::current().popups();
    std::vector<std::pair<const Node*, engine::Bounds>> frames;
    Engine::current().root().walk([&](const Node& node) {
        if (node.isFramed && !node.isWithin(layer) && node.isInSight() &&
            gameui::isOnTopScreen(node))
            frames.emplace_back(&node, node.stageBounds());
    });
    std::string report;
    for (const Node* shown : layer.children()) {
        const auto* announcement = dynamic_cast<const gameui::Window*>(shown);
        if (!announcement || !announcement->isInSight() || mayCrossFrames(layer, *announcement))
            continue;
        const engine::Bounds frame = announcement->frame();
        const engine::Bounds place{announcement->toStage({frame.left, frame.top}).x,
                                   announcement->toStage({frame.left, frame.top}).y,
                                   announcement->toStage({frame.right, frame.bottom}).x,
                                   announcement->toStage({frame.right, frame.bottom}).y};
        for (const auto& [framed, box] : frames) {
            const engine::Bounds inside = box.grown(-gameui::corner::frameBand);
            const bool isInside = inside.contains(place.pointAt(engine::anchors::topLeft)) &&
                                  inside.contains(place.pointAt(engine::anchors::bottomRight));
            if (place.overlaps(box) && !isInside)
                report += fmt::format("{} at {:.0f},{:.0f} lies across the frame of {} at "
                                      "{:.0f},{:.0f} to {:.0f},{:.0f}\n",
                                      nameOf(*announcement), place.left, place.top, nameOf(*framed),
                                      box.left, box.top, box.right, box.bottom);
        }
    }
    return report;
}

} // namespace

std::string describeCoverings() {
    if (Engine::current().scenes().isChanging())
        return {};
    std::vector<const Node*> looked;
    for (const engine::Text* text : textsInSight())
        looked.push_back(text);
    Engine::current().root().walk([&](const Node& node) {
        // A list's sign that it goes on, once hidden, leaves the list looking whole; a badge's
        // number, once its icon is hidden, is read as another.
        const bool isRead = mayBeControl(node) || ui::isScrollSign(node) ||
                            node.name == ui::badgeName || node.showsAThing;
        const auto box = isRead ? node.visibleBounds() : std::nullopt;
        // A backdrop, as the galaxy that is dragged, lies under the panels by design.
        if (box && !ui::isBackdrop(node, *box))
            looked.push_back(&node);
        if (const Node* figure = mayBeControl(node) ? figureUnder(node) : nullptr)
            looked.push_back(figure);
    });
    std::string report;
    for (const auto& covering : engine::findCoverings(Engine::current().root(), looked)) {
        if (!isFault(covering) || isOfTheActor(covering) || isShotInFlight(*covering.cover))
            continue;
        const auto& [covered, cover, peeksOut] = covering;
        // A text's shadow lies under the same cover as the text.
        const std::string line =
            fmt::format("{} {} {}\n", nameOf(*covered),
                        peeksOut ? "peeks out from under" : "lies under", nameOf(*cover));
        if (report.find(line) == std::string::npos)
            report += line;
    }
    return report + describeBoardCoverings() + describeAnnouncementsAcrossFrames();
}

std::vector<Scroller> scrollViewsInReach() {
    std::vector<Scroller> views;
    Engine::current().root().walk([&views](Node& node) {
        const auto isWithin = [&node](const Node* hit) {
            return hit != nullptr && hit->isWithin(node);
        };
        if (const auto point = asScrollable(node) ? probe(node, isWithin) : std::nullopt)
            views.push_back({asScrollable(node), *point});
    });
    return views;
}

} // namespace orbivane::drive
