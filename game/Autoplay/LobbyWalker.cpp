/*
 * Advances a walk through the home screen a step per call, without blocking: each step looks at
 * the current screen, taps at most once and reports whether to wait, go on or give up. The
 * counters and the seen flag persist between calls.
 */
#include "Autoplay/LobbyWalker.h"

#include "Game/Home/MainUIPanel.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"

namespace vessim {
namespace {
constexpr int32_t kPageTapLimit = 5;
constexpr int64_t kPageSlideFrames = 90;  // the page row slides
}  // namespace

bool LobbyWalker::settled(const PointerTapper& tapper) {
    if (engine::SceneManager::activeSceneName() != SceneHelper::SCENE_HOME) {
        homeFrames_ = 0;
        return false;
    }
    // Counting stops at the limit, so a long stay cannot overflow it; one frame outside the home
    // scene starts it over.
    if (homeFrames_ < settleFrames_) ++homeFrames_;
    return homeFrames_ >= settleFrames_ && !tapper.busy();
}

LobbyWalker::Step LobbyWalker::toPage(PointerTapper& tapper, int32_t index, std::string_view pageTab) {
    for (const char* blocking : {"PopupNickName", "PopupTutorialSelectStage", "PopupStory"}) {
        if (PointerTapper::findActive(blocking)) {
            why_ = std::string("a first-visit window is open in the lobby: ") + blocking;
            return Step::Failed;
        }
    }
    MainUIPanel* panel = MainUIPanel::instance();
    if (!panel) return Step::Waiting;
    if (panel->currentPage() == index) return Step::Ready;
    // Five taps go out and the sixth attempt fails. The count is not reset on success, so all page
    // turns of one walker share it.
    if (++pageTaps_ > kPageTapLimit) {
        why_ = "the page does not open";
        return Step::Failed;
    }
    tapper.tap(PointerTapper::findActive(pageTab));
    tapper.pause(kPageSlideFrames);
    return Step::Waiting;
}

LobbyWalker::Step LobbyWalker::tapChallengeCard(PointerTapper& tapper, std::string_view playButton) {
    if (engine::GameObject* play = PointerTapper::findActive(playButton)) {
        tapper.tap(play);
        return Step::Ready;
    }
    const Step step = toPage(tapper, MainUIPanel::PAGE_CHALLENGE_INDEX, "PageButtonChallenge");
    return step == Step::Ready ? Step::Waiting : step;  // the page shows, its card not yet
}

engine::GameObject* LobbyWalker::levelWindow(PointerTapper& tapper, std::string_view windowType, bool& grown) {
    engine::GameObject* window = PointerTapper::findActive(windowType);
    // Read before the flag is set below, which makes the first frame report false. The flag stays
    // set, so a window opened again counts as grown at once.
    grown = window && levelWindowSeen_;
    if (window && !levelWindowSeen_) {
        levelWindowSeen_ = true;
        tapper.pause(60);  // the window grows in
    }
    return window;
}

}  // namespace vessim
