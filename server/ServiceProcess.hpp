/// A real `orbivane-accounts` on a free loopback port, for tests and scenarios to talk to and kill.
#pragma once

#include <string>
#include <vector>

namespace orbivane::accounts {

/// How the process is started, beyond its arguments.
struct ProcessSetting {
    /// When above 0, it may hold no more files open, as on a machine with few to give.
    int mostDescriptors = 0;
    /// Where what it says on its standard error goes; the caller's own when empty.
    std::string errorLog = {};
    /// It may write no file that its permissions keep from it, even when started by the superuser,
    /// as a service is run by a user of its own.
    bool mindsPermissions = false;
};

class ServiceProcess {
public:
    /// Returns once the service listens. Throws `std::runtime_error` when it does not start.
    explicit ServiceProcess(const std::string& database, std::vector<std::string> arguments = {},
                            const ProcessSetting& setting = {});
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;
    ~ServiceProcess() { kill(); }

    const std::string& address() const { return _address; }
    int processId() const { return _process; }

    /// From now on it takes connections and answers none.
    void hang() const;
    /// Without a chance to tidy up.
    void kill();

private:
    int _process = 0;
    std::string _address;
};

} // namespace orbivane::accounts
