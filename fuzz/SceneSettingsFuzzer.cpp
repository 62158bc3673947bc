// The settings reader on text like content/settings.json: it never crashes or reads out of bounds, names
// the file in every error and leaves the settings as they were on a failure, and what it accepts has a
// target angle.
#include "fuzz/FuzzFolder.h"
#include "game/settings/SceneSettings.h"

using fuzzing::FuzzFolder;
using fuzzing::Require;

namespace {

// Settings that no successful load of an empty file would give, so a failed load can be seen to keep them.
game::SceneSettings Untouched() {
    game::SceneSettings settings;
    settings.keyPrefix = "untouched_";
    settings.sensitivity = 77;
    settings.clusterChance = 1;
    settings.targetAngles = {{1, 2}};
    settings.analyticsEventFile = "untouched.jsonl";
    return settings;
}

bool LooksUntouched(const game::SceneSettings& settings) {
    const game::SceneSettings untouched = Untouched();
    return settings.keyPrefix == untouched.keyPrefix && settings.sensitivity == untouched.sensitivity &&
           settings.clusterChance == untouched.clusterChance &&
           settings.targetAngles == untouched.targetAngles &&
           settings.analyticsEventFile == untouched.analyticsEventFile;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = FuzzFolder::Root() / "settings.json";
    FuzzFolder::Write(path, data, size);
    game::SceneSettings settings = Untouched();
    const game::DataResult result = game::SceneSettings::Load(path, settings);
    if (!result.ok) {
        Require(result.error.starts_with(path.string() + ": "), "an error names the file first");
        Require(LooksUntouched(settings), "a failed load leaves the settings as they were");
        return 0;
    }
    Require(!settings.targetAngles.empty(), "accepted settings have a target angle");
    return 0;
}
