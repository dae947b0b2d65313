#pragma once
// The buff window of an endless night, opened by the wave timer 5 s before every third wave: one
// ordinary buff, free, and one rare buff for a rewarded ad, each drawn at random from the scene's
// buff records. The pick closes the window and the night controller applies it. The back key closes
// it without a buff.
//
// The buffs that act on the user's room are not drawn while the user lies in no room that stands
// (they would have nothing to act on); an entry left without a buff hides.
#include <functional>
#include <string_view>
#include <vector>

#include "Kestrum/UI/Popup.h"
#include "Game/Night/Windows/ILvEndlessBuff.h"
#include "Records/EndlessBuffAsset.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupEndlessBuff : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupEndlessBuff";
    static constexpr std::string_view AD_ITEM_ID = "endless_buff";
    static constexpr std::string_view ANALYTICS_MODE = "VessimEndless";

    engine::Ref<ILvEndlessBuff> itemOrdinary;
    engine::Ref<ILvEndlessBuff> itemRare;

    // The records an entry draws from now: the list without the room buffs while the user has no
    // room that stands.
    static std::vector<EndlessBuffAsset> offerable(const std::vector<EndlessBuffAsset>& list);

    static void registerTemplate();
    const char* typeName() const override { return "PopupEndlessBuff"; }

protected:
    void start() override;

private:
    void fill(ILvEndlessBuff* item, const std::vector<EndlessBuffAsset>& list);
    void selectBuff(const EndlessBuffAsset& asset);
    bool selected_ = false;
};
