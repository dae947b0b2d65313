#pragma once
// Starts the tower-defence mode's one-time tutorial on the global canvas and holds the mode still
// while it shows.
#include "engine/core/Core.h"

class TutorialTdMeta : public engine::Behaviour {
public:
    static constexpr const char* RESOURCE_NAME = "Tutorial/TutorialTd";

    const char* typeName() const override { return "TutorialTdMeta"; }

protected:
    void start() override;
};
