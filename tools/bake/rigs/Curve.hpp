/// Turns the words of a track ("0:0 30:-12/out 100:0", "wave 4 lag 25") into keys.
#pragma once

#include "Engine/Rig/Skeleton.hpp"

namespace bake {

/// How the numbers of a track relate to the value that it moves.
struct CurveBasis {
    enum class Kind { offset, factor, absolute, index };

    Kind kind = Kind::offset;
    float rest = 0;
};

/// The keys and the lag of a track, with absolute values. Throws when a word makes no sense.
engine::rig::Track readCurve(const std::vector<std::string>& words, const CurveBasis& basis);

/// Makes the track run from its end to its start.
void reverse(engine::rig::Track& track);

} // namespace bake
