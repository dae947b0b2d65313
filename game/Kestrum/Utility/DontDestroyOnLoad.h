#pragma once
// Put on an object that must stay across scene loads with a single copy (set isPersistence).
#include "Kestrum/Utility/Singleton.h"

class DontDestroyOnLoad : public Singleton<DontDestroyOnLoad> {
public:
    const char* typeName() const override { return "DontDestroyOnLoad"; }
};
