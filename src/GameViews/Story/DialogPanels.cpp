#include "GameViews/Story/DialogPanels.hpp"

#include "Engine/Widgets/ScrollView.hpp"
#include "GameModel/Globals.hpp"
#include "GameUi/Buttons.hpp"
#include "GameViews/Story/Pictures.hpp"
#include "Utils/ui.hpp"
#include "Utils/ui/ScrollSigns.hpp"

#include <algorithm>
#include <utility>

namespace orbivane::story {
namespace {

// Both panels have their origin at the centre of the screen. These measures are those of the lower
// one; the upper one is the same, turned half round.
constexpr float panelMiddle = 169;
constexpr float avatarX = 384;
constexpr float avatarSide = 266;
constexpr float besideAvatarX = -150;
constexpr float besideAvatarWidth = 700;
constexpr float replyWidth = 1060;
constexpr float speechHeight = 280;
constexpr float speechSize = 31;

constexpr engine::Size pictureSize{1112, 370};
constexpr const char* pictureMask = "GameResources/interface/dialog/big-mask@2x.jpg";

constexpr engine::Size listSize{1064, 298};
constexpr engine::Size answerSize{1070, 92};
constexpr float answerPitch = 98;
constexpr float listMargin = 50;
constexpr float answerTextWidth = 980;

/// The next arrow keeps inside the frame, at the lower right of the reply's text, which leaves it
/// a column of this width.
constexpr engine::Size arrowSize{114, 96};
constexpr float arrowColumn = 130;
constexpr Vec2 arrowOnStrip{470, 64};

constexpr Millis fadeInTime = 250ms;
constexpr Millis readingDelay = 400ms;
constexpr Millis lookingDelay = 200ms;
constexpr Millis arrowLag = 50ms;
constexpr float heldAlpha = 0.5f;

std::string dialogImage(const std::string& name) {
    return ui::interfaceImage("dialog/" + name);
}

/// `side` is 1 for the lower panel and -1 for the upper.
void addBackground(Group& panel, const char* name, float side) {
    constexpr float overlap = 2;
    // The picture is the panel with its frame drawn on.
    ui::createImageRect({.group = panel,
                         .image = dialogImage(name),
                         .y = -overlap * side,
                         .align = anchors::top,
                         .scale = {side, side}})
        .isFramed = true;
}

struct SpeechText {
    float x;
    float width;
};

SpeechText speechText(bool hasAvatar, float rightReserve) {
    const float width = (hasAvatar ? besideAvatarWidth : replyWidth) - rightReserve;
    return {.x = (hasAvatar ? besideAvatarX : 0) - rightReserve / 2, .width = width};
}

/// Under the speech's right end, above the panel's lower frame.
Vec2 arrowOnPanel(bool hasAvatar) {
    const SpeechText text = speechText(hasAvatar, 0);
    return {text.x + text.width / 2 - arrowSize.width / 2,
            panelMiddle + speechHeight / 2 - arrowSize.height / 2};
}

/// `rightReserve` keeps the end of the text's lines clear of the next arrow.
void addSpeech(Group& panel, const ShownSpeech& speech, float side, float rightReserve = 0) {
    const bool hasAvatar = speech.image.has_value();
    const SpeechText text = speechText(hasAvatar, rightReserve);
    addBackground(panel, hasAvatar ? "bg-a-d" : "bg-s-d", side);
    // The speaker stays while the player answers, as through the captain's form, whose every
    // answer shows what it made of the captain: on a dialog that leaves no other room, that card
    // stands over the portrait for its while rather than over the question or the frame.
    if (hasAvatar)
        ui::createImageRect({.group = panel,
                             .image = avatarPath(*speech.image),
                             .x = avatarX * side,
                             .y = panelMiddle * side,
                             .width = avatarSide,
                             .height = avatarSide,
                             .scale = {side, 1},
                             .showsAThing = true,
                             .name = "avatar"})
            .givesWayToAnswers = true;
    ui::createText({.group = panel,
                    .text = speech.text.value_or(""),
                    .x = text.x * side,
                    .y = panelMiddle * side,
                    .width = text.width,
                    .size = speechSize,
                    .font = pFont::dialog,
                    .text_align = TextAlign::center,
                    .maxHeight = speechHeight});
}

} // namespace

QuestionPanel::QuestionPanel(std::string dialogId)
    : Group({.x = centerX, .y = centerY, .name = "question"}), _dialogId(std::move(dialogId)) {
    alpha = 0;
}

void QuestionPanel::updateWithQuestion(const ShownSpeech& question) {
    constexpr float upper = -1;
    clear();
    if (question.text || !question.image)
        return addSpeech(*this, question, upper);

    addBackground(*this, "bg-s-d", upper);
    auto& picture = ui::createImageRect(
        {.group = this,
         .image = "GameResources/dialogs/images/" + _dialogId + "/" + *question.image + ".jpg",
         .y = -panelMiddle,
         .width = pictureSize.width,
         .height = pictureSize.height,
         .showsAThing = true,
         .name = "picture"});
    picture.setMask(pictureMask, 0.5f);
}

AnswerPanel::AnswerPanel(float answerScale, OnChoice onChoice)
    : Group({.x = centerX, .y = centerY, .name = "answers"}), _answerScale(answerScale),
      _onChoice(std::move(onChoice)) {
    alpha = 0;
}

void AnswerPanel::updateWithAnswers(const std::vector<ShownSpeech>& answers,
                                    bool questionHasTitle) {
    clear();
    _buttons.clear();
    const Millis delay = questionHasTitle ? readingDelay : lookingDelay;
    const Millis hold = std::exchange(_heldFor, {});
    if (answers.size() == 1) {
        addReply(answers.front());
        // Owned by a child, so that it ends with the reply.
        add<Group>().after(delay + hold + arrowLag,
                           [this, reply = answers.front()] { addArrow(reply); });
    } else {
        addList(answers);
    }
    setLocked(_isLocked);
    // Held answers stand faded, so that the panel covers what lies below but reads as not yet.
    animate({.time = fadeInTime,
             .delay = delay,
             .alpha = hold > Millis{} ? heldAlpha : 1,
             .easing = Easing::outQuad,
             .onComplete = [this, hold] {
                 if (hold == Millis{})
                     return setLocked(false);
                 animate({.time = fadeInTime,
                          .delay = hold,
                          .alpha = 1,
                          .easing = Easing::outQuad,
                          .onComplete = [this] { setLocked(false); }});
             }});
}

void AnswerPanel::addList(const std::vector<ShownSpeech>& answers) {
    addBackground(*this, "bg-s-d", 1);
    const float length = answerPitch * _answerScale * float(answers.size());
    // A list that scrolls leaves room at both ends, inside the panel's frame, for the chevrons
    // that say so.
    const float height =
        length > listSize.height ? listSize.height - 2 * ui::scrollSignDepth() : listSize.height;
    auto& list = add<engine::ScrollView>(
        {.y = panelMiddle, .width = listSize.width, .height = height, .name = "list"});
    // A list that does not fill the panel stands in its middle.
    const float top = std::max(0.0f, listSize.height - length) / 2;
    float y = 0;
    for (int number = 1; const ShownSpeech& answer : answers) {
        y = top + (answerPitch * float(number) - listMargin) * _answerScale;
        const std::string name = "answer" + std::to_string(number++);
        if (!answer.text)
            continue;
        _buttons.push_back(&ui::createButton({.group = list.content(),
                                              .name = name,
                                              .x = listSize.width / 2,
                                              .y = y,
                                              .width = answerSize.width,
                                              .height = answerSize.height * _answerScale,
                                              .image_default = dialogImage("a-bg-s"),
                                              .caption = {.text = *answer.text,
                                                          .size = 28,
                                                          .color = pColor::green,
                                                          .font = pFont::dialog,
                                                          .maxWidth = answerTextWidth},
                                              .offset = {0, -4},
                                              .over_scale = {1, 0.95f},
                                              .enabled = answer.isEnabled,
                                              .onpress = chooser(answer)}));
    }
    list.setScrollLength(y + listMargin);
    ui::addScrollSigns(list);
}

void AnswerPanel::addReply(const ShownSpeech& reply) {
    if (reply.text || reply.image)
        addSpeech(*this, reply, 1, arrowColumn);
    else
        addBackground(*this, "bg-s-d0", 1);
}

void AnswerPanel::addArrow(const ShownSpeech& reply) {
    auto& controls = add<Group>();
    std::vector<ui::Button*> buttons;
    // The developer's step-back button must stay within reach.
    if (!GLOBALS().debugMode)
        buttons.push_back(&ui::createButton({.group = controls,
                                             .name = "anywhere",
                                             .width = visibleW(),
                                             .height = visibleH(),
                                             .onpress = chooser(reply)}));
    const Vec2 place =
        reply.text || reply.image ? arrowOnPanel(reply.image.has_value()) : arrowOnStrip;
    buttons.push_back(&gameui::createOvalButton({.group = controls,
                                                 .name = "next",
                                                 .x = place.x,
                                                 .y = place.y,
                                                 .icon = "arrow",
                                                 .onpress = chooser(reply)}));
    for (ui::Button* button : buttons)
        button->ignoreTouch(true);

    controls.alpha = 0;
    controls.animate(
        {.time = fadeInTime, .alpha = 1, .easing = Easing::outQuad, .onComplete = [this, buttons] {
             _buttons = buttons;
             setLocked(_isLocked);
         }});
}

void AnswerPanel::holdNextAnswers(Millis pause) {
    _heldFor = pause;
    lock();
}

Callback AnswerPanel::chooser(const ShownSpeech& answer) {
    return [this, speech = answer.speech] {
        lock();
        _onChoice(*speech);
    };
}

void AnswerPanel::setLocked(bool isLocked) {
    _isLocked = isLocked;
    for (ui::Button* button : _buttons)
        button->ignoreTouch(isLocked);
}

} // namespace orbivane::story
