// The child that KilledMidWriteTest kills: it writes to the store of a data folder until it is killed,
// reporting each write on stdout once the store has committed it (WriteLedger).
//   reliability_writer keys FOLDER SEED   bursts of integer and long text keys, closing the store now and
//                                         then so that kills also land in its checkpoints and opens
//   reliability_writer play FOLDER SEED   the game itself: the first start through the tutorial, then
//                                         gallery pictures one after another, each in a fresh start of the
//                                         main scene; every frame it reports the progress counters that
//                                         changed
// Each run goes on from what the folder holds.
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/SaveKeys.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/DataBaseGetter.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/WinScreen.h"
#include "tests/reliability/WriteLedger.h"
#include "tests/support/DragDriver.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/Taps.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

using engine::KeyValueStore;
using reliability::WriteLedger;

namespace {

// Straight to the pipe, unbuffered, so that what the test reads is exactly what was acknowledged.
void Acknowledge(const std::string& key, int version) {
    const std::string line = WriteLedger::Line(key, version);
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        std::_Exit(3);
    }
}

int StoredVersion(const std::string& key) {
    if (WriteLedger::IsText(key)) {
        return WriteLedger::VersionOfText(key, KeyValueStore::GetString(key)).value_or(0);
    }
    return KeyValueStore::GetInt(key);
}

[[noreturn]] void WriteBursts(const std::filesystem::path& folder, unsigned seed) {
    engine::Application::SetPersistentDataPath(folder);
    std::vector<std::string> keys;
    for (int i = 0; i < 8; ++i) {
        keys.push_back("counter" + std::to_string(i));
    }
    for (int i = 0; i < 4; ++i) {
        keys.push_back("text" + std::to_string(i));
    }
    std::map<std::string, int> versions;
    for (const std::string& key : keys) {
        versions[key] = StoredVersion(key);
    }
    std::mt19937 random(seed);
    for (int burst = 1;; ++burst) {
        const int writes = std::uniform_int_distribution<int>(1, 40)(random);
        for (int i = 0; i < writes; ++i) {
            const std::string& key = keys[random() % keys.size()];
            const int version = ++versions[key];
            if (WriteLedger::IsText(key)) {
                KeyValueStore::SetString(key, WriteLedger::TextOf(key, version));
            } else {
                KeyValueStore::SetInt(key, version);
            }
            Acknowledge(key, version);
        }
        if (burst % 10 == 0) {
            KeyValueStore::Close();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
    }
}

game::UIController& Ui() {
    return game::UIController::Instance();
}

using testing_support::Shown;

engine::Transform* FindDescendant(engine::Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (child->gameObject()->name == name) {
            return child;
        }
        if (engine::Transform* found = FindDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The game's counters that only ever rise, by their names in the store.
class ProgressReporter {
public:
    ProgressReporter(const std::string& keyPrefix, int galleryPictures) {
        const auto add = [&](const game::SaveKey<int>& key) {
            keys.push_back((key.scope() == game::KeyScope::Prefixed ? keyPrefix : "") + key.name());
        };
        add(game::SaveKeys::StartPrivacyPolicy);
        add(game::SaveKeys::LevelCompleted);
        add(game::SaveKeys::FirstTry);
        add(game::SaveKeys::TotalFinished);
        add(game::SaveKeys::IsPolicyAgree);
        for (int picture = 0; picture < galleryPictures; ++picture) {
            add(game::SaveKeys::PictureComplete.At(picture));
        }
    }

    // Reports each counter whose stored value changed since the last report.
    void Report() {
        for (const std::string& key : keys) {
            const int value = KeyValueStore::GetInt(key);
            if (value != reported[key]) {
                reported[key] = value;
                Acknowledge(key, value);
            }
        }
    }

private:
    std::vector<std::string> keys;
    std::map<std::string, int> reported;
};

// A player's session in one start of the main scene, reporting after every frame.
class Session {
public:
    Session(const std::filesystem::path& folder, unsigned seed, std::optional<game::PictureChoice> level)
        : game(folder, seed, level),
          reporter(game.settings.keyPrefix.value(),
                   static_cast<int>(game::DataBaseGetter::Instance().galleryDatabase->pictures.size())) {
        reporter.Report();
    }

    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            Step();
        }
        return condition();
    }

    bool StepUntilShown(const engine::Ref<game::CanvasGroupAnimation>& panel) {
        return StepUntil([&] { return Shown(panel); });
    }

    void Tap(const engine::GameObject& element) {
        testing_support::Tap(game.run, element);
        for (int frame = 0; frame < 90; ++frame) {
            Step();
        }
    }

    // Turns the picture in play to its solution with real drags, then continues from its win screen.
    bool SolveAndContinue() {
        if (!StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); })) {
            return false;
        }
        // The driver steps the frames of its drags itself; what they write is reported right after.
        testing_support::DragDriver driver(game.run);
        const bool solved = driver.DragTo(game.settings.targetAngles.front());
        reporter.Report();
        if (!solved || !StepUntilShown(Ui().winPanel)) {
            return false;
        }
        // The rate prompt comes over the win screen once, at its level count, after a fade.
        StepUntil([] { return Shown(Ui().ratePanel); }, 90);
        if (Shown(Ui().ratePanel)) {
            Tap(*FindDescendant(*Ui().ratePanel->transform(), "Later")->gameObject());
        }
        Tap(*game::WinScreen::Instance().continueButton->gameObject());
        return true;
    }

    testing_support::MainSceneRun game;

