#pragma once
// The window that inlays one gem of the lobby inventory into its gear: the gem's card with the
// inlay button and the five slots of the gear. Inlaying takes the first empty slot, replaces a
// weaker gem of the same effect (a gem of that effect as good or better refuses it), or, when all
// five slots hold other effects, lets the player tap the gem to replace.
#include <string_view>
#include <vector>

#include "Game/Home/GearCard.h"
#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "Kestrum/UI/Popup.h"
#include "Game/Home/Windows/ItemGemInlaid.h"
#include "Game/Home/Windows/ItemGemInlay.h"

class PopupInlayGem : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupInlayGem";
    static constexpr float REFUSED_TOAST_SECONDS = 2.f;
    static constexpr float DONE_TOAST_SECONDS = 1.5f;
    static constexpr float PIVOT_RISE = 0.4f;

    static engine::Ref<PopupInlayGem>& instance();

    engine::Ref<engine::Transform> pivotPoint;
    engine::Ref<ItemGemInlay> itemInlay;
    engine::Ref<engine::GameObject> bgTouchOutside;
    engine::Ref<engine::GameObject> textReplace;
    std::vector<engine::Ref<ItemGemInlaid>> listItemInlaid;
    bool isReplacing = false;
    GemData gemData;
    engine::Ref<ItemGear> itemGear;

    void setData(const GemData& gem, float anchorPosY);
    void inlayGem();
    void onClickItemGemInlaid(ItemGemInlaid* item);
    void onTouchBgOutside() { exitReplacing(); }
    void onPopupAction(PopupState state) override;

    static void registerTemplate();
    const char* typeName() const override { return "PopupInlayGem"; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    GearType gear() const;
    void replaceGem(int32_t slotValue);
    void finish(std::string_view term, std::string_view fallback);
    void exitReplacing();
};
