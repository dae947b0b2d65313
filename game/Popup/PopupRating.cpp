#include "Popup/PopupRating.h"

#include <algorithm>

#include "Helper/RatingHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Meta/IngamePausingTracker.h"
#include "Popup/PopupKit.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"

namespace {

void toast(const std::string& message, float seconds) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(message, seconds);
}

// The desktop answers every review request "unavailable", on the next frame.
std::shared_ptr<ReviewManager::Operation> answerUnavailable() {
    engine::Platform::requestStoreReview();
    auto operation = std::make_shared<ReviewManager::Operation>();
    engine::Tween::delayedCall(0, [operation] {
        operation->error = std::string(ReviewManager::ERROR_UNAVAILABLE);
        operation->isDone = true;
    }, true);
    return operation;
}

}  // namespace

// ---- Review service ----

std::shared_ptr<ReviewManager::Operation> ReviewManager::requestReviewFlow() { return answerUnavailable(); }

std::shared_ptr<ReviewManager::Operation> ReviewManager::launchReviewFlow(const ReviewInfo&) { return answerUnavailable(); }

// ---- Rating window ----

std::string PopupRating::storePageUrl() { return std::string(STORE_PAGE_PREFIX) + std::string(APPLICATION_ID); }

void PopupRating::awake() {
    Popup::awake();
    for (const auto& star : stars)
        if (RatingStar* s = star.get()) s->setActive(false);
    RatingHelper::setDayRequestRating();
}

void PopupRating::start() { initReviewRoutine = startRoutine(InitReview(false)); }

engine::Routine PopupRating::InitReview(bool force) {
    if (!reviewManager) reviewManager = std::make_shared<ReviewManager>();
    const std::shared_ptr<ReviewManager::Operation> request = reviewManager->requestReviewFlow();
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
    reviewInfo.reset();
    if (!launch->error.empty()) openStorePage();
}

void PopupRating::openStorePage() { engine::Platform::openUrl(storePageUrl()); }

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
    if (selectedStars == 0) {
        toast(PopupKit::localizedOr("rating_choose", "Please choose a rating first."), TOAST_SECONDS);
        return;
    }
    submitted_ = true;
    if (selectedStars < STORE_FROM_STARS) {
        RatingHelper::setRated();
        Close();
        toast(thanks, TOAST_SECONDS);
        return;
    }
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance().get())
        tracker->setPausingSource(IngamePausingSource::Rating, PAUSING_RESET_SECONDS);
    RatingHelper::setRated();
    Close();
    startRoutine(LaunchReview());
    toast(thanks, TOAST_SECONDS);
}

// ---- Report window ----

void PopupReport::showDetail(const std::string& title) {
    PopupKit::setText(textDetailTitle, title);
    if (engine::InputField* input = inputTextReport.get()) input->setTextWithoutNotify("");
    if (ItemNode* node = nodeButton_Detail.get()) node->setPositive(false);
}

void PopupReport::onClickButtonSuggest() { showDetail(PopupKit::localizedOr("report_suggest", "Suggestion")); }
void PopupReport::onClickButtonOther() { showDetail(PopupKit::localizedOr("report_other", "Other problem")); }
void PopupReport::onClickButtonFrozen() { showDetail(PopupKit::localizedOr("report_frozen", "The game froze")); }
void PopupReport::onClickButtonCrash() { showDetail(PopupKit::localizedOr("report_crash", "The game crashed")); }

