/// A dialog or a book: conversations of questions and answers, as read from their file.
#pragma once

#include "BusinessLayer/BaseObjects/BaseDialogs/BaseSpeech.hpp"

namespace orbivane {

/// One exchange of a dialog, or one page of a book.
class BaseConversation {
public:
    explicit BaseConversation(const engine::Record& record);

    const std::string& id() const { return _id; }
    /// The first question; an empty speech when there is none.
    const BaseSpeech& question() const { return _question; }
    const std::vector<BaseSpeech>& answers() const { return _answers; }

private:
    std::string _id;
    BaseSpeech _question;
    std::vector<BaseSpeech> _answers;
};

class BaseDialog {
public:
    explicit BaseDialog(const engine::Record& record);

    const std::string& id() const { return _id; }
    /// The conversation of that id, or null.
    const BaseConversation* conversationAtIndex(const std::string& id) const;
    const BaseConversation* conversationAtIndex(int id) const;
    /// A book numbers its conversations from 1 to this count.
    int conversationsCount() const { return int(_conversations.size()); }
    const std::map<std::string, BaseConversation>& conversations() const { return _conversations; }

private:
    std::string _id;
    std::map<std::string, BaseConversation> _conversations;
};

} // namespace orbivane
