#pragma once
// The plant reaper's own monster class. It behaves as any monster; the class lets the scenes and
// templates name the kind.
#include "Game/Night/Boss.h"

class BossPlant : public Boss {
public:
    static constexpr const char* TYPE_NAME = "BossPlant";
    const char* typeName() const override { return TYPE_NAME; }
};
