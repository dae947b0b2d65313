#pragma once
// The spell preview button of the day run's screen: pauses the run, opens the spell preview and
// resumes the run once that window has closed.
#include "engine/core/Core.h"

class MetaSpellPreview : public engine::Behaviour {
public:
    void onClick();
    const char* typeName() const override { return "MetaSpellPreview"; }
};
