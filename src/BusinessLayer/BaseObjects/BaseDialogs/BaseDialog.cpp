/*
 * Builds a dialog from its record by reading each conversation and filing it under its id, then
 * answers lookups by that id.
 */
#include "BusinessLayer/BaseObjects/BaseDialogs/BaseDialog.hpp"

#include "BusinessLayer/ObjectData.hpp"

namespace orbivane {

using engine::Record;

BaseConversation::BaseConversation(const Record& record)
    : _id(idFromRecord(record["id"])), _question(record["questions"].at(0)) {
    for (const Record& answer : record["answers"].elements())
        _answers.emplace_back(answer);
}

BaseDialog::BaseDialog(const Record& record) : _id(idFromRecord(record["id"])) {
    // When two conversations share an id the later one replaces the earlier, and the count
    // includes it once.
    for (const Record& conversation : record["conversations"].elements())
        _conversations.insert_or_assign(idFromRecord(conversation["id"]),
                                        BaseConversation(conversation));
}

const BaseConversation* BaseDialog::conversationAtIndex(const std::string& id) const {
    const auto found = _conversations.find(id);
    return found == _conversations.end() ? nullptr : &found->second;
}

// The number is looked up as plain decimal text, so 3 finds "3" but not "03".
const BaseConversation* BaseDialog::conversationAtIndex(int id) const {
    return conversationAtIndex(std::to_string(id));
}

} // namespace orbivane