void PopupReport::onClickButtonSubmit() {
    // Nothing is sent: the typed text is dropped here.
    if (engine::InputField* input = inputTextReport.get()) input->setTextWithoutNotify("");
    CanvasGlobal* canvas = CanvasGlobal::instance();
    engine::Ref<PopupReport> self(this);
    auto backToCategories = [self] {
        if (PopupReport* window = self.get())
            if (ItemNode* node = window->nodeButton_Detail.get()) node->setPositive(true);
    };
    if (!canvas) {
        backToCategories();
        return;
    }
    canvas->showDialogOneButton(PopupKit::localizedOr("report_thanks_title", "Thank you"),
                                PopupKit::localizedOr("report_thanks_content", "Your report helps us make the game better."),
                                PopupKit::localizedOr("report_thanks_button", "OK"))
        ->setOnClosedListener(backToCategories);
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 kRatingPanel{900, 900};
constexpr engine::Vector2 kReportPanel{900, 1200};

engine::GameObject* buildRating(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupRating>(parent, kRatingPanel, "Enjoying the game?", &root);
    PopupKit::staticText("Content", root, "Tap a star to rate it.", {780, 100}, {0, 200}, 44, UiBuild::textDimColor());
    for (int32_t i = 0; i < PopupRating::STAR_COUNT; ++i) {
        ButtonText* b = PopupKit::button("Star" + std::to_string(i + 1), root, "UI/StarEmpty", "", {140, 140},
                                         {-320.f + 160.f * static_cast<float>(i), 20}, PopupRating::ACTION_STAR,
                                         std::to_string(i));
        engine::GameObject* empty = UiBuild::element("Empty", b->gameObject(), {140, 140});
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

engine::GameObject* buildReport(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupReport>(parent, kReportPanel, "Report a problem", &root);

    engine::GameObject* categories = UiBuild::element("Categories", root, {800, 900}, {0, -60});
    const std::pair<const char*, std::string_view> buttons[4] = {{"Suggestion", PopupReport::ACTION_SUGGEST},
                                                                 {"The game froze", PopupReport::ACTION_FROZEN},
                                                                 {"The game crashed", PopupReport::ACTION_CRASH},
                                                                 {"Other problem", PopupReport::ACTION_OTHER}};
    for (int i = 0; i < 4; ++i)
        PopupKit::button(std::string("Button") + std::to_string(i), categories, "UI/Button", buttons[i].first, {640, 130},
                         {0, 270.f - 180.f * static_cast<float>(i)}, buttons[i].second);

    engine::GameObject* detail = UiBuild::element("Detail", root, {800, 900}, {0, -60});
    window->textDetailTitle = PopupKit::text("TextDetailTitle", detail, "", {780, 90}, {0, 360}, 50, UiBuild::titleColor(), true);
    engine::GameObject* field = UiBuild::element("InputTextReport", detail, {760, 440}, {0, 40});
    UiBuild::image(field, "UI/PanelDark");
    engine::Text* typed = PopupKit::text("Text", field, "", {720, 400}, {0, 0}, 40, UiBuild::textColor());
    engine::Text* hint = PopupKit::staticText("Placeholder", field, "Tell us what happened...", {720, 400}, {0, 0}, 40,
                                              UiBuild::textDimColor());
    auto* input = field->addComponent<engine::InputField>();
    input->setTextComponent(typed);
    input->setPlaceholder(hint);
    input->setCharacterLimit(500);
    window->inputTextReport = input;
    PopupKit::button("ButtonSubmit", detail, "UI/ButtonGreen", "Send", {420, 130}, {0, -330}, PopupReport::ACTION_SUBMIT);

    auto* node = root->addComponent<ItemNode>();
    node->itemPositive = categories;
    node->itemNegative = detail;
    node->setPositive(true);
    window->nodeButton_Detail = node;
    return root;
}

}  // namespace

void PopupRating::registerTemplate() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    PopupKit::registerWindow<PopupRating>(buildRating);
    PopupKit::registerIndexedClick<PopupRating, &PopupRating::onTriggerStar>(ACTION_STAR);
    PopupKit::registerClick<PopupRating, &PopupRating::onClickButtonSubmit>(ACTION_SUBMIT);
}

void PopupReport::registerTemplate() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    PopupKit::registerWindow<PopupReport>(buildReport);
    PopupKit::registerClick<PopupReport, &PopupReport::onClickButtonSuggest>(ACTION_SUGGEST);
    PopupKit::registerClick<PopupReport, &PopupReport::onClickButtonOther>(ACTION_OTHER);
    PopupKit::registerClick<PopupReport, &PopupReport::onClickButtonFrozen>(ACTION_FROZEN);
    PopupKit::registerClick<PopupReport, &PopupReport::onClickButtonCrash>(ACTION_CRASH);
    PopupKit::registerClick<PopupReport, &PopupReport::onClickButtonSubmit>(ACTION_SUBMIT);
}
