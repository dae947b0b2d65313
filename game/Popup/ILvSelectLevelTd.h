#pragma once
#include <cstdint>
#include <string_view>

#include "Popup/PopupSelectLevel.h"

// One item of the tower-defence list: the lock shows exactly when the item's level (its place
// among its siblings, from 1) is locked.
class ILvSelectLevelTd : public ILvSelectLevel {
public:
    const char* typeName() const override { return "ILvSelectLevelTd"; }

protected:
    void start() override;
};
