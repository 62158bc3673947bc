#pragma once

#include <string>
#include <utility>

namespace game {

// The result of an operation that can fail on bad data: success, or the error to report.
struct DataResult {
    bool ok = true;
    std::string error;

    static DataResult Failure(std::string message) { return {false, std::move(message)}; }
};

} // namespace game
