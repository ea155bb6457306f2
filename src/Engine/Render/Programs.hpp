/// The shader programs, one for each combination of fill and number of masks, built on first use.
#pragma once

#include "Engine/Render/DrawList.hpp"

#include <tuple>

namespace engine {

/// The size of what is drawn on, and whether its first row is the bottom one, as in a window.
struct Viewport {
    int width = 0;
    int height = 0;
    bool isBottomUp = false;
};

class Programs {
public:
    /// The texture units of a fill's two pictures and of the first mask.
    static constexpr int imageUnit = 0, secondImageUnit = 1, firstMaskUnit = 2;

    Programs() = default;
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    /// Selects the program for a state and gives it its values. False for an effect that does not
    /// compile, which is reported to the diagnostics with the compiler's words.
    bool use(const DrawState& state, const Viewport& viewport);
    /// Builds the programs without an effect ahead, those that every screen draws with, so that
    /// compiling them holds up no frame.
    void buildPlain();

private:
    struct Program {
        unsigned id = 0;
        int toClip = -1;
        int time = -1;
        int maskTransforms = -1;
        std::vector<int> parameters = {};
    };

    static Program build(const DrawState& state);
    Program& programFor(const DrawState& state);

    /// By the effect, whether there is a picture, and the number of masks.
    std::map<std::tuple<std::shared_ptr<const EffectDefinition>, bool, std::size_t>, Program>
        _programs;
};

} // namespace engine
