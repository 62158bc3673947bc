#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace bench_support {

// The reference for the playing frame: the same math on flat arrays, without objects. Each frame the drag
// turns the root about the world axes, every pixel is given the local rotation that faces it to the viewer
// keeping only the root's roll and is marked stale for drawing, and the root's direction is tested against
// the targets. The pixels lie on a 64-wide grid around the root, scattered in depth.
class FlatPlayingFrame {
public:
    FlatPlayingFrame(int pixels, std::vector<engine::Vector2> targetAngles, float sensitivity = 10);

    // The facing worked out once for all pixels, as they share one parent.
    void Step(engine::Vector2 drag);
    // The facing worked out for every pixel from its parent's rotation, as a scene graph without the shared
    // parent in view would.
    void StepPerPixel(engine::Vector2 drag);
    // Step, then every pixel's world position from the root's rotation, as drawing reads them (the root
    // stays at the origin without scale, as the picture root does).
    void StepWithWorldPositions(engine::Vector2 drag);

    engine::Quaternion rotationOf(int pixel) const { return localRotations[static_cast<std::size_t>(pixel)]; }
    engine::Vector3 worldPositionOf(int pixel) const {
        return worldPositions[static_cast<std::size_t>(pixel)];
    }
    bool solved() const { return solvedOnce; }

private:
    engine::Quaternion Turn(engine::Vector2 drag);
    void TestSolved();

    std::vector<engine::Vector2> targets;
    float sensitivity;
    // Index 0 is the root; every pixel's parent is the root.
    std::vector<engine::Quaternion> parentRotations;
    std::vector<std::uint32_t> parents;
    std::vector<engine::Quaternion> localRotations;
    std::vector<std::uint8_t> stale;
    std::vector<engine::Vector3> localPositions;
    std::vector<engine::Vector3> worldPositions;
    bool solvedOnce = false;
};

} // namespace bench_support
