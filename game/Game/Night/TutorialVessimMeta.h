#pragma once
// Starts the night's one-time tutorial on the scene's own canvas and holds the night still while
// it shows.
#include "engine/core/Core.h"

class TutorialVessimMeta : public engine::Behaviour {
public:
    static constexpr const char* RESOURCE_NAME = "Tutorial/TutorialVessim";

    const char* typeName() const override { return "TutorialVessimMeta"; }

protected:
    void start() override;
};
