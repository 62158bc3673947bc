#pragma once

#include <string>

namespace engine {

// Opens an address outside the game: a web page in the browser, a store page in the store. What opens it
// is the system's business; the game never learns whether anything did.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    // True when the address was handed over to the system; false, with a logged error, when it was refused
    // or could not be.
    virtual bool Open(const std::string& address) = 0;
};

} // namespace engine
