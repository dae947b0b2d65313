#pragma once
// The ready window of an endless night, opened by the endless card of the challenge page once it
// has taken its stamina and set the endless mode. Its line-up is one hidden monster and the user's
// own survivor; an endless night has no bots, so the bot list is emptied and none is shown. As the
// survival ready window it offers a lent hero one second after it opens and ready does nothing until
// the offer is answered either way. Ready reveals the monster 1 to 2 s later, counts 2 or 3 seconds
// and loads the night scene. No close button; the back key does nothing on it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/ILvCharacterReady.h"
#include "engine/ui/Text.h"

class PopupReadyEndless : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupReadyEndless";
    static constexpr std::string_view BUTTON_READY = "ButtonReady";
    static constexpr std::string_view ACTION_READY = "PopupReadyEndless.onClickButtonReady";
    // The monster the endless line-up shows.
    static constexpr int32_t MONSTER_ID = 1;
    static constexpr float OFFER_DELAY_SECONDS = 1.f;
    static constexpr float REVEAL_MIN_SECONDS = 1.f;
    static constexpr float REVEAL_MAX_SECONDS = 2.f;
    // The count lasts a whole number of seconds drawn from this range, both ends included.
    static constexpr int32_t COUNT_MIN_SECONDS = 2;
    static constexpr int32_t COUNT_MAX_SECONDS = 3;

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
    bool isCharacterFromAd = false;

    void onClickButtonReady();
    bool onBackPress() override { return false; }
    bool isCounting() const { return isCounting_; }
    // The seconds this opening counts before the night loads (drawn at the ready tap; 0 before).
    int32_t countSeconds() const { return countSeconds_; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupReadyEndless"; }

protected:
    void start() override;

private:
    void buildLineUp();
    void offerTryCharacter();
    static engine::Routine tryCharacterOffer(engine::Ref<PopupReadyEndless> self);
    static engine::Routine countTime(engine::Ref<PopupReadyEndless> self);
    void showCount(int32_t t);

    bool isCounting_ = false;
    int32_t countSeconds_ = 0;
};
