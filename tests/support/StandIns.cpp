/*
 * Puts things other than a plain readable save at a path, and tells what stands at one. Each entry
 * of the table pairs a name with a function that makes the thing. `describeEntry` never follows a
 * link, so it can be used on endless devices and link loops, and comparing its text before and
 * after shows whether an entry was replaced by another kind.
 */
#include "support/StandIns.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// The target need not exist. A relative one is resolved from the link's own folder, so a link
// named "a" with target "a" leads to itself.
void linkTo(const std::string& target, const std::string& path) {
    fs::create_symlink(target, path);
}

// For the POSIX calls, which report failure only by their result.
void check(bool done, const std::string& what) {
    if (!done)
        throw std::runtime_error("cannot make " + what);
}

/// Far larger than any save, without taking the disk: its blocks are holes.
void makeHuge(const std::string& path) {
    // O_EXCL makes this fail if anything stands at the path, even a link.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    // The shift is done in off_t because 2 to the 36th, 68,719,476,736 bytes, does not fit a
    // 32-bit int.
    check(file >= 0 && ::ftruncate(file, off_t{1} << 36) == 0, path);
    ::close(file);
}

void makeUnreadable(const std::string& path) {
    // The mode binds later opens only, so this descriptor can still write its byte.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0000);
    check(file >= 0 && ::write(file, "x", 1) == 1, path);
    ::close(file);
}

} // namespace

const std::vector<StandIn>& standIns() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<StandIn> all = [] {
        std::vector<StandIn> found = {
            {"a link to a folder that is not mounted",
             [](const std::string& path) { linkTo("/nonexistent/cloud/saves/file", path); }},
            {"a link to itself",
             [](const std::string& path) { linkTo(fs::path(path).filename(), path); }},
            {"a named pipe",
             [](const std::string& path) { check(::mkfifo(path.c_str(), 0644) == 0, path); }},
            {"a link to /dev/zero", [](const std::string& path) { linkTo("/dev/zero", path); }},
            {"a link to /dev/urandom",
             [](const std::string& path) { linkTo("/dev/urandom", path); }},
            {"a folder", [](const std::string& path) { fs::create_directory(path); }},
            {"a file of 64 GiB", makeHuge},
        };
        // Whoever may read everything reads this too.
        if (::geteuid() != 0)
            found.push_back({"a file that cannot be read", makeUnreadable});
        return found;
    }();
    return all;
}

std::string describeEntry(const std::string& path) {
    std::error_code error;
    // With the error code given, a failed look does not throw; unless the entry is simply missing,
    // it ends in the default case.
    const fs::file_status status = fs::symlink_status(path, error);
    switch (status.type()) {
    case fs::file_type::not_found:
        return "nothing";
    case fs::file_type::symlink:
        return "a link to " + fs::read_symlink(path, error).string();
    case fs::file_type::fifo:
        return "a named pipe";
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::regular:
        return "a file of " + std::to_string(fs::file_size(path, error)) + " bytes";
    default:
        return "something else";
    }
}

} // namespace testing_support
