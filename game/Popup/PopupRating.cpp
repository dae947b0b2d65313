/*
 * Collects a star rating and, for a high one, launches the store's review prompt. A review token
 * is prepared in the background as soon as the window starts, so that submitting can use it at
 * once; if it is not there, LaunchReview prepares one itself. onTriggerStar records the choice,
 * and onClickButtonSubmit decides between a plain thank-you and the review. The store page is the
 * fallback when a forced preparation or the launch fails.
 */
#include "Popup/PopupRating.h"

#include <algorithm>

#include "Helper/RatingHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/IngamePausingTracker.h"
#include "Popup/PopupKit.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"

namespace {

// Without a global canvas the message is dropped.
void toast(const std::string& message, float seconds) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(message, seconds);
}

}  // namespace

// ---- Rating window ----

std::string PopupRating::storePageUrl() { return std::string(STORE_PAGE_PREFIX) + std::string(APPLICATION_ID); }

// The stars start unlit to match selectedStars = 0. The request day is set on opening, whatever
// the player does next.
void PopupRating::awake() {
    Popup::awake();
    for (const auto& star : stars)
        if (RatingStar* s = star.get()) s->setActive(false);
    RatingHelper::setDayRequestRating();
}

// The handle is kept so that LaunchReview can stop this preparation if it is still running.
void PopupRating::start() { initReviewRoutine = startRoutine(InitReview(false)); }

// Stores a token in reviewInfo on success. A failure is silent when force is false, because the
// player has not submitted yet; when it is true, the store page opens instead.
engine::Routine PopupRating::InitReview(bool force) {
    if (!reviewManager) reviewManager = std::make_shared<ReviewManager>();
    const std::shared_ptr<ReviewManager::Operation> request = reviewManager->requestReviewFlow();
    // The condition holds its own share of the request, which keeps it alive while the routine
    // waits.
    engine::WaitUntil answered([request] { return request->isDone; });
    co_await answered;
    if (request->error.empty() && request->result) {
        reviewInfo = request->result;
        forcedInitFailed_ = false;
    } else if (force) {
        forcedInitFailed_ = true;
        openStorePage();
    }
}

engine::Routine PopupRating::LaunchReview() {
    if (!reviewInfo) {
        // Stopped first, so that the early preparation does not run beside the forced one and
        // write reviewInfo too.
        if (initReviewRoutine) stopRoutine(initReviewRoutine);
        initReviewRoutine = {};
        co_await InitReview(true);
        // The failed preparation has opened the store page: a launch without a token would
        // only fail and open it a second time.
        if (!reviewInfo) co_return;
    }
    const std::shared_ptr<ReviewManager::Operation> launch = reviewManager->launchReviewFlow(*reviewInfo);
    engine::WaitUntil launched([launch] { return launch->isDone; });
    co_await launched;
    // The token is spent whether the launch worked or not; a later launch would prepare a new one.
    reviewInfo.reset();
    if (!launch->error.empty()) openStorePage();
}

void PopupRating::openStorePage() { engine::Platform::openUrl(storePageUrl()); }

// Lights the stars up to and including the tapped one: index 2 lights the first three and gives
// selectedStars = 3. The clamp keeps an index outside 0 to 4 within the row.
void PopupRating::onTriggerStar(int32_t index) {
    index = std::clamp(index, 0, STAR_COUNT - 1);
    for (int32_t i = 0; i < STAR_COUNT; ++i)
        if (RatingStar* s = stars[static_cast<size_t>(i)].get()) s->setActive(i <= index);
    if (SoundManager* sound = SoundManager::instance().get()) sound->playClickBuy();
    selectedStars = index + 1;
}

void PopupRating::onClickButtonSubmit() {
    if (submitted_) return;
    const std::string thanks = PopupKit::localizedOr("rating_thanks", "Thank you for your rating!");
    // Zero means no star was tapped. submitted_ is still false here, so the player can choose and
    // submit again.
    if (selectedStars == 0) {
        toast(PopupKit::localizedOr("rating_choose", "Please choose a rating first."), TOAST_SECONDS);
        return;
    }
    submitted_ = true;
    // One to three stars end here with the thanks and never reach the store.
    if (selectedStars < STORE_FROM_STARS) {
        RatingHelper::setRated();
        Close();
        toast(thanks, TOAST_SECONDS);
        return;
    }
    // The pause source is set before the launch routine starts, so it is in place before a prompt
    // or store page can open.
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance().get())
        tracker->setPausingSource(IngamePausingSource::Rating, PAUSING_RESET_SECONDS);
    RatingHelper::setRated();
    Close();
    startRoutine(LaunchReview());
    toast(thanks, TOAST_SECONDS);
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 kRatingPanel{900, 900};

engine::GameObject* buildRating(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupRating>(parent, kRatingPanel, "Enjoying the game?", &root);
    PopupKit::staticText("Content", root, "Tap a star to rate it.", {780, 100}, {0, 200}, 44, UiBuild::textDimColor());
    for (int32_t i = 0; i < PopupRating::STAR_COUNT; ++i) {
        // Names run from Star1 to Star5, but the click argument is the zero-based index that
        // onTriggerStar expects. The centres lie 160 apart, from x = -320 to 320, which centres
        // the row.
        ButtonText* b = PopupKit::button("Star" + std::to_string(i + 1), root, "UI/StarEmpty", "", {140, 140},
                                         {-320.f + 160.f * static_cast<float>(i), 20}, PopupRating::ACTION_STAR,
                                         std::to_string(i));
        engine::GameObject* empty = UiBuild::element("Empty", b->gameObject(), {140, 140});
        // Neither picture takes raycasts, so a tap reaches the button beneath them.
        UiBuild::image(empty, "UI/StarEmpty", engine::Color::white(), false)->setRaycastTarget(false);
        engine::GameObject* filled = UiBuild::element("Filled", b->gameObject(), {140, 140});
        UiBuild::image(filled, "UI/Star", engine::Color::white(), false)->setRaycastTarget(false);
        auto* star = b->gameObject()->addComponent<RatingStar>();
        star->negative = empty;
        star->positive = filled;
        window->stars[static_cast<size_t>(i)] = star;
    }
    PopupKit::button("ButtonSubmit", root, "UI/ButtonGreen", "Submit", {420, 130}, {0, -260}, PopupRating::ACTION_SUBMIT);
    return root;
}

}  // namespace

void PopupRating::registerTemplate() {
    if (!firstCall<&PopupRating::registerTemplate>()) return;
    PopupKit::registerWindow<PopupRating>(buildRating);
    PopupKit::registerIndexedClick<PopupRating, &PopupRating::onTriggerStar>(ACTION_STAR);
    PopupKit::registerClick<PopupRating, &PopupRating::onClickButtonSubmit>(ACTION_SUBMIT);
}
