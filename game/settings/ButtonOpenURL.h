#pragma once

#include "engine/objects/Behaviour.h"

#include <string>

namespace game {

// A single link button. OpenLink opens url through engine::Addresses; the scene binds it to the button's
// click, no code of the component does. With languageName set, the button is kept only on devices whose
// language has that name, "Russian" or "English", compared exactly, case and all: at start it deactivates
// its object on any other, for the rest of the scene.
class ButtonOpenURL : public engine::Behaviour {
public:
    std::string languageName;
    std::string url;

    void OpenLink();

protected:
    void Start() override;
};

} // namespace game
