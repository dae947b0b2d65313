#pragma once
// The ready window of the reaper night: the user's monster and nine survivors to hunt (hero ids drawn
// at random, repeats possible), written into the night controller's run fields. No lent-hero offer:
// ready works at once; it reveals the survivors one by one, counts 4 or 5 seconds and loads the
// night scene. No close button; the back key does nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/ILvCharacterReady.h"
#include "engine/ui/Text.h"

class PopupReadyReaper : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupReadyReaper";
    static constexpr std::string_view BUTTON_READY = "ButtonReady";
    static constexpr std::string_view ACTION_READY = "PopupReadyReaper.onClickButtonReady";
    static constexpr int32_t BOT_COUNT = 9;
    static constexpr float REVEAL_MIN_SECONDS = 1.f;
    static constexpr float REVEAL_MAX_SECONDS = 4.f;
    static constexpr int32_t COUNT_MIN_SECONDS = 4;
    static constexpr int32_t COUNT_MAX_SECONDS = 5;

    std::string prefabItemBoss{ILvBossReady::TEMPLATE};
    std::string prefabItemCharacter{ILvCharacterReady::TEMPLATE};
    engine::Ref<engine::Transform> layoutBoss;
    engine::Ref<engine::Transform> layoutCharacter;
    // Positive: waiting, with the ready button; negative: counting.
    engine::Ref<ItemNode> nodeReadyWaiting;
    engine::Ref<engine::Text> textTimer;
    bool isReadyUnlocked = false;
    std::vector<engine::Ref<ILvBossReady>> listItemBoss;
    std::vector<engine::Ref<ILvCharacterReady>> listItemBot;

    void onClickButtonReady();
    bool onBackPress() override { return false; }
    bool isCounting() const { return isCounting_; }
    // The whole seconds this count runs (drawn when ready is pressed); 0 before.
    int32_t countEnd() const { return countEnd_; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupReadyReaper"; }

protected:
    void start() override;

private:
    void buildLineUp();
    static engine::Routine countTime(engine::Ref<PopupReadyReaper> self);
    void showCount(int32_t t);

    bool isCounting_ = false;
    int32_t countEnd_ = 0;
};
