/*
 * Fills the level-up window, takes the tap and hands the choice to the running mode. The first
 * onEnable records where the cards rest and calls fillChoices, which draws upgrade assets for a
 * day run or track indices for a survivor-style run; a day run goes first if both exist. A tap
 * travels from the entry through instance() to pick, which sets isPicked_, applies the choice and
 * closes the window after a delay. Callbacks that arrive late, such as the refresh ad's, test
 * isPicked_ before they touch the cards. Clicks are bound by action name, so registerTemplate has
 * to run before the window is opened.
 */
#include "Popup/PopupUpgradeSkill.h"

#include <algorithm>
#include <string>

#include "Helper/AdHelper.h"
#include "Helper/Device.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/SkillHelperSurvivor.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "Popup/DayUpgradeRun.h"
#include "Popup/PopupKit.h"
#include "Popup/TrackUpgradeRun.h"
#include "Popup/UpgradePickHero.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

using Candidates = WeightedRandomizer<std::shared_ptr<SkillUpgradeAsset>>;

// Both lookups are made afresh at each use instead of being stored, because a run can end while
// the window or an ad is open; callers test the result for null.
DayUpgradeRun* dayRun() { return ModeControllers::getAs<DayUpgradeRun>(ControlledMode::Day); }
TrackUpgradeRun* trackRun() { return ModeControllers::getAs<TrackUpgradeRun>(ControlledMode::Survivor); }

// An upgrade goes in when its magic-book level is reached, it is not taken yet and all it depends
// on is taken.
void addCandidate(Candidates& out, const UpgradePickHero& hero, const std::shared_ptr<SkillUpgradeAsset>& upgrade, HeroSkillId skillId) {
    if (!upgrade) return;
    if (!MagicBookHelper::isSkillUnlocked(*upgrade, skillId)) return;
    if (hero.isUpgradeAssetUpgraded(*upgrade)) return;
    if (!hero.isListUpgradeAssetUpgraded(upgrade->upgradeDependency)) return;
    out.Add(upgrade, PopupUpgradeSkill::UPGRADE_WEIGHT);
}

// An upgrade without a name is shown by its id, such as "Upgrade 12"; otherwise displayName serves
// both as the text key and as the fallback.
std::string nameOf(const SkillUpgradeAsset& upgrade) {
    if (upgrade.displayName.empty()) return "Upgrade " + std::to_string(upgrade.id);
    return PopupKit::localizedOr(upgrade.displayName, upgrade.displayName);
}

}  // namespace

// ---- Entry ----

void ILvUpgradeSkill::setData(std::shared_ptr<SkillUpgradeAsset> upgrade) {
    // A null upgrade only clears the stored asset and leaves the old texts and icon; drawChoices
    // has already hidden such an entry.
    upgradeAsset = std::move(upgrade);
    if (!upgradeAsset) return;
    PopupKit::setText(textName, nameOf(*upgradeAsset));
    PopupKit::setText(textEffect, upgradeAsset->description.empty()
                                      ? std::string()
                                      : PopupKit::localizedOr(upgradeAsset->description, upgradeAsset->description));
    if (engine::Image* image = icon.get()) image->setSprite(upgradeAsset->sprite.empty() ? "day-windows/Icon" : upgradeAsset->sprite);
}

// Keeps the index even when it returns early, since pick reads trackIndex later: -1 marks an entry
// with no track. The track is looked up again by that index at the pick, so the order of the
// tracks must not change while the window is open.
void ILvUpgradeSkill::setTrack(int32_t index) {
    trackIndex = index;
    upgradeAsset = nullptr;
    const TrackUpgradeRun* c = trackRun();
    if (!c) return;
    const auto& tracks = c->upgradeTracks();
    if (index < 0 || index >= int32_t(tracks.size())) return;
    const UpgradeSingleTypeAsset& track = tracks[size_t(index)];
    if (track.isFullyUpgraded()) return;
    // From here the track has a next step, which getNextStep below relies on; fully upgraded
    // tracks have returned above. A track at level 2 that counts levels is titled "Lv 3".
    std::string title = SkillHelperSurvivor::getUpgradingTitle(track.type);
    // Tracks that count levels show the level the step leads to.
    if (SkillHelperSurvivor::canSkillLevelUp(track.type))
        title += "  Lv " + std::to_string(c->getCurrentUpgradingLevel(track.type) + 1);
    PopupKit::setText(textName, title);
    const int32_t owned = c->getSkillCurrentCount(track.type);
    PopupKit::setText(textEffect, SkillHelperSurvivor::getSkillUpgradingDescription(owned, track.getNextStep()));
    if (engine::Image* image = icon.get())
        image->setSprite(track.icon.empty() ? c->upgradeTrackIcon(track.type) : track.icon);
}

