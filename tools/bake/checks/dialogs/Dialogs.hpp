/// The checks of the dialogs and the comics: no answer may leave the player stranded.
#pragma once

#include "bake/checks/catalogue/Subject.hpp"

namespace bake {

void checkDialogs(Checker& check);
void checkComics(Checker& check);

/// The texts, pictures, conditions and results of one conversation, by themselves.
void checkConversation(const Subject& conversation, const std::string& dialogId);

/// A screen that opens dialogs, and the ways out that it understands.
struct Opener {
    std::string name;
    /// Flags of a `custom` transition, and the other kinds by their names.
    std::set<std::string> ways;
};

/// A place in the code or in the circumstance tables that starts a conversation.
struct DialogOpening {
    Field where;
    std::string dialogId;
    std::string conversationId;
    const Opener* opener;
};

std::vector<DialogOpening> dialogOpenings(const Checker& check);
/// The developer's list, which opens any dialog at "1" and so must let every known way pass.
const Opener& anyOpener();

} // namespace bake
