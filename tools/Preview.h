#pragma once

#include "engine/math/Vector3.h"
#include "game/core/DataResult.h"

#include <cstdint>
#include <filesystem>

namespace tools {

// What a picture asks of the player. The game's builder (game::CreatePicture) lays the sprite out as a
// level, clustered and scattered in depth, with a fixed seed; the cloud is then drawn in software, seen
// from the front as it reads once solved and seen turned as a level may start, side by side in one PNG on
// the game's sky. The corner pixels the level hides until the solve are left out of both.
class Preview {
public:
    // The clustering of the level, as content/settings.json gives it to the gallery.
    struct Clustering {
        int chance = 60;
        int step = 30;
    };

    static constexpr std::uint32_t Seed = 1;
    // Pitch and yaw of the turned view, in degrees.
    static constexpr engine::Vector3 TurnedAngles{25, 35, 0};

    // Reads the sprite as generate does, builds it in an engine of its own (none may be current) and writes
    // the PNG. A sprite that is not a usable picture is an error naming it; nothing is written then.
    static game::DataResult Render(const std::filesystem::path& sprite, const std::filesystem::path& output,
                                   Clustering clustering);
};

} // namespace tools
