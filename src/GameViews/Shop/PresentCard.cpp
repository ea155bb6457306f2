/*
 * Stacks presents down the shop's column, each with an animated box, a list of its contents and
 * either a waiting bar or a button to open it. The game event that belongs to a present decides
 * which of the two is seen. A card reads that event once when it is built, follows it while it
 * runs, and reads it again after an opening. The model supplies the event, judges whether the
 * present may be opened and carries the opening out.
 */
#include "GameViews/Shop/Cards.hpp"

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "GameUi/RigObject.hpp"
#include "GameUi/gameui.hpp"

namespace orbivane::shop {
namespace {

/// Two fill the column.
constexpr float presentHeight = cardHeight / 2;
constexpr Vec2 boxAt{-130, 158};
constexpr float boxScale = 0.3f;
constexpr Vec2 rowsAt{110, 26};
constexpr float rowPitch = 37;
constexpr float plateWidth = 110;
constexpr float controlY = 204;
constexpr float openingSpeed = 0.5f;

// One present of the column. The pointers below refer to children of this group and are null until
// the constructor's steps have set them. `attach` has to come last, since it uses both the bar and
// the button that `addControls` makes.
class PresentCard : public Group {
public:
    PresentCard(ShopDetailViewModel& model, Record present)
        : _model(model), _present(std::move(present)) {
        addBox();
        addContents();
        addControls();
        attach();
    }

private:
    void addBox() {
        // One name from the record gives both files of the animation, so atlas and skeleton must
        // be named alike.
        const std::string rig = _present["viewParams"]["rig"].textOr("");
        _box = &gameui::loadRigObject(*this, {.fileName = "GameResources/animations/presents/",
                                              .atlasFile = rig + "@2x.atlas",
                                              .jsonFile = rig + ".json",
                                              .jsonScale = 0.5f});
        _box->showsAThing = true;
        _box->moveTo(boxAt);
        _box->setScale(boxScale);
    }

    void addContents() {
        Vec2 place = rowsAt;
        for (const Record& row : _present["viewParams"]["infoOptions"].elements()) {
            const ResourceType type = ResourceTypes::feature(row["k"].textOr(""));
            // An option of unknown type, or one without a view, is passed over before `place`
            // moves on, so it leaves no gap between the plates.
            if (!type || !type.infoView())
                continue;
            addFactPlate(*this, place, plateWidth,
                         {type.infoView()->icon, row["v"].toText().value_or("")});
            place.y += rowPitch;
        }
        // The description follows the last plate drawn, centred on the plates' width. After two
        // plates it stands at y = 26 + 2 * 37 = 100 and x = 110 + 55 = 165; with no plates it
        // moves up to 26.
        ui::createText({.group = this,
                        .text = LOC(_present["viewParams"]["description"].textOr("")),
                        .x = place.x + plateWidth / 2,
                        .y = place.y,
                        .size = 17,
                        .maxWidth = 250});
    }

    // Bar and button share one spot, at the same height, and only `showReady` keeps them from
    // being seen together.
    void addControls() {
        _progress =
            &gameui::createProgressPanel({.group = this,
                                          .y = controlY,
                                          .width = 510,
                                          .height = 0,
                                          .progressLineHeight = 40,
                                          .totalTime = _present["price"]["seconds"].numberOr(0),
                                          .changebleItems = true,
                                          .showLeftSide = true,
                                          .showRightSide = true,
                                          .hideProgressText = true});
        _btnGet =
            &gameui::createPriceButton({.group = this,
                                        .name = "present-" + _present["id"].textOr(""),
                                        .y = controlY,
                                        .w = 320,
                                        .h = 70,
                                        .caption = {.text = LOC("shop.getJumpBox"), .size = 30},
                                        // A parcel opens for nothing: the mail's envelope,
                                        // not the cart of the buttons that buy.
                                        .iconParams = {.icon = "icon-mail", .tint = pColor::black},
                                        .onPress = [this] { open(); }});
    }

    void showReady(bool isReady) {
        _btnGet->isVisible = isReady;
        _progress->isVisible = !isReady;
    }

    // There are three outcomes: a finished event shows the button, a running one shows the bar and
    // is followed, and with no event the bar stays as it was made.
    void attach() {
        const auto event = ShopDetailViewModel::presentEvent(_present);
        showReady(event && event->finished());
        if (!event || event->finished())
            return;
        const double whole = double(event->times().value_or(EventTimes()).progressTime);
        const double left = event->leftSeconds();
        // The bar shows time passed, not time left: with 3600 seconds in all and 900 left it
        // stands at 100 - 25 = 75. A total of zero counts as full, which also avoids the division.
        // The zero animation time puts the bar there at once instead of letting it run up from the
        // start.
        _progress->updateProgress(
            {.p = whole > 0 ? 100 - 100 * left / whole : 100, .t = left, .animatedTime = 0ms});
        event->follow(*this,
                      {.progress =
                           [this](EventProgress now) {
                               _progress->updateProgress({.p = now.percents, .t = now.leftSeconds});
                           },
                       .finish = [this] { showReady(true); }});
    }

    void open() {
        // Asked again at each press, because the button's being visible does not by itself mean
        // that the present may be opened.
        if (!ShopDetailViewModel::mayOpenPresent(_present))
            return;
        // Touch goes off before the opening starts, so a second tap cannot start another one while
        // the first is under way.
        _btnGet->ignoreTouch(true);
        _box->timeScale = openingSpeed;
        // The callback plays the box backwards to shut it, gives the button its touch back and
        // calls `attach`, since the present's event may have changed and the card may have to wait
        // again. `whileAlive` guards it because it uses `this`, and the card may be gone by the
        // time the opening ends.
        _model.openPresent(_present, _box->setAnimationByType("open"), whileAlive([this] {
                               _box->timeScale = -1;
                               _btnGet->ignoreTouch(false);
                               attach();
                           }));
    }

    // Held by reference, so the model must outlive the card.
    ShopDetailViewModel& _model;
    Record _present;
    gameui::RigObject* _box = nullptr;
    gameui::ProgressPanel* _progress = nullptr;
    ui::Button* _btnGet = nullptr;
};

} // namespace

void loadPresentItemView(Group& card, ShopDetailViewModel& model, const ShopEntry& entry) {
    float top = 0;
    // Cards start at 0, 251 and so on, half the column's height apart. The divider is drawn at the
    // top of each card but the first, and so only between two of them.
    for (const Record& present : entry.item["objects"].elements()) {
        if (top > 0)
            addDivider(card, top, cardWidth - 40);
        card.add<PresentCard>(model, present).y = top;
        top += presentHeight;
    }
}

} // namespace orbivane::shop
