/*
 * Drives the tutorial through two flags. isTransiting is true from the moment an item is scheduled
 * until onItemShown clears it, and ending_ is set once by startEnd and stays set. A tap goes from
 * the receiver to checkToShowNextTut, which hides the current item and then schedules the next,
 * pauses or starts the end. Callbacks hold a weak reference to the director, since the overlay may
 * be destroyed before they run.
 */
#include "Kestrum/UI/TutorialDirector.h"

#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

void TutorialDirector::awake() { onCreated(); }

void TutorialDirector::onCreated() {
    startTut();
    startTime = engine::Time::time();
}

TutorialItem* TutorialDirector::item(int32_t index) const {
    if (index < 0 || index >= itemCount()) return nullptr;
    return tutorialItems[static_cast<size_t>(index)].get();
}

void TutorialDirector::setReceiverInteractable(bool on) {
    if (TouchDownOneTime* receiver = touchReceiver.get()) receiver->setInteractable(on);
}

void TutorialDirector::startTut() {
    engine::Ref<TutorialDirector> self(this);
    if (TouchDownOneTime* receiver = touchReceiver.get()) {
        receiver->onTouchDown = [self] {
            if (self) self->checkToShowNextTut();
        };
    }
    // The first item waits only its own delay, as no earlier item has to fade out.
    if (TutorialItem* first = item(0)) showTut(0, first->delay, nullptr);
    for (const auto& ref : tutorialItems) {
        TutorialItem* it = ref.get();
        engine::Button* skip = it ? it->buttonSkip.get() : nullptr;
        if (!skip) continue;
        skip->onClick().add([self] {
            if (self) self->skipTut();
        });
    }
}

void TutorialDirector::showTut(int32_t index, float delay, std::function<void()> onComplete) {
    isTransiting = true;
    engine::Ref<TutorialDirector> self(this);
    engine::Tween::delayedCall(
        delay,
        [self, index, onComplete = std::move(onComplete)] {
            if (!self) return;
            TutorialItem* it = self->item(index);
            engine::CanvasGroup* group = it ? it->canvasGroup.get() : nullptr;
            if (it) it->gameObject()->setActive(true);
            // The delay and the fade-in both end in onItemShown, the one place that opens the
            // receiver to taps again.
            if (!group) {
                // Nothing to fade: the item counts as shown at once.
                self->onItemShown(onComplete);
                return;
            }
            group->setAlpha(0);
            engine::UiTween::fade(group, 1, FADE_SECONDS).setLink(self->gameObject()).onComplete([self, onComplete] {
                if (self) self->onItemShown(onComplete);
            });
        },
        true)
        .setLink(gameObject());
}

void TutorialDirector::onItemShown(const std::function<void()>& onComplete) {
    setReceiverInteractable(true);
    isTransiting = false;
    if (onComplete) onComplete();
}

void TutorialDirector::showTut(int32_t index) {
    currentIndex = index;
    // An item with a delay of 0.2 s waits 0.5 s, so the previous one has faded out before it
    // appears.
    if (TutorialItem* it = item(index)) showTut(index, it->delay + FADE_SECONDS, nullptr);
}

void TutorialDirector::showNextTut() { showTut(currentIndex + 1); }

void TutorialDirector::hideTut(int32_t index) {
    TutorialItem* it = item(index);
    engine::CanvasGroup* group = it ? it->canvasGroup.get() : nullptr;
    if (!group) return;
    // Set before the fade, so the item stops catching presses at once and not 0.3 s later.
    group->setBlocksRaycasts(false);
    engine::Ref<engine::GameObject> go(it->gameObject());
    engine::UiTween::fade(group, 0, FADE_SECONDS).onComplete([go] {
        if (go) go->setActive(false);
    });
}

void TutorialDirector::checkToShowNextTut() {
    // An item still waiting or fading in takes no tap: the player has not seen it yet.
    if (isTransiting || ending_) return;
    // Set before anything else, so a second tap is ignored. In a paused series it stays set until
    // showTut brings an item.
    isTransiting = true;
    hideTut(currentIndex);
    if (onCompleteAStep) onCompleteAStep(currentIndex);
    // With three items a tap at index 2 ends the series; with an empty list the first tap does (0
    // >= -1).
    if (currentIndex >= itemCount() - 1) {
        startEnd();
        return;
    }
    const TutorialItem* current = item(currentIndex);
    // A paused series also closes the receiver, so presses are no longer caught there; onItemShown
    // opens it again once the next item is shown.
    if (current && !current->pauseSerie) showNextTut();
    else setReceiverInteractable(false);
}

// Does not look at isTransiting, so a skip also works while an item fades in.
void TutorialDirector::skipTut() {
    if (ending_) return;
    hideTut(currentIndex);
    startEnd();
}

void TutorialDirector::startEnd() {
    ending_ = true;
    startRoutine(endTut());
}

engine::Routine TutorialDirector::endTut() {
    // Longer than the 0.3 s fade started by hideTut, so the last item is gone before the overlay
    // is destroyed.
    co_await engine::seconds(END_DELAY);
    engine::destroy(gameObject());
    invokeEndedOrSkipped();
}

void TutorialDirector::invokeEndedOrSkipped() {
    if (onTutEndedOrSkipped) onTutEndedOrSkipped();
}
