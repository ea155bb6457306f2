/// One question or answer, with the conditions that enable it and the results of choosing it.
#pragma once

#include "BusinessLayer/Resource.hpp"
#include "BusinessLayer/ViewParams.hpp"
#include "Engine/Core/Record.hpp"

#include <map>
#include <memory>

namespace orbivane {

struct SpeechGroup;

/// A condition, a result or a transition: a resource, and the further keys that come with it.
class SpeechItem : public Resource {
public:
    SpeechItem(std::string_view category, const engine::Record& item);

    /// The item's whole `data`, with keys such as `update`, `typeId` or `selectedShopDetail`.
    const engine::Record& data() const { return _data; }
    /// The results that follow when this condition holds, or fails; null when there are none.
    const SpeechGroup* results(bool holds) const { return (holds ? _ifTrue : _ifFalse).get(); }

private:
    engine::Record _data;
    std::shared_ptr<const SpeechGroup> _ifTrue;
    std::shared_ptr<const SpeechGroup> _ifFalse;
};

struct SpeechGroup {
    /// The items by the name of their category. An empty list is not the same as none.
    std::map<std::string, std::vector<SpeechItem>, std::less<>> categories = {};
    // Nested groups, or null.
    std::shared_ptr<const SpeechGroup> conditions = {};
    std::shared_ptr<const SpeechGroup> conditionsOR = {};

    /// Null for a record that is no group.
    static std::shared_ptr<const SpeechGroup> fromRecord(const engine::Record& record);

    bool has(std::string_view category) const { return categories.contains(category); }
    /// Empty when the group lacks the category.
    const std::vector<SpeechItem>& items(std::string_view category) const;
};

/// Keys into the texts of the dialog or book.
struct SpeechTitle {
    std::string text = {};
    std::string subTitle = {};
};

struct SpeechImage {
    std::string fileName = {};
    bool isSmall = false;
    std::optional<PictureSize> size = {};
};

class BaseSpeech {
public:
    explicit BaseSpeech(const engine::Record& record);

    const std::string& id() const { return _id; }

    bool hasTitle() const { return _hasTitle; }
    const SpeechTitle& title() const { return _title; }
    bool hasImage() const { return _hasImage; }
    const SpeechImage& image() const { return _image; }

    // A group that the speech lacks reads as an empty one.

    bool hasConditions() const { return _conditions != nullptr; }
    const SpeechGroup& conditions() const;
    bool hasConditionsOR() const { return _conditionsOR != nullptr; }
    const SpeechGroup& conditionsOR() const;
    bool hasResults() const { return _results != nullptr; }
    const SpeechGroup& results() const;

private:
    std::string _id;
    bool _hasTitle;
    bool _hasImage;
    SpeechTitle _title;
    SpeechImage _image;
    std::shared_ptr<const SpeechGroup> _conditions;
    std::shared_ptr<const SpeechGroup> _conditionsOR;
    std::shared_ptr<const SpeechGroup> _results;
};

} // namespace orbivane
