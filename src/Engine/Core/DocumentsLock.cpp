#include "Engine/Core/DocumentsLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

UnreachableDocuments::UnreachableDocuments(const std::string& folder, int error)
    : std::runtime_error("the folder of the documents, " + folder +
                         ", cannot be reached: " + std::strerror(error)),
      _folder(folder) {}

DocumentsLock::DocumentsLock(const std::string& folder) {
    if (folder.empty())
        return;
    // A link to a folder that is not there stays a dangling link: nothing is made where it leads.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Closed on exec, so that a program that the game starts (a browser for a link) does not keep
    // the folder after the game has gone.
    _descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        throw UnreachableDocuments(folder, errno);
    int locked = 0;
    do
        locked = ::flock(_descriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0)
        return;
    const bool isTaken = errno == EWOULDBLOCK;
    ::close(_descriptor);
    _descriptor = -1;
    if (isTaken)
        throw AlreadyRunning("another copy of the game is using " + folder);
}

DocumentsLock::~DocumentsLock() {
    if (isHeld())
        ::close(_descriptor);
}

} // namespace engine
