#pragma once

#include <memory>
#include <optional>
#include <string>

namespace reliability {

// One monkey run: its seed, its length in frames and the ad network that answers it.
struct MonkeyRun {
    enum class Network {
        // The scripted service, played by the monkey: it goes offline and online, answers requests late,
        // early or with failures, and plays the ads it is asked to show, granting most rewards. A seed
        // replays the run exactly.
        Scripted,
        // The simulated network on its own thread, so that its callbacks race the frames: a seed does not
        // replay the run exactly.
        Simulated,
    };

    unsigned seed = 1;
    int frames = 5000;
    Network network = Network::Scripted;
};

// A seeded monkey playing the real main scene from a first start: every frame it may tap a random point or
// a random button on view, drag, scroll, turn the cloud towards its solution, press the back key, send the
// game to the background and back, resize the window or switch the device's language, while the ad
// network flaps. Presses go to a full-screen ad while one covers the game, as on a device.
//
// After every frame it checks the rules the game keeps in every state:
//   - once the pool has been filled, the pool and the placed pixels are 4096, and the placed pixels are
//     one picture's, so no two builds ever run at once; nothing is logged as an error;
//   - UIController's panels and the settings panel: each one's interactable and raycast flags agree; at
//     most one active screen (privacy, gallery, game, win, puzzle set) takes input, the rate prompt or the
//     settings may sit over one; once the fades have settled every active panel on view takes input, every
//     faded one does not, and some screen does;
//   - the links open only the addresses the settings configure;
//   - the ad network: at most one request of a kind in flight until the facade gives it up; every reward
//     the network grants is raised once by the facade, and no picture counts more watched ads than that;
//   - every saved value (game/core/SaveKeys.h) is stored in its type and within its range, and nothing else
//     is stored;
//   - levels: a picture is solved only while its level is played, and Finished comes only from that level
//     once solved; a gallery picture is marked complete only in a frame in which its own level was played
//     and solved (or by the tutorial, for its solved picture of that index); the win screen after a
//     Finished shows the picture of the level that raised it, with no level started since.
class Monkey {
public:
    explicit Monkey(MonkeyRun run);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays the run's frames and returns the first broken rule, as "seed S, frame F: rule (what was
    // seen)", or none.
    std::optional<std::string> Play();
    // What the run reached: the screens and popups shown, levels finished, ads and rewards, and how often
    // each action came.
    std::string Summary() const;

private:
    class Player;
    std::unique_ptr<Player> player;
};

} // namespace reliability
