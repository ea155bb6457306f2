/*
 * Starts the accounts program as a child process and learns its address from the first line that
 * it prints. The constructor forks; the child applies the settings and becomes the program, while
 * the parent waits on a pipe for that line. `_process` is above 0 only while there is a child
 * still to be killed and reaped.
 */
#include "server/ServiceProcess.hpp"

#include "Engine/Core/Files.hpp"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace orbivane::accounts {
namespace {

std::string readLine(int descriptor) {
    std::string line;
    for (char letter = 0; ::read(descriptor, &letter, 1) == 1 && letter != '\n';)
        line += letter;
    return line;
}

/// Of the superuser's powers, those that pass over a file's permissions. From the set that a
/// program may ever have, so that they are gone after `execv` too.
void giveUpOverridingPermissions() {
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        ::prctl(PR_CAPBSET_DROP, power, 0, 0, 0);
}

} // namespace

ServiceProcess::ServiceProcess(const std::string& database, std::vector<std::string> arguments,
                               const ProcessSetting& setting) {
    const std::string program = engine::programDirectory() + "/orbivane-accounts";
    arguments.insert(arguments.begin(), {program, "--port", "0", "--database", database});
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which must stay unchanged until
    // `execv`.
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0 || (_process = ::fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (_process == 0) {
        // A test that crashes leaves no service behind.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (setting.mostDescriptors > 0) {
            const auto most = static_cast<rlim_t>(setting.mostDescriptors);
            const rlimit descriptors{most, most};
            ::setrlimit(RLIMIT_NOFILE, &descriptors);
        }
        if (setting.mindsPermissions)
            giveUpOverridingPermissions();
        if (!setting.errorLog.empty())
            if (const int log = ::open(setting.errorLog.c_str(),
                                       O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
                log >= 0)
                ::dup2(log, STDERR_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(1);
    }
    ::close(output[1]);
    // The parent has closed its own writing end by now; otherwise a child that died silently would
    // leave this read waiting forever.
    const std::string greeting = readLine(output[0]);
    ::close(output[0]);
    _address = greeting.substr(greeting.rfind(' ') + 1);
    if (_address.empty()) {
        // The destructor does not run when the constructor throws, so the child is reaped here.
        kill();
        throw std::runtime_error(program + " did not start");
    }
}

void ServiceProcess::hang() const {
    // After kill() the number is 0, and signalling process 0 would stop the caller's own group.
    if (_process > 0)
        ::kill(_process, SIGSTOP);
}

void ServiceProcess::kill() {
    if (_process <= 0)
        return;
    ::kill(_process, SIGKILL);
    ::waitpid(_process, nullptr, 0);
    // Makes a second call, such as the destructor's, do nothing.
    _process = 0;
}

} // namespace orbivane::accounts