void ILvUpgradeSkill::onClick() {
    if (PopupUpgradeSkill* popup = PopupUpgradeSkill::instance()) popup->pick(this);
}

// ---- Window ----

bool PopupUpgradeSkill::hasDayRun() { return dayRun() != nullptr; }

// A run whose result is already set counts as none, so a level-up that arrives after the end opens
// a window that just closes again.
bool PopupUpgradeSkill::hasSurvivorRun() {
    const TrackUpgradeRun* c = trackRun();
    return c && c->result() == GameResult::None;
}

// Hands out indices and not the tracks themselves, so that setTrack and pickSurvivor can both find
// the track in the run's own list, and the step is taken on the real one.
WeightedRandomizer<int32_t> PopupUpgradeSkill::survivorCandidates(const std::vector<UpgradeSingleTypeAsset>& tracks) {
    WeightedRandomizer<int32_t> out;
    for (size_t i = 0; i < tracks.size(); ++i)
        if (!tracks[i].isFullyUpgraded()) out.Add(static_cast<int32_t>(i), UPGRADE_WEIGHT);
    return out;
}

// A skill the hero has offers its upgrades; one he lacks offers just its unlocking, and that only
// while a slot is free. With one unlocking and three upgrades in the pool the weights are 3, 1, 1
// and 1, so the unlocking has 3 chances in 6 of being the first one drawn.
Candidates PopupUpgradeSkill::candidatesFor(const UpgradePickHero& hero) {
    Candidates out;
    for (const auto& skill : hero.listOriginalSkill()) {
        if (!skill) continue;
        if (hero.isSkillUnlocked(*skill)) {
            for (const auto& upgrade : *skill->listUpgradeAsset) addCandidate(out, hero, upgrade, skill->skillId);
        } else if (!hero.hasFullSkillSlot() && skill->unlockingSkillAsset) {
            out.Add(skill->unlockingSkillAsset, UNLOCK_WEIGHT);
        }
    }
    // The upgrades that belong to no single skill (the wall repair) stand beside the skills' own.
    for (const auto& upgrade : PersistenceAsset::instance().listSharedUpgradeAsset)
        addCandidate(out, hero, upgrade, HeroSkillId::None);
    return out;
}

// Draws on the first enable only, so hiding and showing the window neither changes the offer nor
// restarts the slide. The resting places must be read before fillChoices, because slideIn moves
// the cards. A missing entry still adds a 0, which keeps listOriginalX in step with listItem.
void PopupUpgradeSkill::onEnable() {
    Popup::onEnable();
    if (hasRecordedX_) return;
    hasRecordedX_ = true;
    listOriginalX.clear();
    for (const auto& item : listItem) listOriginalX.push_back(item ? item->transform()->localPosition().x : 0.f);
    fillChoices();
}

// Runs at the first enable and again after a paid refresh. The isPicked_ test covers a tap made
// during REFRESH_DELAY: the picked card keeps its exit and no new cards are drawn.
void PopupUpgradeSkill::fillChoices() {
    if (isPicked_) return;
    if (!hasDayRun() && hasSurvivorRun()) {
        fillSurvivorChoices(*trackRun());
        return;
    }
    const DayUpgradeRun* controller = dayRun();
    const UpgradePickHero* hero = controller ? controller->upgradePickHero() : nullptr;
    if (engine::GameObject* button = buttonRefresh.get())
        button->setActive(controller && !controller->hasAlreadyRefreshedUpgrade());
    // The pool is built anew from the hero's present state, so a refresh draws from the full set
    // again and may bring back a card shown before.
    randomizer = hero && controller ? candidatesFor(*hero) : Candidates();
    if (randomizer.Count() == 0) {
        // Nothing to offer (or no day run): the caller's on-closed action still has to run.
        for (const auto& item : listItem)
            if (item) item->gameObject()->setActive(false);
        closeSoon();
        return;
    }
    drawChoices();
    slideIn();
}

