#pragma once
// A value-pack tile: a package bought once per local day. Bought today, it shows its bought state
// until the date changes and the tile is made again; the day stamps are compared as plain integers.
#include "Kestrum/UI/ItemNode.h"
#include "Popup/ItemPackageNonIap.h"

class ILvPopupValuePack : public ItemPackageNonIap {
public:
    engine::Ref<ItemNode> nodeButtonBuy;      // positive: the buy button; negative: bought
    engine::Ref<engine::GameObject> iconAlarm;  // may be absent

    void showPackage() override;
    void showRewardList() override;
    // Available while the stored purchase day is before today.
    bool isAvailable() const;

    // A tile of one package: its headline reward, the price on the buy button, a bought mark.
    static ILvPopupValuePack* build(engine::GameObject* parent, PackageType type, engine::Vector2 pos);
    const char* typeName() const override { return "ILvPopupValuePack"; }
};
