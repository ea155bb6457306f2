/// A statement about the game that a script can expect, wait for or branch on.
#pragma once

#include "drive/Words.hpp"

#include <functional>

namespace orbivane::drive {

struct Expectation {
    std::function<bool()> holds;
    /// What is so instead, for the message of a failure.
    std::function<std::string()> found;

    /// Takes its words from the front; tools/drive/README.md lists the forms.
    static Expectation parse(Words& words);
};

/// The name of the topmost window, or else of the scene, as "DialogView".
std::string currentView();

} // namespace orbivane::drive
