/// What a phone's system would offer a game: alerts, an activity indicator, links and mail.
///
/// This is the state alone and needs no display; `NativeOverlay` draws it above the stage.
#pragma once

#include "Engine/Core/Signal.hpp"

#include <string>

namespace engine {

struct Alert {
    std::string title = {};
    std::string message = {};
    std::vector<std::string> buttons = {};
    /// Receives the index of the pressed button, counted from 0.
    std::function<void(int)> onAnswer = {};
};

struct Mail {
    std::string to = {};
    std::string subject = {};
    std::string body = {};
};

/// Hands a link to the system and tells whether the system took it.
using LinkOpener = std::function<bool(const std::string& url)>;

class Native {
public:
    /// Without an opener, links are only remembered.
    explicit Native(LinkOpener opener) : _opener(std::move(opener)) {}

    // Alerts wait their turn; one that reads like another already waiting is not shown twice
    void showAlert(Alert alert);
    /// Null when none is shown.
    const Alert* currentAlert() const;
    void answerAlert(int button);

    // The activity indicator, which keeps touches from the game while it shows
    void setActivityIndicator(bool shown);
    bool activityIndicatorShown() const { return _busy; }

    // Links; false when nothing on the system would take it
    bool openUrl(const std::string& url);
    bool composeMail(const Mail& mail);
    /// The last link asked for, or an empty text.
    const std::string& lastLink() const { return _lastLink; }

    /// The current alert or the indicator changed.
    Signal<> changed;

private:
    LinkOpener _opener;
    std::vector<Alert> _alerts;
    std::string _lastLink;
    bool _busy = false;
};

/// The current runtime's.
Native& native();

/// Escapes all but letters, digits and "-._~", so that a text can stand inside a link.
std::string percentEncode(std::string_view text);

} // namespace engine
