/*
 * Finds the overlay now showing and taps each of its captions away once. answer() is meant to be
 * called frame after frame: it returns false only when shown() finds nothing, and true through
 * fades, reading and a busy pointer, so the caller keeps waiting. The test-entry pilot runs the
 * same steps from play().
 */
#include "Autoplay/TutorialOverlayAnswer.h"

#include "Autoplay/AutoplayPilot.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/CanvasLocal.h"
#include "Kestrum/UI/TutorialDirector.h"
#include "engine/core/Core.h"

namespace vessim {

TutorialDirector* TutorialOverlayAnswer::shown() {
    // The local canvas is searched first, so its overlay wins when both canvases show one.
    for (engine::Transform* canvas : {CanvasLocal::instanceTransform(), CanvasGlobal::instanceTransform()}) {
        if (!canvas) continue;
        for (engine::Transform* child : canvas->children()) {
            engine::GameObject* go = child->gameObject();
            if (!go->activeInHierarchy() || go->isDestroying()) continue;
            if (auto* director = go->getComponent<TutorialDirector>()) return director;
        }
    }
    return nullptr;
}

bool TutorialOverlayAnswer::answer() {
    TutorialDirector* director = shown();
    if (!director) {
        reading_.forget();
        return false;
    }
    seen_ = true;
    if (director->isEnding() || pointer_.busy()) return true;
    // A caption is read once it has faded in, and tapped away once.
    const int32_t index = director->currentIndex;
    // The director can still report the tapped index on later frames; remembering the pair
    // prevents a second tap for one caption. Index 0 of another director still counts as new.
    if (director->isTransiting || (director == tappedOn_ && index == tappedIndex_)) return true;
    const TutorialItem* item =
        index >= 0 && index < director->itemCount() ? director->tutorialItems[static_cast<size_t>(index)].get() : nullptr;
    if (!item || !item->gameObject()->activeInHierarchy()) return true;
    if (!reading_.readFor(item->gameObject(), kReadFrames)) return true;
    if (!director->touchReceiver) return true;
    pointer_.tap(director->touchReceiver->gameObject());
    tappedOn_ = director;
    tappedIndex_ = index;
    ++taps_;
    return true;
}

namespace {

class TestEntryOverlayAnswer : public AutoplayPilot {
public:
    const char* typeName() const override { return "TestEntryOverlayAnswer"; }

protected:
    void play() override { overlay_.answer(); }

private:
    TutorialOverlayAnswer overlay_{pointer};
};

}  // namespace

void placeTestEntryOverlayAnswer() { placeKept<TestEntryOverlayAnswer>("TestEntryOverlayAnswer"); }

}  // namespace vessim