// TakeRandomObject removes what it returns, so no candidate fills two cards, and the count is
// asked again for each card. With two candidates the third card is hidden.
void PopupUpgradeSkill::drawChoices() {
    for (const auto& item : listItem) {
        if (!item) continue;
        const bool has = randomizer.Count() > 0;
        item->gameObject()->setActive(has);
        item->setData(has ? randomizer.TakeRandomObject() : nullptr);
    }
}

void PopupUpgradeSkill::fillSurvivorChoices(TrackUpgradeRun& controller) {
    if (engine::GameObject* button = buttonRefresh.get()) button->setActive(false);
    survivorRandomizer = survivorCandidates(controller.upgradeTracks());
    if (survivorRandomizer.Count() == 0) {
        for (const auto& item : listItem)
            if (item) item->gameObject()->setActive(false);
        closeSoon();
        return;
    }
    // The pause comes after the test for an empty pool, so a window with nothing to offer never
    // holds the run. A run that is already paused is left as it is and isHoldingRun_ stays false,
    // so releaseRun won't end a pause this window didn't start.
    if (!controller.isPausing()) {
        controller.pauseGame();
        isHoldingRun_ = true;
    }
    for (const auto& item : listItem) {
        if (!item) continue;
        const bool has = survivorRandomizer.Count() > 0;
        item->gameObject()->setActive(has);
        item->setTrack(has ? survivorRandomizer.TakeRandomObject() : -1);
    }
    slideIn();
}

// Can be called twice without harm: the pick's delayed close and onDestroy both come here, and the
// flag lets just the first of them resume the run.
void PopupUpgradeSkill::releaseRun() {
    if (!isHoldingRun_) return;
    isHoldingRun_ = false;
    if (TrackUpgradeRun* c = trackRun()) c->resumeGame();
}

void PopupUpgradeSkill::onDestroy() {
    // A window taken away without a pick still lets the run go on.
    releaseRun();
    Popup::onDestroy();
}

float PopupUpgradeSkill::screenRightEdge() const {
    // In the window's own units at its resting size: the window's parent holds still while the
    // window swells open, and the swell's overshoot is allowed for.
    constexpr float kOpenOvershoot = 1.02f;
    engine::Transform* window = transform();
    engine::Transform* host = window->parent();
    if (!host) return Device::adaptiveWidth / 2;
    // Takes the middle of the right edge in pixels, turns it into a world point through the
    // canvas's camera and then into the parent's units. With the edge at 540 there and the window
    // at 0, the result is 540 / 1.02, about 529, a little inside the real edge.
    const engine::Vector2 edge{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()) / 2};
    const engine::Vector3 world = engine::Canvas::screenToWorldPoint(engine::Canvas::eventCameraOf(gameObject()), edge);
    return (host->inverseTransformPoint(world).x - window->localPosition().x) / kOpenOvershoot;
}

void PopupUpgradeSkill::slideIn() {
    // The cards come in from the right, each from where its right edge meets the screen's (less a
    // margin): a card caught mid-slide is still whole on the screen.
    constexpr float kEdgeMargin = 12.f;
    const float screenRight = screenRightEdge();
    for (size_t i = 0; i < listItem.size(); ++i) {
        ILvUpgradeSkill* item = listItem[i].get();
        if (!item || !item->gameObject()->activeSelf()) continue;
        engine::Transform* t = item->transform();
        const auto* rect = engine::RectTransform::cast(t);
        const float halfWidth = rect ? rect->sizeDelta().x / 2 : 0.f;
        const float x = i < listOriginalX.size() ? listOriginalX[i] : 0.f;
        engine::Vector3 p = t->localPosition();
        // With the screen's edge at 529 and a card 820 wide, the start is 529 - 410 - 12 = 107. On
        // a narrow screen the sum can fall left of the resting place; max then starts the card at
        // rest instead of sliding it in from the wrong side.
        p.x = std::max(x, screenRight - halfWidth - kEdgeMargin);
        t->setLocalPosition(p);
        // The target is the recorded x and not the card's present one, so a refresh during a slide
        // can't shift the resting place. The three cards take 0.55, 0.35 and 0.15 s from top to
        // bottom.
        engine::Tween::localMoveX(t, x, slideSeconds(static_cast<int32_t>(i))).setUpdate(true).setLink(gameObject());
    }
}

