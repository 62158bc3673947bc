#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Lifecycle.h"
#include "engine/routines/Routine.h"

namespace engine {

// A component with lifecycle hooks and routines. When the hooks run, and in which order, is the lifecycle's
// to say (engine/objects/Lifecycle.h):
//   Awake       once, when the object is first active (at creation, or at its first activation);
//   OnEnable    after Awake and whenever the behaviour becomes enabled on an active object;
//   Start       once, at the start of the first frame in which it is enabled and active, before Update;
//   Update      every frame while enabled and active, in creation order;
//   OnDisable   when it stops being enabled and active, and before OnDestroy;
//   OnDestroy   when the object or the component is removed at the end of the frame, if it had woken;
//   OnApplicationPause / OnApplicationQuit   the application's notifications, while enabled and active.
// Routines belong to the behaviour and stop when its object is deactivated or destroyed.
class Behaviour : public Component {
public:
    Behaviour();
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait. An inactive object cannot run routines: the call logs
    // an error and returns a handle that is not running.
    RoutineHandle StartRoutine(Routine routine);
    // Stop one routine, as its handle's Stop does, or every routine this behaviour started, the routines
    // they wait on included; the behaviour may start routines again at once.
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    bool enabledFlag = true;
    LifeState lifeState = LifeState::Dormant;
    bool started = false;
    std::size_t registrySlot = 0;
};

} // namespace engine
