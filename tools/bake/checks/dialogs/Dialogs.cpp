// Follows every answer of every dialog, from each place that opens it.
#include "bake/checks/dialogs/Dialogs.hpp"

#include "Engine/Core/Strings.hpp"

#include <algorithm>

namespace bake {
namespace {

// Serves both as the pattern for finding the files and as the prefix cut from their keys, so the
// key "Dialogs/Dialog_24" gives the id "24".
const std::string dialogFiles = "Dialogs/Dialog_";

/// Ways out that look for a `battle` entry with the dialog's id, and do nothing without one.
const std::set<std::string> battleWays = {
    "landBattleLand",    "spaceBattleRobber", "spaceBattleAbordaz", "spaceBattlePlatform",
    "spaceBattleAnubis", "spaceBattlePomp",   "spaceBattleForpost", "spaceBattleFreeze"};
/// Ways out that name the entry which follows them.
const std::set<std::string> chainingWays = {"spaceReturnAndEvent", "landReturnToOrbitAndEvent"};

// Gathers the children of each part keyed "transitions" that a visit to the answers turns up, so
// callers need not know how answers are nested.
std::vector<Subject> transitionsOf(const Subject& conversation) {
    std::vector<Subject> found;
    conversation["answers"].field().visit([&](const Field& part) {
        if (part.key() == "transitions")
            for (const Field& transition : part.children())
                found.emplace_back(conversation.checker(), transition);
    });
    return found;
}

// A transition either moves on to other conversations or leaves the dialog, and any key but
// "conversation" counts as leaving.
bool isWayOut(const Subject& transition) {
    return transition["key"].text() != "conversation";
}

// One transition may name several conversations: the value "4,7" gives two targets, and callers
// must consider both.
std::vector<std::string> targetsOf(const Subject& transition) {
    return engine::splitAt(transition["data"]["value"].text(), ',');
}

/// The names under which an opener may know a transition.
std::vector<std::string> waysOf(const Subject& transition) {
    const Subject data = transition["data"];
    // Tested before the key, so that a transition showing the converter is known as "converter"
    // whatever its key says.
    if (data["selectedShipDetail"]["objectView"].text() == "ConverterView")
        return {"converter"};
    if (transition["key"].text() != "custom")
        return {transition["key"].text()};
    std::vector<std::string> flags;
    // One custom transition can carry several flags, and each that is true becomes a way of its
    // own. "random" is not a way out, so a transition with nothing else gives an empty list, which
    // checkWayOut reports.
    for (const Subject& flag : data.children())
        if (flag->isTrue() && flag.key() != "random")
            flags.push_back(flag.key());
    return flags;
}

Subject planetSystems(const Subject& anywhere) {
    return anywhere.inFile("CircsEvents")["galaxy"]["1"]["planetSystems"];
}

// psId picks the system and eventType the list within it. After that one matching condition in one
// entry is enough.
bool hasNamedEntry(const Subject& data) {
    const auto entries = planetSystems(data)[data["psId"].text()][data["eventType"].text()];
    for (const auto& entry : entries.children())
        for (const auto& condition : entry["circs"].children())
            if (condition["eventKey"] && condition["eventKey"].text() == data["eventKey"].text())
                return true;
    return false;
}

// Looks through the battles of every system found by planetSystems, since the dialog's id is all
// there is to go by.
bool hasBattleEntry(const Subject& anywhere, const std::string& dialogId) {
    for (const Subject& system : planetSystems(anywhere).children())
        for (const Subject& entry : system["battle"].children())
            for (const Subject& condition : entry["circs"].children())
                if (condition["dialogId"].text() == dialogId)
                    return true;
    return false;
}

// Holds one dialog file and what has been reached in it. Construct it first, then call follow for
// each opening, and call finish once after the last of them.
class DialogCheck {
public:
    DialogCheck(const Subject& file, std::string id) : _file(file), _id(std::move(id)) {
        for (const Subject& conversation : file["conversations"].children()) {
            // The map keeps the first conversation of an id. A later one with the same id is
            // reported and its contents are still checked, but no answer is followed into it.
            const bool isNew =
                _conversations.emplace(conversation["id"].text(), conversation).second;
            conversation["id"].expect(isNew, "is the id of an earlier conversation");
            checkConversation(conversation, _id);
        }
    }

