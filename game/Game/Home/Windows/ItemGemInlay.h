#pragma once
// A gem card with its buttons: the gem, its name and effect, lock or unlock, and inlay (in the
// inlay window) or remove (as the remove bubble of the gear window).
#include <functional>

#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "Kestrum/UI/ItemNode.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemGemInlay : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ItemGemInlay";
    static constexpr engine::Vector2 SIZE{640, 330};
    static void registerTemplate();

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> iconEffect;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textEffect;
    engine::Ref<ItemNode> nodeLockUnlocked;        // positive: not locked (lock button shown)
    engine::Ref<ItemNode> nodeButtonInlay_Remove;  // positive: inlay button; negative: remove button
    std::function<void()> onRemoveCallback;

    void setData(const GemData& gem);
    const GemData& gemData() const { return gemData_; }
    void onClickButtonInlay();
    void onClickButtonRemove();
    void onClickButtonToLockGem();
    void onClickButtonToUnlockGem();

    const char* typeName() const override { return "ItemGemInlay"; }

private:
    void updateLockNode();
    GemData gemData_;
};
