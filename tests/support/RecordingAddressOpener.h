#pragma once

#include "engine/platform/AddressOpener.h"

#include <string>
#include <vector>

namespace testing_support {

// An address opener that opens nothing and keeps every address it was asked to open, in order.
class RecordingAddressOpener : public engine::AddressOpener {
public:
    // Hands a fresh one to engine::Addresses for the rest of the run (the run's end removes it).
    static RecordingAddressOpener& Install();

    bool Open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }

    std::vector<std::string> opened;
};

} // namespace testing_support
