#pragma once

#include <string>
#include <vector>

namespace engine {

// The addresses an opener may open, fixed when it is made. Every opener asks it first, so no text from
// elsewhere (and not the empty address) reaches the system's browser or store.
class ConfiguredAddresses {
public:
    explicit ConfiguredAddresses(std::vector<std::string> addresses);

    // True for a configured address; false, with a logged error naming it, for any other.
    bool Admits(const std::string& address) const;

private:
    std::vector<std::string> addresses;
};

} // namespace engine
