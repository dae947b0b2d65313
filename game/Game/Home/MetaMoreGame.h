#pragma once
#include "engine/core/Core.h"

// Opens the publisher's more-games page.
class MetaMoreGame : public engine::Behaviour {
public:
    void onClick();
    const char* typeName() const override { return "MetaMoreGame"; }
};
