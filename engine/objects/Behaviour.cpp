/*
 * Ties each behaviour to the current world: construction and copying enter it in the lifecycle's
 * registry, destruction takes it out, and enabling and routine calls are passed on to the
 * lifecycle and the routine scheduler.
 */
#include "engine/objects/Behaviour.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Log.h"

namespace engine {

Behaviour::Behaviour() {
    World::Current().lifecycle().Register(*this);
}

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabledFlag(other.enabledFlag) {
    World::Current().lifecycle().Register(*this);
}

Behaviour::~Behaviour() {
    // Behaviours can outlive the world, and then there is no registry left to leave.
    if (World::Exists()) {
        World::Current().lifecycle().Unregister(*this);
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabledFlag == value) {
        return;
    }
    enabledFlag = value;
    // An unattached behaviour only stores the flag; GameObject::Attach refreshes it later and
    // reads the value then.
    if (gameObject()) {
        World::Current().lifecycle().Refresh(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return lifeState == LifeState::Enabled;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Error("Routine not started: object '" + (gameObject() ? gameObject()->name : std::string()) +
                   "' is inactive");
        return {};
    }
    return World::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& routine) {
    routine.Stop();
}

void Behaviour::StopAllRoutines() {
    World::Current().routines().StopOwnedBy(this);
}

} // namespace engine
