#include "GameViews/Space/OrbitLayout.hpp"

#include "GameUi/Panels/SideMenu.hpp"
#include "GameViews/Space/PlanetSystemSunView.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbivane::space {
namespace {

/// Where bodies stand across the screen: `sunPlace.x + shift + (x - sunPlace.x) * scale`.
struct Spread {
    float scale = 1;
    float shift = 0;

    float apply(float x) const { return sunPlace.x + shift + (x - sunPlace.x) * scale; }
};

constexpr float unbounded = std::numeric_limits<float>::infinity();
/// Between what a body shows and the globe, the menu or another body.
constexpr float clearance = 12;
/// The side menu's column stands at the left of every height at which a body may stand.
constexpr float freeLeft = gameui::sideMenuRight + clearance;

/// How far to the side of a disc's middle what reaches from `top` to `bottom` keeps off the disc;
/// minus unbounded for what passes above or below it.
float besideDisc(float middle, float radius, float top, float bottom) {
    const float apart = std::max({0.f, top - middle, middle - bottom});
    return apart < radius ? std::sqrt(radius * radius - apart * apart) + clearance : -unbounded;
}

/// How far right of another's middle a body must stand, so that neither globe lies on the other's
/// names, nor one name on the other.
float neededApart(const BodyBeside& left, const BodyBeside& right) {
    const auto offDisc = [](const BodyBeside& disc, const Reach& reach) {
        return besideDisc(disc.middle, disc.globe, reach.top, reach.bottom);
    };
    const bool namesMeet =
        left.names.top < right.names.bottom && right.names.top < left.names.bottom;
    return std::max({left.names.right + offDisc(right, left.names),
                     -right.names.left + offDisc(left, right.names),
                     namesMeet ? left.names.right - right.names.left + clearance : 0});
}

/// The furthest right that a body's middle may stand and keep its ring and names off the globe.
float rightmostBeside(const BodyBeside& body, const Disc& globe) {
    float rightmost = unbounded;
    for (const Reach& reach : {body.ring, body.names})
        rightmost = std::min(rightmost,
                             globe.middle.x -
                                 besideDisc(globe.middle.y, globe.radius, reach.top, reach.bottom) -
                                 reach.right);
    return rightmost;
}

/// The furthest left that a body's middle may stand and keep its ring and names off the menu.
float leftmostBeside(const BodyBeside& body) {
    return freeLeft - std::min(body.ring.left, body.names.left);
}

/// One spread for all: drawn towards the sun by `closest` and moved aside, or by more, as far as it
/// takes to keep each body clear of the globe and the menu, and its neighbours off its names.
Spread spreadBeside(const std::vector<BodyBeside>& bodies, float closest, const Disc& globe) {
    float widest = unbounded;
    float narrowest = closest;
    for (const BodyBeside& left : bodies)
        for (const BodyBeside& right : bodies)
            if (const float apart = right.fromSun - left.fromSun; apart > 0) {
                const float room = rightmostBeside(right, globe) - leftmostBeside(left);
                widest = std::min(widest, room / apart);
                narrowest = std::max(narrowest, neededApart(left, right) / apart);
            }
    Spread spread{.scale = std::max(0.f, std::min(narrowest, widest))};
    float lowest = -unbounded;
    float highest = unbounded;
    for (const BodyBeside& body : bodies) {
        const float drawn = sunPlace.x + body.fromSun * spread.scale;
        lowest = std::max(lowest, leftmostBeside(body) - drawn);
        highest = std::min(highest, rightmostBeside(body, globe) - drawn);
    }
    spread.shift = std::min(std::max(0.f, lowest), highest);
    return spread;
}

} // namespace

std::map<std::string, float> placesBesideOrbit(std::vector<BodyBeside> bodies, float spread,
                                               const Disc& globe) {
    std::ranges::sort(bodies, {}, &BodyBeside::fromSun);
    const Spread even = spreadBeside(bodies, spread, globe);
    // Where two that stand close in the data would still lie on each other's names, those that
    // stand too near move apart, as little as they must, first to the right and then back as far
    // as the globe asks.
    std::vector<float> across;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        float place =
            std::max(even.apply(sunPlace.x + bodies[i].fromSun), leftmostBeside(bodies[i]));
        for (std::size_t left = 0; left < i; ++left)
            place = std::max(place, across[left] + neededApart(bodies[left], bodies[i]));
        across.push_back(place);
    }
    for (std::size_t i = bodies.size(); i-- > 0;) {
        across[i] = std::min(across[i], rightmostBeside(bodies[i], globe));
        for (std::size_t right = i + 1; right < bodies.size(); ++right)
            across[i] = std::min(across[i], across[right] - neededApart(bodies[i], bodies[right]));
    }
    std::map<std::string, float> places;
    for (std::size_t i = 0; i < bodies.size(); ++i)
        places.emplace(bodies[i].id, across[i]);
    return places;
}

} // namespace orbivane::space
