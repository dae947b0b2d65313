#pragma once
// Starts the Brakkan mode's one-time tutorial on the scene's own canvas and holds the mode still
// while it shows.
#include "engine/core/Core.h"

class TutorialSvvMeta : public engine::Behaviour {
public:
    static constexpr const char* RESOURCE_NAME = "Tutorial/TutorialSvv";

    const char* typeName() const override { return "TutorialSvvMeta"; }

protected:
    void start() override;
};
