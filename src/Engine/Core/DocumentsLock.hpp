/// Keeps a second copy of the game away from documents that one copy already has open.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Another process holds the documents.
class AlreadyRunning : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The documents folder cannot be had: a link to a drive or a cloud folder that is not mounted,
/// or a folder that cannot be made or opened. Nothing was read or written there.
class UnreachableDocuments : public std::runtime_error {
public:
    UnreachableDocuments(const std::string& folder, int error);
    const std::string& folder() const { return _folder; }

private:
    std::string _folder;
};

/// A lock on the documents folder itself, held from before anything in it is read until the
/// process ends. The system lets it go however the process ends, so a game that was killed leaves
/// nothing that blocks the next launch, and no file is added to the folder for it.
class DocumentsLock {
public:
    /// Throws `AlreadyRunning` while another process holds the folder, and `UnreachableDocuments`
    /// when there is no folder to hold, and none can be made. An empty name, or a folder whose
    /// file system cannot lock, is not locked: a game that may run twice beats one that cannot
    /// run at all.
    explicit DocumentsLock(const std::string& folder);
    DocumentsLock(const DocumentsLock&) = delete;
    DocumentsLock& operator=(const DocumentsLock&) = delete;
    ~DocumentsLock();

    bool isHeld() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

} // namespace engine
