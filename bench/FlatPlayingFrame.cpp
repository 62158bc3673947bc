/*
 * Runs the math of a playing frame on plain arrays. Each step first calls Turn, which updates the
 * root and returns the world rotation the pixels should have, then writes the matching local
 * rotations and ends with TestSolved. World positions are refreshed only by
 * StepWithWorldPositions.
 */
#include "bench/FlatPlayingFrame.h"

#include <algorithm>
#include <utility>

namespace bench_support {

using engine::Quaternion;

FlatPlayingFrame::FlatPlayingFrame(int pixels, std::vector<engine::Vector2> targetAngles, float sensitivity)
    : targets(std::move(targetAngles)),
      sensitivity(sensitivity), parentRotations{Quaternion::Euler(40, 130, 20)},
      parents(static_cast<std::size_t>(pixels), 0), localRotations(static_cast<std::size_t>(pixels)),
      stale(static_cast<std::size_t>(pixels), 1), worldPositions(static_cast<std::size_t>(pixels)) {
    constexpr int Side = 64;
    for (int i = 0; i < pixels; ++i) {
        // Pixel 65 gets x = 65 % 64 - 32 = -31, y = 65 / 64 - 32 = -31 and z = 65 % 61 - 30 = -26.
        localPositions.push_back({static_cast<float>(i % Side - Side / 2),
                                  static_cast<float>(i / Side - Side / 2), static_cast<float>(i % 61 - 30)});
    }
}

Quaternion FlatPlayingFrame::Turn(engine::Vector2 drag) {
    Quaternion& root = parentRotations[0];
    // The drag rotation multiplies from the left, so it turns about the world axes and not the
    // root's own. Normalizing keeps rounding errors from building up over many frames.
    root = (Quaternion::Euler(drag.y * sensitivity, -(drag.x * sensitivity), 0) * root).normalized();
    return Quaternion::Euler(0, 0, root.eulerAngles().z);
}

void FlatPlayingFrame::Step(engine::Vector2 drag) {
    const Quaternion facing = Turn(drag);
    // Root times local must equal facing, so local is the root's inverse times facing.
    const Quaternion local = (Quaternion::Inverse(parentRotations[0]) * facing).normalized();
    std::fill(localRotations.begin(), localRotations.end(), local);
    std::fill(stale.begin(), stale.end(), std::uint8_t{1});
    TestSolved();
}

void FlatPlayingFrame::StepPerPixel(engine::Vector2 drag) {
    const Quaternion facing = Turn(drag);
    // Plain pointers, so the compiler need not reload the arrays after every byte stored.
    const Quaternion* parentRotation = parentRotations.data();
    const std::uint32_t* parent = parents.data();
    Quaternion* local = localRotations.data();
    std::uint8_t* staleFlag = stale.data();
    for (std::size_t i = 0; i < localRotations.size(); ++i) {
        local[i] = (Quaternion::Inverse(parentRotation[parent[i]]) * facing).normalized();
        staleFlag[i] = 1;
    }
    TestSolved();
}

void FlatPlayingFrame::StepWithWorldPositions(engine::Vector2 drag) {
    Step(drag);
    const Quaternion root = parentRotations[0];
    const engine::Vector3* local = localPositions.data();
    engine::Vector3* world = worldPositions.data();
    for (std::size_t i = 0; i < worldPositions.size(); ++i) {
        world[i] = root * local[i];
    }
}

void FlatPlayingFrame::TestSolved() {
    const engine::Vector3 current = parentRotations[0].eulerAngles();
    // Roll is dropped on both sides, so the root matches a target at any roll. One target closer
    // than 0.5 is enough, and solvedOnce is not cleared afterwards.
    const Quaternion withoutRoll = Quaternion::Euler(current.x, current.y, 0);
    for (const engine::Vector2 target : targets) {
        if (Quaternion::Angle(withoutRoll, Quaternion::Euler(target.x, target.y, 0)) < 0.5f) {
            solvedOnce = true;
            return;
        }
    }
}

} // namespace bench_support
