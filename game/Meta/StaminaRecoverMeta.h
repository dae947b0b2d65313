#pragma once
// The home scene's stamina recovery: turns the time since the recovery clock's stamp into stamina
// (one point every 10 minutes, up to the display limit), at focus, at resume and while the scene
// runs: the watch routine starts with the component and runs for its life, and a focus or resume
// restarts it. Away from the home scene nothing runs; what came due is granted on the next visit
// (or the next focus or resume) in one piece.
#include <cstdint>

#include "engine/core/Core.h"

class StaminaRecoverMeta : public engine::Behaviour {
public:
    // Grants what is due, then restarts the watch routine.
    void refreshRecovery();
    // Claims `count` due steps at once and raises stamina by them, no higher than the limit.
    static void grantSteps(int32_t count);

    const char* typeName() const override { return "StaminaRecoverMeta"; }

protected:
    void start() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

private:
    // One watch routine at a time, whatever starts it.
    void restartWatch();
    engine::Routine checkToRecoverEnergy();
    engine::Routine recoverEnergy();
};
