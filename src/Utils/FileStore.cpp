#include "Utils/FileStore.hpp"

#include "BuildSettings.hpp"
#include "Engine/Core/Cipher.hpp"
#include "Engine/Core/Runtime.hpp"
#include "Engine/Native/Native.hpp"
#include "Utils/Locales.hpp"

#include <cerrno>
#include <cstring>

namespace orbivane {
namespace {

using engine::Directory;
using engine::files;

constexpr std::string_view preferenceGroup = "app";

void showFileError(const std::string& message) {
    engine::native().showAlert(
        {.title = fileErrorTitle(), .message = message, .buttons = {LOC("saves.kept.ok")}});
}

/// A failed change of a save, in the player's language, naming the file or folder.
void showFileProblem(const engine::FileProblem& problem) {
    showFileError(fileProblemText(problem) + "\n" + LOC("saves.error.unchanged"));
}

bool isEmptyGroup(const Record& record) {
    return (record.isMap() || record.isList()) && record.empty();
}

/// The record without the empty maps and lists under its keys, at any depth.
Record withoutEmptyGroups(Record record) {
    if (record.isList())
        for (Record& element : record.editElements())
            element = withoutEmptyGroups(std::move(element));
    if (!record.isMap())
        return record;
    Record kept = Record::map();
    for (auto& [key, value] : record.editItems())
        if (Record inner = withoutEmptyGroups(std::move(value)); !isEmptyGroup(inner))
            kept.set(key, std::move(inner));
    return kept;
}

} // namespace

const engine::Cipher& fileCipher() {
    static const engine::Cipher keyed(settings::passPhrase);
    return keyed;
}

std::string encodeRecord(const Record& record, FileForm form) {
    return form == FileForm::plain ? record.toJson() : fileCipher().encrypt(record.toJson());
}

Record decodeRecord(std::string_view content, FileForm form) {
    if (form == FileForm::plain)
        return Record::parse(content).value_or(Record());
    const auto json = fileCipher().decrypt(content);
    return json ? decodeRecord(*json, FileForm::plain) : Record();
}

Record loadResource(std::string_view path, FileForm form) {
    Record record = decodeRecord(files().read(Directory::resources, path).value_or(""), form);
    if (record.isNull())
        engine::diagnostics().report(engine::Fault::missingAsset, std::string(path));
    return record;
}

std::string fileErrorTitle() {
    return LOC("saves.error.title");
}

std::string fileProblemText(const engine::FileProblem& problem) {
    // The common causes in words of the game's own, and the system's words for the rest
    static const std::pair<int, std::string_view> causes[] = {
        {ENOSPC, "saves.error.noSpace"},     {EDQUOT, "saves.error.quota"},
        {EROFS, "saves.error.readOnly"},     {EACCES, "saves.error.denied"},
        {EPERM, "saves.error.denied"},       {ENOENT, "saves.error.missing"},
        {ENOTDIR, "saves.error.missing"},    {EIO, "saves.error.disk"},
        {EMFILE, "saves.error.tooManyOpen"}, {ENFILE, "saves.error.tooManyOpen"},
    };
    for (const auto& [code, key] : causes)
        if (problem.code == code)
            return LOC(key, problem.path);
    return LOC("saves.error.other", problem.path) + "\n" + std::strerror(problem.code);
}

SaveStore::SaveStore() {
    files().onFailedBatch(showFileProblem);
}

Record SaveStore::loadObject(std::string_view fileName, const Check& isSound) {
    std::optional<Record> record = findObject(fileName);
    if (!record)
        return {};
    if (record->isMap() && (!isSound || isSound(*record)))
        return std::move(*record);
    setAside(fileName);
    return {};
}

std::optional<Record> SaveStore::findObject(std::string_view fileName) const {
    if (!files().exists(Directory::documents, fileName))
        return std::nullopt;
    return decodeRecord(files().read(Directory::documents, fileName).value_or(""));
}

void SaveStore::setAside(std::string_view fileName) {
    engine::diagnostics().log("the save " + std::string(fileName) + " is damaged");
    if (!files().setAside(fileName))
        _stuck.emplace(fileName);
}

void SaveStore::saveObject(std::string_view fileName, const Record& fileData, FileForm form,
                           engine::Access access) {
    if (fileData.isNull())
        return;
    if (const auto stuck = clearTheWay(fileName))
        return showFileError(LOC("saves.error.stuck", fileName) + "\n" + fileProblemText(*stuck) +
                             "\n" + LOC("saves.error.unchanged"));
    // Most saves change nothing, and waiting for the disk would show as a stutter.
    const std::string content = encodeRecord(fileData, form);
    if (files().read(Directory::documents, fileName) == content)
        return;
    if (const auto error = files().write(fileName, content, access))
        showFileProblem(*error);
}

void SaveStore::keepIfLoadedInPart(std::string_view fileName, const Record& found,
                                   const Record& resaved) {
    if (resaved == found)
        return;
    // Empty groups hold nothing to lose, such as the storage that marks a game cleared of events.
    const Record kept = withoutEmptyGroups(found);
    if (kept.empty() || kept == withoutEmptyGroups(resaved))
        return;
    engine::diagnostics().log("the save " + std::string(fileName) + " is damaged in part");
    if (!files().keepCopy(fileName))
        showFileError(LOC("saves.error.notCopied", fileName));
}

void SaveStore::removeFile(std::string_view fileName) {
    if (clearTheWay(fileName))
        return;
    // Only a save that the game can read is its own to throw away; anything else may be a game
    // that is merely out of reach, or a file of the player's.
    if (const auto found = findObject(fileName); found && found->isNull())
        setAside(fileName);
    else
        files().remove(fileName);
}

engine::WriteError SaveStore::clearTheWay(std::string_view fileName) {
    const auto stuck = _stuck.find(fileName);
    if (stuck == _stuck.end())
        return {};
    if (files().exists(Directory::documents, fileName) && !files().setAside(fileName))
        return engine::FileProblem{.code = errno,
                                   .path = files().path(Directory::documents, fileName)};
    _stuck.erase(stuck);
    return {};
}

std::optional<std::string> preference(std::string_view key) {
    return engine::preferences().get(preferenceGroup, key).toText();
}

void setPreference(std::string_view key, const std::optional<std::string>& value) {
    if (preference(key) == value)
        return;
    // The value holds for this run, and a disk that refuses it is reported by the next save.
    if (const auto error = engine::preferences().set(preferenceGroup, key, value))
        engine::diagnostics().log("the preferences were not written: " + error->describe());
}

} // namespace orbivane
