/*
 * Takes the reference before ownership moves to engine::Addresses, so the result is valid only
 * while that opener stays installed.
 */
#include "tests/support/RecordingAddressOpener.h"

#include "engine/platform/Addresses.h"

#include <memory>

namespace testing_support {

RecordingAddressOpener& RecordingAddressOpener::Install() {
    auto opener = std::make_unique<RecordingAddressOpener>();
    RecordingAddressOpener& installed = *opener;
    engine::Addresses::SetOpener(std::move(opener));
    return installed;
}

} // namespace testing_support
