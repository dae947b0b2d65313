/*
 * Runs one delayed check per start and, if it passes, hands the popup queue a step that opens the
 * rating window.
 */
#include "Meta/ShowingRatingMeta.h"

#include <memory>

#include "Helper/RatingHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/RunnerQueue.h"
#include "Kestrum/Utility/AsyncRunner.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Meta/PopupQueueMeta.h"

void ShowingRatingMeta::start() { startRoutine(checkRating()); }

engine::Routine ShowingRatingMeta::checkRating() {
    co_await engine::seconds(DELAY);
    SessionRecorder* session = SessionRecorder::instance().get();
    // These conditions are read once, after the delay; the queued step does not check them again
    // when its turn comes.
    if (!session || session->lastGameResult() != GameResult::Win || !RatingHelper::canRequestRating()) co_return;
    PopupQueueMeta* queue = PopupQueueMeta::instance();
    if (!queue) co_return;
    queue->addToQueue(std::make_shared<AsyncRunner>([](std::function<void()> onComplete) {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        if (Popup* window = canvas ? canvas->showPopupRating() : nullptr) {
            // The queue's completion callback becomes the window's close listener, which is what
            // holds back the next step.
            window->setOnClosedListener(std::move(onComplete));
            return;
        }
        // No window to wait for: the queue goes on at once instead of waiting forever.
        onComplete();
    }));
}
