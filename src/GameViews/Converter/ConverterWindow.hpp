/// What the converter's window and the older one share: three columns, the shop, and the answer.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"
#include "GameViews/Converter/Panels/ObjectColumn.hpp"

namespace orbivane::converter {

class WorkPanel;

class ConverterWindow : public gameui::Overlay {
public:
    using Overlay::Overlay;

protected:
    static constexpr float columnGap = 8;

    virtual ConverterCoreModel& model() = 0;
    /// Fills the object column anew.
    virtual void showObjects() = 0;
    /// The object that the window was opened with has been put in.
    virtual void onEntryObject() {}

    /// Builds the window, fading in, and answers the room that it has for columns.
    Bounds openWindow(gameui::WindowOptions options);
    /// The objects, the slot's rows and the work panel, from left to right.
    void addColumns(Bounds room, ObjectColumn::TapHandler onCard);
    /// What the work panel says while nothing is in the converter. An opening that brings an
    /// object says nothing until that is in.
    void setInvitation(std::string text);

    Group& content() const { return *_content; }
    ObjectColumn& objectColumn() const { return *_objectColumn; }
    const Bounds& slotColumnBox() const { return _slotColumnBox; }

private:
    void oncreate() override;
    void ondestroy() override;
    void onClosePressed() override;
    void onAnswer(const ViewAnswer& answer) override;
    void onResourcePanel(const std::string& resourceName) override;

    void putEntryIn();
    void customShopTransition(ShopDetail page);

    Handle<Group> _content;
    Handle<ObjectColumn> _objectColumn;
    Handle<WorkPanel> _workPanel;
    std::string _invitation;
    bool _isEntryDue = params().object != nullptr;
    Bounds _slotColumnBox;
};

} // namespace orbivane::converter
