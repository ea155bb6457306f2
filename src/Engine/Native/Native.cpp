/*
 * Keeps a queue of alerts, a busy flag and the last link, and emits `changed` when the front alert
 * or the flag changes. Alerts are answered from the front, one at a time. Mail takes the same way
 * out as any link, as a `mailto:` address passed to `openUrl`.
 */
#include "Engine/Native/Native.hpp"

#include "Engine/Core/Runtime.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace engine {

void Native::showAlert(Alert alert) {
    const auto readsAlike = [&alert](const Alert& other) {
        return other.title == alert.title && other.message == alert.message;
    };
    // Only title and message are compared, so a dropped duplicate loses its own buttons and
    // `onAnswer` too.
    if (std::ranges::any_of(_alerts, readsAlike))
        return;
    _alerts.push_back(std::move(alert));
    if (_alerts.size() == 1)
        changed.emit();
}

const Alert* Native::currentAlert() const {
    return _alerts.empty() ? nullptr : &_alerts.front();
}

void Native::answerAlert(int button) {
    if (_alerts.empty())
        return;
    // Taken off the queue before the callback runs, so a handler already sees the next alert as
    // current and can show this same one again without it counting as a duplicate.
    const Alert answered = std::move(_alerts.front());
    _alerts.erase(_alerts.begin());
    changed.emit();
    callIfSet(answered.onAnswer, button);
}

void Native::setActivityIndicator(bool shown) {
    if (std::exchange(_busy, shown) != shown)
        changed.emit();
}

bool Native::openUrl(const std::string& url) {
    _lastLink = url;
    return !_opener || _opener(url);
}

bool Native::composeMail(const Mail& mail) {
    std::string url = fmt::format("mailto:{}?subject={}", mail.to, percentEncode(mail.subject));
    if (!mail.body.empty())
        url += "&body=" + percentEncode(mail.body);
    return openUrl(url);
}

Native& native() {
    return Runtime::current().native();
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view marks = "-._~";
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // The range check keeps a locale from passing bytes of 0x80 and above as letters: "é" in
        // UTF-8 becomes "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte)) || marks.find(letter) != std::string_view::npos)
            encoded += letter;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace engine
