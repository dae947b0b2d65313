#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Core.h"

// One item of the plain list: its lock mark, left as authored.
class ILvSelectLevel : public engine::Behaviour {
public:
    static constexpr std::string_view LOCK_NAME = "IconLock";
    engine::Ref<engine::GameObject> iconLock;
    // The authoring tool's reset: the lock is the item's child of the fixed name.
    void reset();
    const char* typeName() const override { return "ILvSelectLevel"; }
};
