#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Core.h"

// One row of the list: the lock shows exactly when the row's difficulty is locked (its place among
// its siblings gives the difficulty: the first row is Easy).
class ILvSelectLevelSvv : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> iconLock;
    const char* typeName() const override { return "ILvSelectLevelSvv"; }

protected:
    void start() override;
};
