#pragma once
// The rating window: one to five stars; four or five lead to the store's review prompt, with the
// store page as the fallback.
//
// The review prompt is a platform service: prepare a prompt (a token), then launch it. The desktop
// has no store, so its stand-in logs each request through the platform and answers "unavailable"
// on the next frame. The store page opens once per rating at most: when the forced preparation at
// submission fails it opens the page, and the launch, which could only fail again, is skipped.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/RatingStar.h"
#include "Popup/ReviewManager.h"
#include "engine/ui/Text.h"

class PopupRating : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupRating";
    static constexpr int32_t STAR_COUNT = 5;
    static constexpr int32_t STORE_FROM_STARS = 4;
    static constexpr float TOAST_SECONDS = 1.5f;
    static constexpr float PAUSING_RESET_SECONDS = 1.f;
    static constexpr std::string_view STORE_PAGE_PREFIX = "https://play.google.com/store/apps/details?id=";
    static constexpr std::string_view APPLICATION_ID = "com.vessim.game";
    static constexpr std::string_view ACTION_STAR = "PopupRating.onTriggerStar";
    static constexpr std::string_view ACTION_SUBMIT = "PopupRating.onClickButtonSubmit";

    std::array<engine::Ref<RatingStar>, STAR_COUNT> stars;
    int32_t selectedStars = 0;
    std::shared_ptr<ReviewManager> reviewManager;
    std::optional<ReviewInfo> reviewInfo;
    engine::RoutineHandle initReviewRoutine;

    void onTriggerStar(int32_t index);
    void onClickButtonSubmit();
    static std::string storePageUrl();

    void awake() override;
    void start() override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupRating"; }

private:
    engine::Routine InitReview(bool force);
    engine::Routine LaunchReview();
    void openStorePage();
    bool submitted_ = false;
    // The last forced preparation failed (and opened the store page).
    bool forcedInitFailed_ = false;
};
