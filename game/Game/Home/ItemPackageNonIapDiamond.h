#pragma once
// A diamond package tile: the first diamond package ever bought (of any size: one flag for all
// diamond tiles) grants every item twice, which the tile's x2 mark announces until then.
#include "Popup/ItemPackageNonIap.h"

class ItemPackageNonIapDiamond : public ItemPackageNonIap {
public:
    engine::Ref<engine::GameObject> groupX2;

    void showPackage() override;
    void showRewardList() override;
    const char* typeName() const override { return "ItemPackageNonIapDiamond"; }
};
