/*
 * Turns the lobby page when the tutorial director reports step 0 or 1; other steps change nothing.
 */
#include "Game/Home/TutorialHomeOtherMode.h"

#include "Kestrum/UI/MainPanelLink.h"

void TutorialHomeOtherMode::start() {
    TutorialDirector* director = tutorialDirector.get();
    if (!director) return;
    // The director keeps the callback, which may outlive this behaviour.
    engine::Ref<TutorialHomeOtherMode> self(this);
    director->onCompleteAStep = [self](int32_t step) {
        if (self) self->onTutStepCompleted(step);
    };
}

void TutorialHomeOtherMode::onTutStepCompleted(int32_t step) {
    if (step == 0) MainPanelLink::goToPage(MainPanelLink::PAGE_SHOP_INDEX);
    else if (step == 1) MainPanelLink::goToPage(MainPanelLink::PAGE_WORLD_INDEX);
}
