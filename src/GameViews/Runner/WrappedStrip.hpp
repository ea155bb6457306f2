/// A picture that wraps round sideways, as the runner's far and near ground scroll past.
#pragma once

#include "Engine/Display/Node.hpp"
#include "Engine/Display/Texture.hpp"

namespace orbivane::runner {

/// Drawn as two plain pieces that meet where the picture wraps, so that it costs no more than a
/// picture and its transparent margins are left out like any picture's.
class WrappedStrip : public engine::Node {
public:
    WrappedStrip(const std::string& path, engine::Size size);

    engine::Size size;
    /// How far the picture is moved round to the left, in widths of the picture.
    float shift = 0;

    std::optional<engine::Bounds> extent() const override;
    void draw(engine::Painter& painter) override;
    bool covers(engine::Vec2) const override { return false; }

private:
    engine::TextureRef _texture;
};

} // namespace orbivane::runner
