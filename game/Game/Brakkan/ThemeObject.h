#pragma once
// A decoration of a Brakkan ground theme: how many of it each newly covered cell gets, and its depth.
#include "Kestrum/Utility/MinMax.h"
#include "Kestrum/Utility/MinMaxInt.h"
#include "engine/core/Core.h"

class ThemeObject : public engine::Behaviour {
public:
    MinMaxInt spawningRate{1, 2};
    float posZ = 4.f;
    const char* typeName() const override { return "ThemeObject"; }
};
