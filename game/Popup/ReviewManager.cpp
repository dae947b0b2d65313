/*
 * Answers both steps of the review flow, request and launch, with the same delayed failure. Each
 * call makes its own Operation, which the caller watches until isDone; result stays empty.
 */
#include "Popup/ReviewManager.h"

#include <algorithm>

#include "Helper/RatingHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/IngamePausingTracker.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupRating.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"

namespace {

// The desktop answers every review request "unavailable", on the next frame.
std::shared_ptr<ReviewManager::Operation> answerUnavailable() {
    engine::Platform::requestStoreReview();
    auto operation = std::make_shared<ReviewManager::Operation>();
    // The lambda shares ownership, so the operation lives until it is answered even if the caller
    // drops it. The error is written before isDone, so a finished operation already carries it.
    engine::Tween::delayedCall(0, [operation] {
        operation->error = std::string(ReviewManager::ERROR_UNAVAILABLE);
        operation->isDone = true;
    }, true);
    return operation;
}

}  // namespace

std::shared_ptr<ReviewManager::Operation> ReviewManager::requestReviewFlow() { return answerUnavailable(); }

std::shared_ptr<ReviewManager::Operation> ReviewManager::launchReviewFlow(const ReviewInfo&) { return answerUnavailable(); }
