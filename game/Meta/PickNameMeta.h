#pragma once
// Asks a new player for a nickname: one second after its scene starts it opens the nickname window,
// unless a name is already stored, in which case it removes itself for good. Storing the chosen
// name is the window's work.
#include "engine/core/Core.h"

class PickNameMeta : public engine::Behaviour {
public:
    static constexpr float DELAY = 1.f;
    const char* typeName() const override { return "PickNameMeta"; }

protected:
    void start() override;

private:
    engine::Routine checkName();
};
