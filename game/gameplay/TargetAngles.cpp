/*
 * Checks (pitch, yaw) targets by plain range comparisons and words the error for the first that
 * fails.
 */
#include "game/gameplay/TargetAngles.h"

#include "engine/core/NumberFormat.h"

namespace game {

bool IsInReadBackForm(engine::Vector2 targetAngles) {
    const float pitch = targetAngles.x;
    const float yaw = targetAngles.y;
    // A pitch of 100 falls in the gap and fails; 360 fails too, since a full turn reads back as 0.
    // NaN fails every comparison.
    const bool pitchReadsBack = (pitch >= 0 && pitch <= 90) || (pitch >= 270 && pitch < 360);
    return pitchReadsBack && yaw >= 0 && yaw < 360;
}

std::string InvalidTargetError(std::size_t index, engine::Vector2 targetAngles) {
    return "targetAngles[" + std::to_string(index) + "] = (" + engine::FormatNumber(targetAngles.x) + ", " +
           engine::FormatNumber(targetAngles.y) +
           ") is not in read-back form: pitch must be in [0, 90] or [270, 360) and yaw in [0, 360)";
}

std::string ValidateTargetAngles(const std::vector<engine::Vector2>& targetAngles) {
    // Stops at the first bad entry; an empty list passes.
    for (std::size_t i = 0; i < targetAngles.size(); ++i) {
        if (!IsInReadBackForm(targetAngles[i])) {
            return InvalidTargetError(i, targetAngles[i]);
        }
    }
    return "";
}

} // namespace game
