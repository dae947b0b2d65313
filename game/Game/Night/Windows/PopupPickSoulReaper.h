#pragma once
// The monster choice of the reaper night, opened by the reaper card of the lobby: one entry per
// monster of the game database, the chosen one remembered at once (even without a start), its
// name, description and soul-stone price beside its preview. The night starts for that price or
// for a rewarded ad: the run is set to the reaper night on map 1 and the reaper ready window opens.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Kestrum/UI/Popup.h"
#include "Game/Night/Windows/ILvPickReaper.h"
#include "Records/SoulReaperAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupPickSoulReaper : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupPickSoulReaper";
    static constexpr std::string_view AD_ITEM_ID = "reaper_start";
    static constexpr std::string_view ACTION_ITEM = "ILvPickReaper.onClick";
    static constexpr std::string_view ACTION_PLAY_SOUL_STONE = "PopupPickSoulReaper.onClickButtonPlaySoulStone";
    static constexpr std::string_view ACTION_PLAY_AD = "PopupPickSoulReaper.onClickButtonPlayAd";
    static constexpr int32_t REAPER_MAP_ID = 1;

    engine::Ref<engine::Text> textReaperName;
    engine::Ref<engine::Text> textReaperDescription;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Transform> modelContainer;
    std::vector<engine::Ref<ILvPickReaper>> listItemPick;
    engine::Ref<ILvPickReaper> itemSelected;
    engine::Ref<engine::GameObject> previewModel;

    // The open pick window; none when there is none.
    static PopupPickSoulReaper* instance() { return instance_.get(); }

    void onClickItemSoulReaper(ILvPickReaper* item);
    void onClickButtonPlaySoulStone();
    void onClickButtonPlayAd();

    static void registerTemplate();
    const char* typeName() const override { return "PopupPickSoulReaper"; }

protected:
    void awake() override { instance_ = this; }
    void start() override;
    void onDestroy() override;

private:
    void startReaperNight();
    bool started_ = false;
    static inline engine::Ref<PopupPickSoulReaper> instance_;
};
