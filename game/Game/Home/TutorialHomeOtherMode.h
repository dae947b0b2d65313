#pragma once
// Follows a home-screen tutorial placed in the scene: as its steps are tapped away, the home screen
// switches to the page the next step talks about (the shop after the first, the world after the
// second).
#include <cstdint>

#include "Kestrum/UI/TutorialDirector.h"
#include "engine/core/Core.h"

class TutorialHomeOtherMode : public engine::Behaviour {
public:
    engine::Ref<TutorialDirector> tutorialDirector;

    void onTutStepCompleted(int32_t step);

    const char* typeName() const override { return "TutorialHomeOtherMode"; }

protected:
    void start() override;
};
