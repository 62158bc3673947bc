#pragma once

#include "engine/platform/AddressOpener.h"
#include "engine/platform/ConfiguredAddresses.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

// Opens addresses on the desktop with an opener program, xdg-open unless told otherwise. The program is
// started directly (found on PATH, in a process group of its own) with the address as its one argument,
// never through a shell, so nothing in an address is ever interpreted. Only the addresses it was
// configured with are opened: any other is refused with a logged error, so no text from elsewhere reaches
// the program. The program runs on its own; those that have ended are reaped at the next Open and at
// destruction, and one that ended in failure is logged then.
class DesktopAddressOpener : public AddressOpener {
public:
    explicit DesktopAddressOpener(std::vector<std::string> configuredAddresses,
                                  std::string openerProgram = "xdg-open");
    ~DesktopAddressOpener() override;
    DesktopAddressOpener(const DesktopAddressOpener&) = delete;
    DesktopAddressOpener& operator=(const DesktopAddressOpener&) = delete;

    bool Open(const std::string& address) override;

private:
    void ReapEnded();

    struct Child {
        pid_t process;
        std::string address;
    };

    ConfiguredAddresses addresses;
    std::string program;
    std::vector<Child> running;
};

} // namespace engine
