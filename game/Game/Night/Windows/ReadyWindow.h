#pragma once
// What the three ready windows of a night share (PopupReady, PopupReadyEndless, PopupReadyReaper):
// the line-up's entries, the ready button that gives way to the count once tapped, the hidden
// entries revealed one by one, the count of whole seconds and the night scene loaded at its end.
// Each window builds its own line-up and its own template from the pieces here; the lent-hero offer
// of the survival and endless windows is LentHeroReadyWindow's. None has a close button, and the
// back key does nothing on them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/ILvCharacterReady.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Text.h"

// What sets one ready window's tap and count apart from another's.
struct ReadyRules {
    // False where the monster entry is the user's own (the reaper night): it was never hidden.
    bool revealMonsters;
    // Each hidden entry shows after its own random delay in this range (real seconds).
    float revealMinSeconds;
    float revealMaxSeconds;
    // The count's whole seconds, drawn from this range (both ends included) at the ready tap; a fixed
    // count (both ends the same) draws nothing.
    int32_t countMinSeconds;
    int32_t countMaxSeconds;
    // The count's text from its first second on, and its English default.
    std::string_view termCount;
    std::string_view countFallback;
};

class ReadyWindow : public Popup {
public:
    static constexpr std::string_view BUTTON_READY = "ButtonReady";
    // Where the ready button stands under the window.
    static constexpr std::string_view PATH_BUTTON_READY = "NodeReadyWaiting/ButtonReady";

    std::string prefabItemBoss{ILvBossReady::TEMPLATE};
    std::string prefabItemCharacter{ILvCharacterReady::TEMPLATE};
    engine::Ref<engine::Transform> layoutBoss;
    engine::Ref<engine::Transform> layoutCharacter;
    // Positive: waiting, with the ready button; negative: counting.
    engine::Ref<ItemNode> nodeReadyWaiting;
    engine::Ref<engine::Text> textTimer;
    bool isReadyUnlocked = false;
    std::vector<engine::Ref<ILvBossReady>> listItemBoss;
    std::vector<engine::Ref<ILvCharacterReady>> listItemBot;

    // Ignored until ready is unlocked and once counting.
    void onClickButtonReady();
    bool onBackPress() override { return false; }
    bool isCounting() const { return isCounting_; }

protected:
    explicit ReadyWindow(const ReadyRules& rules) : rules_(rules) {}

    // The line-up, then the waiting state: the ready button shown, the count text hidden.
    void start() override;
    // Places the window's entries and writes the night's players into the night controller's run fields.
    virtual void buildLineUp() = 0;
    // What the session records at the ready tap: the user plays a hero lent for an ad.
    virtual bool characterFromAd() const { return false; }

    // A monster entry under layoutBoss, kept in listItemBoss; the caller gives it its look. None
    // without its template.
    ILvBossReady* placeMonster(int32_t bossId);
    // A survivor entry of that hero under layoutCharacter; none without its template.
    ILvCharacterReady* placeSurvivor(int32_t heroId);
    // The night's bots: `count` heroes drawn at random (repeats possible), each a hidden entry in
    // listItemBot, their ids the night's bot players (whatever an earlier night left there goes).
    void placeBots(int32_t count);

    // The count's length, drawn at the ready tap (0 before).
    int32_t countSeconds_ = 0;

private:
    static engine::Routine countTime(engine::Ref<ReadyWindow> self);
    void showCount(int32_t t);

    ReadyRules rules_;
    bool isCounting_ = false;
};

// The pieces the ready windows' templates share.
namespace ReadyWindowTemplates {
// A grid of entry cells `columns` wide, centred from the top, at height `y` of the window.
engine::Transform* grid(engine::GameObject* root, const char* name, engine::Vector2 size, float y, int32_t columns);
// The ready button (bound to `action`) and, in its place once tapped, the count bar with its text:
// the window's nodeReadyWaiting and textTimer.
void readyNode(ReadyWindow* window, engine::GameObject* root, float y, std::string_view action);

// The entry templates, the window's own template and its ready action; once per window class.
template <class W>
void registerWindow(engine::GameObject* (*build)(engine::GameObject*)) {
    if (!firstCall<&registerWindow<W>>()) return;
    ReadyEntries::registerTemplates();
    PopupKit::registerWindow<W>(build);
    PopupKit::registerClick<ReadyWindow, &ReadyWindow::onClickButtonReady>(W::ACTION_READY);
}
}  // namespace ReadyWindowTemplates
