/// A real `orbivane-accounts` on a free loopback port, for tests and scenarios to talk to and kill.
#pragma once

#include <string>
#include <vector>

namespace orbivane::accounts {

class ServiceProcess {
public:
    /// Returns once the service listens. Throws `std::runtime_error` when it does not start.
    /// With `mostDescriptors`, it may hold no more files open, as on a machine with few to give.
    explicit ServiceProcess(const std::string& database, std::vector<std::string> arguments = {},
                            int mostDescriptors = 0);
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
