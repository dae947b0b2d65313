#pragma once
// A second way into the reaper night: three pieces of the current monster, or one of the day's
// rewarded-ad starts (ten a day). Either start sets the run to the reaper night on map 1 itself,
// whoever opened the window, and opens the reaper ready window. The pieces owned show beside it.
#include <cstdint>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupStartReaperGame : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupStartReaperGame";
    static constexpr std::string_view AD_ITEM_ID = "reaper_game_start";
    static constexpr std::string_view ACTION_START_PIECE = "PopupStartReaperGame.onClickButtonStartPiece";
    static constexpr std::string_view ACTION_START_AD = "PopupStartReaperGame.onClickButtonStartAd";
    static constexpr std::string_view TERM_NOT_ENOUGH_PIECE = "reaper_start_not_enough_piece";
    static constexpr std::string_view TERM_NO_AD_LEFT = "reaper_start_no_ad_left";
    static constexpr int32_t AD_STARTS_PER_DAY = 10;
    static constexpr float TOAST_SECONDS = 1.5f;

    engine::Ref<engine::Text> textPieceCount;
    engine::Ref<engine::Image> imagePiece;
    engine::Ref<engine::Text> textAdCount;

    // Ad starts left today.
    static int32_t availableAdStarts();

    void onClickButtonStartPiece();
    void onClickButtonStartAd();

    static void registerTemplate();
    const char* typeName() const override { return "PopupStartReaperGame"; }

protected:
    void start() override;

private:
    void refresh();
    // Sets the run to the reaper night, closes, opens the reaper ready window.
    void startReaperNight();
    bool started_ = false;
};
