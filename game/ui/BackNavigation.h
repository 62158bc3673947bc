#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "game/panels/CanvasGroupAnimation.h"

#include <vector>

namespace game {

// The back key (Escape on the desktop, the back button on Android) does what the visible screen's home or
// close button does, and nothing on a screen without one. An open popup goes first: the key presses its
// button. Screens are listed front first: the first whose panel is visible and takes input decides.
class BackNavigation : public engine::Behaviour {
public:
    struct Screen {
        engine::Ref<CanvasGroupAnimation> panel;
        engine::Ref<engine::Button> button;
    };
    struct Popup {
        engine::Ref<engine::GameObject> popup;
        engine::Ref<engine::Button> button;
    };
    std::vector<Popup> popups;
    std::vector<Screen> screens;

protected:
    void Update() override;
};

} // namespace game
