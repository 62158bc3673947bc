/*
 * Keeps a first-in, first-out queue of file paths that Push fills, Take empties one by one, and a
 * StaticReset callback clears.
 */
#include "engine/platform/DroppedFiles.h"

#include "engine/core/StaticReset.h"

#include <deque>
#include <utility>

namespace engine {

namespace {

std::deque<std::filesystem::path> waiting;

const StaticReset reset(StaticReset::Stage::State, [] { waiting.clear(); });

} // namespace

void DroppedFiles::Push(std::filesystem::path file) {
    waiting.push_back(std::move(file));
}

std::optional<std::filesystem::path> DroppedFiles::Take() {
    if (waiting.empty()) {
        return std::nullopt;
    }
    // Moved out first, because pop_front destroys the front element.
    std::filesystem::path file = std::move(waiting.front());
    waiting.pop_front();
    return file;
}

} // namespace engine
