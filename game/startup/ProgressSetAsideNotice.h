#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "game/panels/Notice.h"

namespace game {

// Tells the player, once, when the store found the saved progress unreadable at this start and set it aside
// for a fresh store (engine::KeyValueStore::TakeSetAsideCopy): the notice shows it in the device's language
// as the scene starts.
class ProgressSetAsideNotice : public engine::Behaviour {
public:
    engine::Ref<Notice> notice;

protected:
    void Start() override;
};

} // namespace game
