/// Prices and gains as a row of amounts with their icons, alone or on a button.
#pragma once

#include "BusinessLayer/Resource.hpp"
#include "GameUi/Buttons.hpp"

namespace orbivane::gameui {

enum class VerticalAligment { center, bottom };
enum class PriceView { priceView, infoView };

struct PriceViewOptions {
    /// Of the icons; the amounts are 0.7 of it.
    float size = 40;
    VerticalAligment verticalAligment = VerticalAligment::center;
    PriceView priceViewParamsView = PriceView::priceView;
    Color priceTextColor = pColor::black;
    bool cleanZeroPrice = false;
};

struct PriceObjectOptions {
    ui::Parent group = {};
    /// The area, centred on the group's origin, at whose right end the row stands.
    float w = 0;
    float h = 0;
    Resources prices = {};
    PriceViewOptions priceViewOptions = {};
};

/// Its origin is the middle of its right end, and it grows to the left.
class PriceObject : public Group {
public:
    struct Item {
        ResourceType type;
        Image* image;
        ui::Label* text;
        std::string postFix;
    };

    explicit PriceObject(const PriceObjectOptions& options);

    /// From right to left.
    const std::vector<Item>& prices() const { return _items; }
    /// Null when the row has no such type.
    const Item* find(ResourceType type) const;

    // These rewrite the amounts of the types that the row has, without sign or time format
    /// Rounded.
    void updatePrices(const Resources& prices);
    /// As they are stored, so a range stays a range.
    void setSpecialPrices(const Resources& prices);

private:
    void addItem(const Resource& price, const PriceViewOptions& view);

    std::vector<Item> _items;
};

PriceObject& createPriceObject(const PriceObjectOptions& options);

struct PriceButtonOptions {
    ui::Parent group = {};
    /// What scripted tests call the button; the icon's name when empty.
    std::string name = {};
    float x = 0;
    float y = 0;
    float w = 400;
    float h = 104;
    Vec2 align = anchors::center;
    ui::Caption caption = {};
    IconParams iconParams = {};
    /// Left absent, the caption stands above a price that is at the bottom.
    DefaultButtonOptions::Offset offset = {};
    Resources priceData = {};
    PriceViewOptions priceViewOptions = {};
    bool enabled = true;
    std::optional<Sound> sound = sounds::interface::clickTap;
    Callback onPress = {};
};

/// A long button with a price, which shrinks, as the caption does, until both fit on it.
class PriceButton : public DefaultButton {
public:
    explicit PriceButton(const PriceButtonOptions& options);

    /// An empty row without `priceData`.
    PriceObject& price() const { return *_price; }

private:
    void makeRoom();

    PriceObject* _price = nullptr;
};

PriceButton& createPriceButton(const PriceButtonOptions& options);

/// An amount as rows and pop-ups write it: "+5", "-2.5", "0"; empty without a value.
std::string signedAmount(const Value& value);

} // namespace orbivane::gameui