    /// Follows every answer from that conversation on.
    void follow(const Field& from, const std::string& conversationId, const Opener& opener) {
        // The error points at the opening or the transition that named the conversation, because
        // that is the place to correct.
        const auto conversation = _conversations.find(conversationId);
        if (conversation == _conversations.end())
            return _file.checker().error(from, "dialog " + _id + " has no conversation \"" +
                                                   conversationId + '"');
        // Noting the pair before going deeper is what ends the recursion when conversations lead
        // back to each other. Another opener walks the same conversations again, because it may
        // understand other ways out. Openers are told apart by address, so they must outlive this
        // object and not be copied.
        if (!_reached[conversationId].insert(&opener).second)
            return;
        for (const Subject& transition : transitionsOf(conversation->second)) {
            if (isWayOut(transition))
                checkWayOut(transition, opener);
            else
                for (const std::string& target : targetsOf(transition))
                    follow(transition.field(), target, opener);
        }
    }

    /// When all its openings have been followed.
    void finish() {
        // A dialog that no opening enters at "1" is followed from there as well, with every known
        // way allowed. Doing this before the other openings were followed would hide which of them
        // lead to "1".
        if (!_reached.contains("1"))
            follow(_file.field(), "1", anyOpener());
        for (const auto& [id, conversation] : _conversations) {
            // Must start empty for each conversation, or one visited from an earlier start would
            // count as a dead end here.
            std::set<std::string> seen;
            conversation.expect(_reached.contains(id), "nothing leads to this conversation");
            conversation.expect(canEnd(id, seen), "no answer ever ends the dialog from here");
        }
    }

private:
    void checkWayOut(const Subject& transition, const Opener& opener) const {
        const Subject data = transition["data"];
        const auto ways = waysOf(transition);
        transition.expect(!ways.empty(), "carries no flag");
        // Each way has to satisfy the opener by itself, so one known flag does not excuse an
        // unknown one beside it.
        for (const std::string& way : ways) {
            transition.expect(opener.ways.contains(way),
                              '"' + way + "\" means nothing to " + opener.name);
            if (battleWays.contains(way))
                transition.expect(hasBattleEntry(data, _id),
                                  "needs a battle in CircsEvents whose dialogId is " + _id);
            if (chainingWays.contains(way))
                transition.expect(hasNamedEntry(data),
                                  "psId, eventType and eventKey name no entry of CircsEvents");
        }
    }

    bool canEnd(const std::string& id, std::set<std::string>& seen) const {
        // An unknown conversation has been complained of already.
        if (!_conversations.contains(id))
            return true;
        // A conversation met again adds nothing, as its answers are already being tried in this
        // same search. If 1 leads just to 2 and 2 just to 1, the search from 1 comes back to 1,
        // gets false, and the loop is reported.
        if (!seen.insert(id).second)
            return false;
        const auto leadsOut = [&](const std::string& target) { return canEnd(target, seen); };
        // One answer that leads out is enough, either directly or through any of its targets.
        return std::ranges::any_of(transitionsOf(_conversations.at(id)), [&](const Subject& next) {
            return isWayOut(next) || std::ranges::any_of(targetsOf(next), leadsOut);
        });
    }

    Subject _file;
    std::string _id;
    std::map<std::string, Subject> _conversations;
    /// Each conversation with the screens over which it can be played.
    std::map<std::string, std::set<const Opener*>> _reached;
};

} // namespace

// Loads all dialogs before following any opening, because openings arrive in no order of dialogs.
void checkDialogs(Checker& check) {
    std::map<std::string, DialogCheck> dialogs;
    for (const Field& file : check.dataFiles(dialogFiles + "*")) {
        const std::string id = file.key().substr(dialogFiles.size());
        dialogs.try_emplace(id, Subject(check, file), id);
    }
    // needData is asked first because at() throws for an id that has no loaded file.
    for (const DialogOpening& opening : dialogOpenings(check))
        if (check.needData(opening.where, dialogFiles + opening.dialogId))
            dialogs.at(opening.dialogId)
                .follow(opening.where, opening.conversationId, *opening.opener);
    // Has to wait until every opening is followed, since finish reports whatever has not been
    // reached by then.
    for (auto& [id, dialog] : dialogs)
        dialog.finish();
}

} // namespace bake