private:
    void Step() {
        game.run.Step();
        reporter.Report();
    }

    ProgressReporter reporter;
};

// A first start plays the consent and the tutorial; a later one only opens the gallery.
bool PlayFirstStart(const std::filesystem::path& folder, unsigned seed) {
    Session session(folder, seed, std::nullopt);
    if (!session.StepUntil([] { return Shown(Ui().privacyPanel) || Shown(Ui().galleryPanel); })) {
        return false;
    }
    if (Shown(Ui().galleryPanel)) {
        return true;
    }
    session.Tap(*Ui().privacyPanel->gameObject()
                     ->GetComponent<game::StartPrivacyPolicy>()
                     ->acceptButton->gameObject());
    const std::size_t pictures = game::DataBaseGetter::Instance().tutorialDatabase->pictures.size();
    for (std::size_t picture = 0; picture < pictures; ++picture) {
        if (!session.StepUntilShown(Ui().gamePanel) || !session.SolveAndContinue()) {
            return false;
        }
    }
    return session.StepUntilShown(Ui().galleryPanel);
}

// The gallery pictures that need no rewarded ad, in order.
std::vector<int> OpenPictures(const std::filesystem::path& folder, unsigned seed) {
    Session session(folder, seed, std::nullopt);
    std::vector<int> open;
    const std::vector<game::Palette>& pictures = game::DataBaseGetter::Instance().galleryDatabase->pictures;
    for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
        if (pictures[picture].countAdsForOpen == 0) {
            open.push_back(static_cast<int>(picture));
        }
    }
    return open;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "reliability_writer: %s\n", what);
    std::_Exit(2);
}

[[noreturn]] void PlayOn(const std::filesystem::path& folder, unsigned seed) {
    if (!PlayFirstStart(folder, seed)) {
        Fail("the first start did not reach the gallery");
    }
    const std::vector<int> open = OpenPictures(folder, seed);
    for (unsigned round = 0;; ++round) {
        const int picture = open[(seed + round) % open.size()];
        Session session(folder, seed + round, game::PictureChoice{game::PictureSource::Gallery, picture});
        if (!session.StepUntilShown(Ui().gamePanel) || !session.SolveAndContinue() ||
            !session.StepUntilShown(Ui().galleryPanel)) {
            Fail("a gallery picture could not be played to the end");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        Fail("usage: reliability_writer keys|play FOLDER SEED");
    }
    const std::string mode = argv[1];
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10));
    if (mode == "keys") {
        WriteBursts(argv[2], seed);
    }
    if (mode == "play") {
        PlayOn(argv[2], seed);
    }
    Fail("the mode must be keys or play");
}
