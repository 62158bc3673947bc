#include "engine/objects/Behaviour.h"

#include "engine/objects/GameObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"

namespace engine {

Behaviour::Behaviour() {
    Engine::Current().RegisterBehaviour(this);
}

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabledFlag(other.enabledFlag) {
    Engine::Current().RegisterBehaviour(this);
}

Behaviour::~Behaviour() {
    if (Engine::HasCurrent()) {
        Engine::Current().UnregisterBehaviour(this);
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabledFlag == value) {
        return;
    }
    enabledFlag = value;
    if (gameObject()) {
        gameObject()->NotifyEnableChange(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabledFlag && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Error("Routine not started: object '" + (gameObject() ? gameObject()->name : std::string()) +
                   "' is inactive");
        return {};
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& routine) {
    routine.Stop();
}

void Behaviour::StopAllRoutines() {
    Engine::Current().routines().StopOwnedBy(this);
}

} // namespace engine
