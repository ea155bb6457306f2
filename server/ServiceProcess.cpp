#include "server/ServiceProcess.hpp"

#include "Engine/Core/Files.hpp"

#include <fcntl.h>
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

} // namespace

ServiceProcess::ServiceProcess(const std::string& database, std::vector<std::string> arguments,
                               int mostDescriptors) {
    const std::string program = engine::programDirectory() + "/orbivane-accounts";
    arguments.insert(arguments.begin(), {program, "--port", "0", "--database", database});
    std::vector<char*> argv;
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
        if (mostDescriptors > 0) {
            const auto most = static_cast<rlim_t>(mostDescriptors);
            const rlimit descriptors{most, most};
            ::setrlimit(RLIMIT_NOFILE, &descriptors);
        }
        ::dup2(output[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(1);
    }
    ::close(output[1]);
    const std::string greeting = readLine(output[0]);
    ::close(output[0]);
    _address = greeting.substr(greeting.rfind(' ') + 1);
    if (_address.empty()) {
        kill();
        throw std::runtime_error(program + " did not start");
    }
}

void ServiceProcess::hang() const {
    if (_process > 0)
        ::kill(_process, SIGSTOP);
}

void ServiceProcess::kill() {
    if (_process <= 0)
        return;
    ::kill(_process, SIGKILL);
    ::waitpid(_process, nullptr, 0);
    _process = 0;
}

} // namespace orbivane::accounts
