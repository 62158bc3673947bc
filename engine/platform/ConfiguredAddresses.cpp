/*
 * Checks an address against a list fixed at construction.
 */
#include "engine/platform/ConfiguredAddresses.h"

#include "engine/runtime/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

ConfiguredAddresses::ConfiguredAddresses(std::vector<std::string> addresses)
    : addresses(std::move(addresses)) {}

bool ConfiguredAddresses::Admits(const std::string& address) const {
    // The comparison is exact, so a different letter case or an added trailing slash is refused;
    // an empty address is refused even if the list holds one.
    if (address.empty() || std::find(addresses.begin(), addresses.end(), address) == addresses.end()) {
        Log::Error("Addresses: \"" + address + "\" is not a configured address; it is not opened");
        return false;
    }
    return true;
}

} // namespace engine
