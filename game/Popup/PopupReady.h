#pragma once
// The ready window of a survival night entered without a hero of its own. It shows the coming
// night's line-up: each monster kind of the stage once, in the order they first come, and one
// entry per survivor (the user's and the bots'). It draws the heroes the bots play and writes
// them, with the user's hero, into the night controller's run fields. One second after it opens it
// offers a lent hero for this night (PopupTryCharacter); ready does nothing until that offer has
// been answered either way. Ready reveals the hidden entries one by one, counts five seconds and
// loads the night scene. The window has no close button and ignores the back key.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Game/StageAssetNight.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/ILvCharacterReady.h"
#include "engine/ui/Text.h"

class PopupReady : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupReady";
    static constexpr std::string_view BUTTON_READY = "ButtonReady";
    static constexpr std::string_view ACTION_READY = "PopupReady.onClickButtonReady";
    static constexpr float OFFER_DELAY_SECONDS = 1.f;
    static constexpr float REVEAL_MIN_SECONDS = 1.f;
    static constexpr float REVEAL_MAX_SECONDS = 4.f;
    static constexpr int32_t COUNT_SECONDS = 5;

    std::string prefabItemBoss{ILvBossReady::TEMPLATE};
    std::string prefabItemCharacter{ILvCharacterReady::TEMPLATE};
    engine::Ref<engine::Transform> layoutBoss;
    engine::Ref<engine::Transform> layoutCharacter;
    // Positive: waiting, with the ready button; negative: counting.
    engine::Ref<ItemNode> nodeReadyWaiting;
    engine::Ref<engine::Text> textTimer;
    bool isReadyUnlocked = false;
    engine::Ref<ILvCharacterReady> itemMainCharacter;
    std::vector<engine::Ref<ILvBossReady>> listItemBoss;
    std::vector<engine::Ref<ILvCharacterReady>> listItemBot;
    bool isCharacterFromAd = false;

    // The distinct monster ids of a stage, in the order of their first timer.
    static std::vector<int32_t> distinctBossIds(const StageAssetNight& stage);

    void onClickButtonReady();
    bool onBackPress() override { return false; }
    bool isCounting() const { return isCounting_; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupReady"; }

protected:
    void start() override;

private:
    void buildLineUp();
    void offerTryCharacter();
    static engine::Routine tryCharacterOffer(engine::Ref<PopupReady> self);
    static engine::Routine countTime(engine::Ref<PopupReady> self);
    void showCount(int32_t t);

    bool isCounting_ = false;
};
