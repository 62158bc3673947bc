#pragma once

#include "engine/math/Vector2.h"

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// The snap ends when the cloud's read-back Euler angles equal a target, so a target (pitch, yaw) must be
// written the way angles read back: pitch in [0, 90] or [270, 360), yaw in [0, 360).
bool IsInReadBackForm(engine::Vector2 targetAngles);

// The error for entry index of targetAngles, which is not in read-back form.
std::string InvalidTargetError(std::size_t index, engine::Vector2 targetAngles);

// The error naming the first entry not in read-back form, or an empty string when every entry is.
std::string ValidateTargetAngles(const std::vector<engine::Vector2>& targetAngles);

} // namespace game