// The mode is looked up again at the tap. If the run has gone since the draw, nothing is applied
// and the window closes without the exit animation.
void PopupUpgradeSkill::pick(ILvUpgradeSkill* chosen) {
    if (isPicked_ || !chosen) return;
    DayUpgradeRun* day = dayRun();
    if (!day) {
        if (chosen->trackIndex >= 0 && trackRun()) pickSurvivor(chosen);
        else Close();
        return;
    }
    // Set before anything else, so a second tap during the exit returns at the top and the hero
    // gets one upgrade per window.
    isPicked_ = true;
    playExit(chosen);
    // The upgrade is applied at the tap and not after the animation, so it holds even if the
    // window is destroyed before the delayed close.
    if (UpgradePickHero* hero = day->upgradePickHero()) hero->upgradeSkill(chosen->upgradeAsset);
    engine::Ref<PopupUpgradeSkill> self(this);
    engine::Tween::delayedCall(CLOSE_DELAY, [self] {
        if (PopupUpgradeSkill* p = self.get()) p->Close();
    }, true).setLink(gameObject());
}

// The step is taken while the run is still held, and the run is let go only after CLOSE_DELAY, so
// play goes on with the new step already in force.
void PopupUpgradeSkill::pickSurvivor(ILvUpgradeSkill* chosen) {
    isPicked_ = true;
    playExit(chosen);
    if (TrackUpgradeRun* c = trackRun()) {
        auto& tracks = c->upgradeTracks();
        if (chosen->trackIndex < int32_t(tracks.size())) c->takeNextStep(tracks[size_t(chosen->trackIndex)]);
    }
    engine::Ref<PopupUpgradeSkill> self(this);
    engine::Tween::delayedCall(CLOSE_DELAY, [self] {
        PopupUpgradeSkill* p = self.get();
        if (!p) return;
        p->releaseRun();
        p->Close();
    }, true).setLink(gameObject());
}

// Input is shut off for the whole window first. The chosen card grows for 0.5 s and then fades,
// while the others shrink and fade at once, so they are gone when its fade begins.
void PopupUpgradeSkill::playExit(ILvUpgradeSkill* chosen) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->setBlocksRaycasts(false);
    if (engine::GameObject* button = buttonRefresh.get()) button->setActive(false);
    for (const auto& ref : listItem) {
        ILvUpgradeSkill* item = ref.get();
        if (!item) continue;
        engine::Transform* t = item->transform();
        engine::CanvasGroup* group = item->canvasGroup.get();
        if (item == chosen) {
            engine::Tween::scale(t, 1.2f, EXIT_SECONDS).setUpdate(true).setLink(gameObject());
            if (group) engine::UiTween::fade(group, 0, EXIT_SECONDS).setDelay(EXIT_SECONDS).setUpdate(true).setLink(gameObject());
        } else {
            engine::Tween::scale(t, 0.5f, EXIT_SECONDS).setUpdate(true).setLink(gameObject());
            if (group) engine::UiTween::fade(group, 0, EXIT_SECONDS).setUpdate(true).setLink(gameObject());
        }
    }
}

// The conditions are tested before the ad and partly again in its callback, as the window may have
// been closed or a card picked in the meantime.
void PopupUpgradeSkill::onClickButtonRefresh() {
    if (isPicked_) return;
    DayUpgradeRun* controller = dayRun();
    if (!controller || controller->hasAlreadyRefreshedUpgrade()) return;
    engine::Ref<PopupUpgradeSkill> self(this);
    AdHelper::showRewardedVideoValidated(
        AD_ITEM_ID,
        [self] {
            PopupUpgradeSkill* p = self.get();
            if (!p || p->isPicked_) return;
            if (engine::GameObject* button = p->buttonRefresh.get()) button->setActive(false);
            // The refresh is marked as used only once the ad has paid, so an abandoned ad leaves
            // it available. It has to be marked before fillChoices runs, which would otherwise
            // show the button again.
            if (DayUpgradeRun* c = dayRun()) c->setRefreshedUpgrade();
            p->randomizer.clear();
            engine::Tween::delayedCall(REFRESH_DELAY, [self] {
                if (PopupUpgradeSkill* q = self.get()) q->fillChoices();
            }, true).setLink(p->gameObject());
        },
        nullptr);
}

