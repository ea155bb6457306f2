#include "server/Service.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>

namespace {

/// Each connection takes a descriptor, and the usual soft limit of 1024 would turn players away
/// long before the service is busy. The hard limit is the system's word on what is sound.
void allowManyConnections() {
    constexpr rlim_t enough = 4096;
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur >= enough)
        return;
    descriptors.rlim_cur = std::min(enough, descriptors.rlim_max);
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

} // namespace

int main(int argc, char** argv) try {
    orbivane::accounts::ServiceOptions options;
    CLI::App command("Keeps the accounts of Orbivane's players.");
    command.add_option("--database", options.database, "The SQLite file, made when missing")
        ->capture_default_str();
    command.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    command.add_option("--port", options.port, "The port; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    auto* certificate =
        command.add_option("--certificate", options.certificate, "Speak TLS with this PEM file");
    auto* key = command.add_option("--key", options.privateKey, "The certificate's private key");
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    command.add_option("--application-id", options.applicationId, "As the game was built with")
        ->envname("ORBIVANE_APPLICATION_ID");
    command.add_option("--rest-key", options.restKey, "As the game was built with")
        ->envname("ORBIVANE_REST_KEY");
    CLI11_PARSE(command, argc, argv);

    // A player who hangs up must not end the service.
    std::signal(SIGPIPE, SIG_IGN);
    allowManyConnections();
    orbivane::accounts::Service service(options);
    fmt::print("Listening on {}\n", service.address());
    std::fflush(stdout);
    service.run();
    return 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "orbivane-accounts: {}\n", error.what());
    return 1;
}
