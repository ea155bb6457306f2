/*
 * Parses questions and answers into trees of speech groups. A BaseSpeech reads its groups through
 * SpeechGroup::fromRecord, which makes a SpeechItem for each entry, and each item calls back into
 * fromRecord for the results that follow it. The nesting ends where a record is no map, since that
 * yields null. The groups are shared and const, so copies of a speech or an item point to the same
 * ones.
 */
#include "BusinessLayer/BaseObjects/BaseDialogs/BaseSpeech.hpp"

#include "BusinessLayer/ObjectData.hpp"

namespace orbivane {

using engine::Record;

namespace {

const SpeechGroup& orEmpty(const std::shared_ptr<const SpeechGroup>& group) {
    static const SpeechGroup empty;
    return group ? *group : empty;
}

/// From [width, height], or from a record with those two keys.
std::optional<PictureSize> readSize(const Record& size) {
    const auto width = (size.isList() ? size.at(0) : size["width"]).number();
    const auto height = (size.isList() ? size.at(1) : size["height"]).number();
    // A size needs both numbers; with just one of them it counts as not given.
    if (!width || !height)
        return {};
    return PictureSize{float(*width), float(*height)};
}

} // namespace

SpeechItem::SpeechItem(std::string_view category, const Record& item)
    : Resource(ResourceTypes::find(category, item["key"].textOr("")),
               item.has("data") ? Value::fromRecord(item["data"]["value"]) : Value(0)),
      _data(item["data"]), _ifTrue(SpeechGroup::fromRecord(item["results"]["true"])),
      _ifFalse(SpeechGroup::fromRecord(item["results"]["false"])) {}

// These two keys are reserved for nested groups; every other key is taken as the name of a
// category.
std::shared_ptr<const SpeechGroup> SpeechGroup::fromRecord(const Record& record) {
    if (!record.isMap())
        return nullptr;
    auto group = std::make_shared<SpeechGroup>();
    for (const auto& [category, content] : record.items()) {
        if (category == "conditions") {
            group->conditions = fromRecord(content);
        } else if (category == "conditionsOR") {
            group->conditionsOR = fromRecord(content);
        } else {
            // Indexing creates the entry even if the content has no elements, so has() is true for
            // a category with an empty list.
            auto& items = group->categories[category];
            for (const Record& item : content.elements())
                items.emplace_back(category, item);
        }
    }
    return group;
}

const std::vector<SpeechItem>& SpeechGroup::items(std::string_view category) const {
    static const std::vector<SpeechItem> none;
    const auto found = categories.find(category);
    return found == categories.end() ? none : found->second;
}

// The flags record whether the title and image keys exist, because the structs are filled either
// way and their empty texts alone would not show it.
BaseSpeech::BaseSpeech(const Record& record)
    : _id(idFromRecord(record["id"])), _hasTitle(record.has("titleData")),
      _hasImage(record.has("imageData")), _title{.text = idFromRecord(record["titleData"]["key"]),
                                                 .subTitle =
                                                     idFromRecord(record["titleData"]["subTitle"])},
      _image{.fileName = idFromRecord(record["imageData"]["key"]),
             .isSmall = record["imageData"]["small"].isTrue(),
             .size = readSize(record["imageData"]["size"])},
      _conditions(SpeechGroup::fromRecord(record["conditions"])),
      _conditionsOR(SpeechGroup::fromRecord(record["conditionsOR"])),
      _results(SpeechGroup::fromRecord(record["results"])) {}

const SpeechGroup& BaseSpeech::conditions() const {
    return orEmpty(_conditions);
}

const SpeechGroup& BaseSpeech::conditionsOR() const {
    return orEmpty(_conditionsOR);
}

const SpeechGroup& BaseSpeech::results() const {
    return orEmpty(_results);
}

} // namespace orbivane
