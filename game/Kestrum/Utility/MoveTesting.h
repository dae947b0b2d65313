#pragma once
// A probe for the path-finding mover on its object: a second after it starts, it asks for a path
// to the destination and logs the arrival.
#include "engine/core/Core.h"
#include "engine/path/DestinationSetter.h"
#include "engine/path/Walker.h"

class MoveTesting : public engine::Behaviour {
public:
    engine::Ref<engine::DestinationSetter> destinationSetter;
    const char* typeName() const override { return "MoveTesting"; }

protected:
    void onEnable() override;
    void start() override;

private:
    engine::Routine searchAfterASecond();
    engine::Ref<engine::Walker> mover;
};
