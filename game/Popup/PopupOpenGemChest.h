#pragma once
// The chest opening: the chest of the kind shakes for 2 s, bursts, and gives way to the reward
// list of the gems it held. The gems were credited by the purchase; the list only shows them. The
// back key does not close the opening.
#include <string_view>
#include <vector>

#include "Helper/GemSupplyBoxHelper.h"
#include "Records/PackageItem.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"

class PopupOpenGemChest : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupOpenGemChest";
    static constexpr float OPEN_SECONDS = 2.f;
    static constexpr float BURST_SECONDS = 0.2f;

    engine::Ref<ItemNode> nodeChestCommon_Sparkling;
    engine::Ref<engine::GameObject> fxExplosion;
    engine::Ref<engine::GameObject> chest;
    std::vector<PackageItem> listItem;

    void setData(GemSupplyType supplyType, const std::vector<PackageItem>& items);
    bool onBackPress() override { return false; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupOpenGemChest"; }

protected:
    void start() override;

private:
    engine::Routine opening();
};
