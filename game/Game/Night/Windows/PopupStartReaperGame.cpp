/*
 * Offers two ways into a reaper night, by pieces or by a rewarded ad, and sends both through
 * startReaperNight. That method takes no payment itself: the piece button consumes the pieces
 * right after it, and the ad's callback counts the ad start right before it. Both paths check
 * started_, so one window starts at most one night. The builder leaves the count texts empty, and
 * start fills them through refresh.
 */
#include "Game/Night/Windows/PopupStartReaperGame.h"

#include <string>

#include "Game/Night/Hud/HudTemplates.h"
#include "Game/Night/Hud/UiDirectorBossPiece.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/AdHelper.h"
#include "Helper/BossHelper.h"
#include "Helper/BossPieceHelper.h"
#include "Helper/DamagedDataGate.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupKit.h"
#include "Game/Night/Windows/PopupPickSoulReaper.h"

int32_t PopupStartReaperGame::availableAdStarts() {
    return TimedRewardHelper::getRewardSnapshot(TimedRewardId::ReaperGameStartAd).availableCount;
}

void PopupStartReaperGame::start() { refresh(); }

void PopupStartReaperGame::refresh() {
    const int32_t bossId = BossHelper::currentBossId();
    // When no image is found for the monster, the picture keeps the one the builder gave it.
    if (engine::Image* image = imagePiece.get())
        if (auto sprite = ResourceLoader::getReaperImage(bossId)) image->setSprite(*sprite);
    PopupKit::setText(textPieceCount, PopupKit::localizedOr("reaper_start_pieces", "{[VALUE]}/{[VALUE2]}",
                                                             {std::to_string(BossPieceHelper::getPieceCount(bossId)),
                                                              std::to_string(BossPieceHelper::PIECES_PER_RUN)}));
    // With 7 ad starts left, the fallback texts give "Start (7/10)".
    PopupKit::setText(textAdCount, PopupKit::localizedOr("start", "Start") + " " +
                                       PopupKit::localizedOr("reaper_start_ad_count", "({[VALUE]}/{[VALUE2]})",
                                                             {std::to_string(availableAdStarts()),
                                                              std::to_string(AD_STARTS_PER_DAY)}));
}

void PopupStartReaperGame::onClickButtonStartPiece() {
    if (started_) return;
    if (refusedForDamagedData("a reaper night")) return;
    // Read once, so the check and the consumption concern the same monster.
    const int32_t bossId = BossHelper::currentBossId();
    // Too few pieces brings only a toast; the window stays open and the ad start can still be
    // used.
    if (!BossPieceHelper::isEnoughPieceForPlaying(bossId)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            canvas->showToast(PopupKit::localizedOr(TERM_NOT_ENOUGH_PIECE, "Not enough reaper pieces"), TOAST_SECONDS);
        return;
    }
    startReaperNight();
    // startReaperNight has already set started_, so a second press returns before it could consume
    // pieces again.
    BossPieceHelper::consumeForPlaying(bossId);
    if (UiDirectorBossPiece* counter = UiDirectorBossPiece::instance().get()) counter->refresh();
}

void PopupStartReaperGame::onClickButtonStartAd() {
    if (started_) return;
    // Checked before the ad is shown, so that none is watched in vain. The start is counted only
    // in the reward callback, so pressing the button alone uses up nothing.
    if (availableAdStarts() <= 0) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            canvas->showToast(PopupKit::localizedOr(TERM_NO_AD_LEFT, "No free starts left today"), TOAST_SECONDS);
        return;
    }
    const engine::Ref<PopupStartReaperGame> self(this);
    AdHelper::showRewardedVideoValidated(
        AD_ITEM_ID,
        [self] {
            PopupStartReaperGame* window = self.get();
            // Time passes while the ad plays, so the state is checked again: if the window is
            // gone, or was started with pieces meanwhile, no ad start is used up.
            if (!window || window->started_) return;
            TimedRewardHelper::countToNextReward(TimedRewardId::ReaperGameStartAd, 1);
            window->startReaperNight();
        },
        nullptr);
}

// The callers check their conditions first, as this sets the run without asking. RunEntry is
// written before the ready window opens, so the mode and map are already in place by then.
void PopupStartReaperGame::startReaperNight() {
    started_ = true;
    // Opened from anywhere, the start still plays the reaper night and its one map.
    RunEntry::nightPlayMode = PlayMode::Reaper;
    RunEntry::nightMapId = PopupPickSoulReaper::REAPER_MAP_ID;
    Close();
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupReadyReaper();
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{900, 1100};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupStartReaperGame>(
        parent, SIZE, PopupKit::localizedOr("reaper_start_title", "The reaper night"), &root);
    window->imagePiece = PopupKit::picture("ImagePiece", root, "Images/Reaper/1", {360, 360}, {0, 230});
    window->textPieceCount =
        PopupKit::text("TextPieceCount", root, "", {600, 80}, {0, -10}, 52, UiBuild::titleColor(), true);
    HudTemplates::buildBossPieceCounter(root, {0, 360}, {0.5f, 0.5f});
    PopupKit::button("ButtonStartPiece", root, "UI/ButtonGreen", PopupKit::localizedOr("reaper_start_piece", "Start (3 pieces)"),
                     {560, 140}, {0, -200}, PopupStartReaperGame::ACTION_START_PIECE);
    // The button's own caption stays empty: the ad icon and TextAdCount are placed inside it
    // instead, the text shifted 30 to the right to make room for the icon.
    ButtonText* ad = PopupKit::button("ButtonStartAd", root, "UI/ButtonOrange", "", {560, 140}, {0, -380},
                                      PopupStartReaperGame::ACTION_START_AD);
    PopupKit::picture("IconAd", ad->gameObject(), "UI/Ad", {70, 70}, {-220, 0});
    window->textAdCount = PopupKit::text("TextAdCount", ad->gameObject(), "", {420, 110}, {30, 0}, 44, UiBuild::textColor(), true);
    return root;
}

}  // namespace

void PopupStartReaperGame::registerTemplate() {
    if (!firstCall<&PopupStartReaperGame::registerTemplate>()) return;
    // The builder places a piece counter from HudTemplates, so those templates are registered
    // before the window.
    HudTemplates::registerAll();
    PopupKit::registerWindow<PopupStartReaperGame>(build);
    PopupKit::registerClick<PopupStartReaperGame, &PopupStartReaperGame::onClickButtonStartPiece>(ACTION_START_PIECE);
    PopupKit::registerClick<PopupStartReaperGame, &PopupStartReaperGame::onClickButtonStartAd>(ACTION_START_AD);
}
