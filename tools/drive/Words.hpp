/// The words of one line of a script, read from left to right, and the error of a failed line.
#pragma once

#include "Engine/Core/Time.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orbivane::drive {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Words {
public:
    /// Blanks separate words, double quotes join them, and a word that starts with # ends the line.
    explicit Words(std::string_view line);

    bool empty() const { return _words.empty(); }
    bool nextIsNumber() const;
    bool nextIsTime() const;

    /// Takes the next word if it is this one.
    bool accept(std::string_view word);

    // These throw a `Failure` that says what was wanted
    std::string take(std::string_view what);
    double number(std::string_view what);
    /// "250ms", "3s", "10m" or "2h".
    engine::Millis time();
    /// The words before a keyword, which is dropped.
    Words takeUntil(std::string_view keyword);
    void expectEnd() const;

private:
    struct Word {
        std::string text;
        bool isQuoted = false;
    };

    std::vector<Word> _words;
};

} // namespace orbivane::drive