void PopupUpgradeSkill::closeSoon() {
    engine::Ref<PopupUpgradeSkill> self(this);
    engine::Tween::delayedCall(0, [self] {
        if (PopupUpgradeSkill* p = self.get()) p->Close();
    }, true).setLink(gameObject());
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{960, 1500};

// The click carries only the action's name, which registerTemplate ties to
// ILvUpgradeSkill::onClick. The entry gets a CanvasGroup of its own because playExit fades the
// cards separately.
ILvUpgradeSkill* entry(engine::GameObject* root, int32_t index, float y) {
    const std::string name = std::string(PopupUpgradeSkill::ITEM_NAME) + std::to_string(index);
    ButtonText* button = UiBuild::textButton(name, root, "day-windows/Entry", "", {820, 250}, {0, y});
    engine::bindClick(button, {std::string(PopupUpgradeSkill::ACTION_PICK), ""});
    engine::GameObject* go = button->gameObject();
    auto* item = go->addComponent<ILvUpgradeSkill>();
    item->canvasGroup = go->addComponent<engine::CanvasGroup>();
    item->icon = PopupKit::picture("Icon", go, "day-windows/Icon", {170, 170}, {-300, 0});
    item->textName = PopupKit::text("TextName", go, "", {560, 80}, {90, 55}, 48, engine::Color::white(), true);
    item->textName->setBestFit(true, 28);  // a long skill name shrinks rather than run into its text
    item->textEffect = PopupKit::text("TextEffect", go, "", {560, 110}, {90, -45}, 36, UiBuild::textDimColor());
    return item;
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupUpgradeSkill>(parent, SIZE, &root);
    // Reuse would not work: hasRecordedX_ and isPicked_ are never set back, so a window opened
    // again would draw nothing and ignore taps.
    window->preventCaching = true;  // every level-up draws in a window of its own
    window->canvasGroup = root->getComponent<engine::CanvasGroup>();
    PopupKit::title(root, PopupKit::localizedOr("upgrade_skill_title", "Level up!"), SIZE.y / 2 - 90);
    PopupKit::staticText("Caption", root, PopupKit::localizedOr("upgrade_skill_caption", "Choose one"), {800, 60},
                         {0, SIZE.y / 2 - 180}, 40, UiBuild::textDimColor());
    // The rows are 280 apart and the entries 250 high, which leaves gaps of 30. The lowest entry
    // ends at -355, above the refresh button, whose top is at -495.
    const float ys[PopupUpgradeSkill::ITEM_COUNT] = {330, 50, -230};
    for (int32_t i = 0; i < PopupUpgradeSkill::ITEM_COUNT; ++i) window->listItem.emplace_back(entry(root, i, ys[i]));
    ButtonText* refresh = PopupKit::button(std::string(PopupUpgradeSkill::BUTTON_REFRESH), root, "UI/ButtonOrange",
                                           PopupKit::localizedOr("upgrade_skill_refresh", "Refresh (ad)"), {440, 130},
                                           {0, -560}, PopupUpgradeSkill::ACTION_REFRESH);
    window->buttonRefresh = refresh->gameObject();
    return root;
}

}  // namespace

void PopupUpgradeSkill::registerTemplate() {
    if (!firstCall<&PopupUpgradeSkill::registerTemplate>()) return;
    PopupKit::registerWindow<PopupUpgradeSkill>(build);
    PopupKit::registerClick<ILvUpgradeSkill, &ILvUpgradeSkill::onClick>(ACTION_PICK);
    PopupKit::registerClick<PopupUpgradeSkill, &PopupUpgradeSkill::onClickButtonRefresh>(ACTION_REFRESH);
}
