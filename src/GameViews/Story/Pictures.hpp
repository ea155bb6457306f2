/// The pictures that the story's screens share: the speakers, and backdrops that fill the screen.
#pragma once

#include <string>

namespace engine {
class Group;
}

namespace orbivane::story {

inline std::string avatarPath(const std::string& speaker) {
    return "GameResources/dialogs/avatars/" + speaker + ".png";
}

/// Centres a picture that is `height` high at the content's width, and keeps it as wide as the
/// visible screen.
void addBackdrop(engine::Group& group, const std::string& path, float height);
void addMenuBackdrop(engine::Group& group);

} // namespace orbivane::story
