/*
 * Runs the reward wheel shown for a boss. start() draws the slots and the winning upgrades up
 * front, so the spins only reveal a result that is already fixed. The showWheel() routine fills
 * the slots, then for each win turns the pointer, waits for it to stop and sends a copy of the
 * slot to the reward row. nextRewardIndex counts the wins already shown and lets Skip continue
 * from any point. The hero gets the upgrades only on the closing tap. The second half builds the
 * window and registers its templates and clicks.
 */
#include "Game/Day/Windows/PopupBossWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using UpgradeList = std::vector<std::shared_ptr<SkillUpgradeAsset>>;

// A candidate is not taken yet and all it depends on is taken; the magic book plays no part.
void addCandidate(UpgradeList& out, const Hero& hero, const std::shared_ptr<SkillUpgradeAsset>& upgrade) {
    if (!upgrade) return;
    if (hero.isUpgradeAssetUpgraded(*upgrade)) return;
    if (!hero.isListUpgradeAssetUpgraded(upgrade->upgradeDependency)) return;
    out.push_back(upgrade);
}

// Falls back to a general icon when there is no upgrade or it names no sprite.
std::string spriteOf(const SkillUpgradeAsset* upgrade) {
    return upgrade && !upgrade->sprite.empty() ? upgrade->sprite : "day-windows/Icon";
}

int32_t wonCount(const PopupBossWheel& wheel) { return static_cast<int32_t>(wheel.listWonUpgrade.size()); }

void play(const SoundBuilder& sound) {
    if (SoundManager* manager = SoundManager::instance().get()) manager->playClip(sound);
}

}  // namespace

// ---- Slot ----

void ItemBossWheel::setData(std::shared_ptr<SkillUpgradeAsset> upgrade) {
    upgradeAsset = std::move(upgrade);
    if (engine::GameObject* bg = bgActive.get()) bg->setActive(false);
    showIcon();
    engine::Transform* t = transform();
    t->setLocalScale({0, 0, 1});
    engine::Tween::scale(t, 1.f, GROW_SECONDS).setUpdate(true).setLink(gameObject());
}

// Dresses the copy that flies to the reward row: full size at once and highlighted. It leaves
// current_ alone, so the highlight on the wheel itself doesn't move.
void ItemBossWheel::showAsCopy(std::shared_ptr<SkillUpgradeAsset> upgrade) {
    upgradeAsset = std::move(upgrade);
    if (engine::GameObject* bg = bgActive.get()) bg->setActive(true);
    showIcon();
    transform()->setLocalScale({1, 1, 1});
}

void ItemBossWheel::showIcon() {
    if (engine::Image* image = icon.get()) image->setSprite(spriteOf(upgradeAsset.get()));
}

// Keeps one slot lit at a time: current_ remembers it, and the one before goes dark first. The
// pointer reports the same slot on many updates in a row, so that case returns at once.
void ItemBossWheel::setFocus() {
    ItemBossWheel* before = current_.get();
    if (before == this) return;
    if (before)
        if (engine::GameObject* bg = before->bgActive.get()) bg->setActive(false);
    if (engine::GameObject* bg = bgActive.get()) bg->setActive(true);
    current_ = this;
}

// ---- Winning ----

void ItemBossWheelReward::setData(std::shared_ptr<SkillUpgradeAsset> upgrade, float delay) {
    if (ILvUpgradeSkill* item = itemUpgrade.get()) item->setData(std::move(upgrade));
    engine::Transform* t = transform();
    t->setLocalScale({0, 0, 1});
    engine::Tween::scale(t, 1.f, GROW_SECONDS).setDelay(delay).setEase(engine::Ease::OutBack).setUpdate(true).setLink(gameObject());
}

// ---- Window ----

UpgradeList PopupBossWheel::candidatesFor(const Hero& hero) {
    UpgradeList out;
    for (const auto& skill : hero.listUnlockedSkill()) {
        if (!skill || !skill->listUpgradeAsset) continue;
        for (const auto& upgrade : *skill->listUpgradeAsset) addCandidate(out, hero, upgrade);
    }
    for (const auto& upgrade : PersistenceAsset::instance().listSharedUpgradeAsset) addCandidate(out, hero, upgrade);
    return out;
}

// Turn needed to bring the pointer from currentAngle to the middle of a slot, with four full turns
// on top. Negative is clockwise. For slot 2 from angle 0 it is -90 - 22.5 - 1440 = -1552.5.
// currentAngle must lie within one turn, or the number of turns would change.
float PopupBossWheel::spinDegrees(int32_t slot, float currentAngle) {
    return float(slot) * -SEGMENT_DEGREES - SEGMENT_DEGREES / 2 - 1440.f - currentAngle;
}

// Brings an angle into 0 up to but not including 360. fmod keeps the sign, so -1552.5 first gives
// -112.5 and then 247.5. The last test catches a tiny negative angle that rounds to exactly 360
// when 360 is added.
float PopupBossWheel::normalizedAngle(float angle) {
    float a = std::fmod(angle, 360.f);
    if (a < 0) a += 360.f;
    return a >= 360.f ? 0.f : a;
}

// Inverse of spinDegrees(): angles grow counterclockwise while slots are numbered clockwise, hence
// the reversal at the end. At 247.5 the segment is 5, which is slot 2 of 8.
int32_t PopupBossWheel::slotUnderHandle(float angle) {
    // The transform keeps whatever angle it was turned to (a spin ends below -1440 degrees).
    const float a = normalizedAngle(angle);
    const int32_t segment = std::clamp(static_cast<int32_t>(a / SEGMENT_DEGREES), 0, WHEEL_SLOT_COUNT - 1);
    return WHEEL_SLOT_COUNT - 1 - segment;
}

// Centre of a slot, measured from the middle of the wheel with slot 0 just right of the top. For
// radius 265 slot 0 lies at about (101, 245).
engine::Vector2 PopupBossWheel::slotPosition(int32_t slot, float radius) {
    // The pointer turned by r points at (-sin r, cos r); the middle of the segment is at
    // r = -(slot + 1/2) x 45 degrees.
    const float r = -(float(slot) + 0.5f) * SEGMENT_DEGREES * 3.14159265f / 180.f;
    return {-std::sin(r) * radius, std::cos(r) * radius};
}

void PopupBossWheel::start() {
    // Built when the window first runs, once it is open (opening may switch it off and on).
    if (engine::GameObject* hint = textGuideClosing.get()) hint->setActive(false);
    buildWheel();
    if (listSlotUpgrade.empty()) {
        // Nothing the hero could win: the caller's on-closed action still has to run.
        if (engine::GameObject* skip = buttonSkip.get()) skip->setActive(false);
        closeSoon();
        return;
    }
    startRoutine(showWheel(engine::Ref<PopupBossWheel>(this)));
}

// Decides the whole outcome before anything is shown. When there is no hero, controller or
// candidate the lists stay empty, which start() takes as the sign to close.
void PopupBossWheel::buildWheel() {
    listSlotUpgrade.clear();
    listWonUpgrade.clear();
    nextRewardIndex = 0;
    const Hero* hero = Hero::instance();
    if (!hero || !GameController::instance()) return;
    UpgradeList candidates = candidatesFor(*hero);
    if (candidates.empty()) return;
    // Too few upgrades to fill the wheel: random repeats pad it. Such a wheel gives a single win,
    // since with several the same upgrade could come up twice.
    isFewCandidates = candidates.size() <= WHEEL_SLOT_COUNT - 1;
    if (isFewCandidates)
        while (candidates.size() < WHEEL_SLOT_COUNT) candidates.push_back(CollectionX::sampleOne(candidates));
    listSlotUpgrade = CollectionX::sample(candidates, WHEEL_SLOT_COUNT);
    // The cast drops the fraction, so a roll of 0.3 gives 2 wins, 0.5 gives 3 and 0.7 gives 4.
    const int32_t wins = isFewCandidates ? 1 : 2 + static_cast<int32_t>(GameRandom::value() * 2.9f);
    listWonUpgrade = CollectionX::sample(listSlotUpgrade, wins);
}

// Takes a Ref instead of using this, because the window can be destroyed during any of the waits.
// For that reason the pointer is fetched and tested again after each one.
engine::Routine PopupBossWheel::showWheel(engine::Ref<PopupBossWheel> self) {
    co_await engine::secondsRealtime(FILL_DELAY);
    for (int32_t i = 0; i < WHEEL_SLOT_COUNT; ++i) {
        PopupBossWheel* p = self.get();
        if (!p) co_return;
        if (static_cast<size_t>(i) < p->listItem.size() && static_cast<size_t>(i) < p->listSlotUpgrade.size())
            if (ItemBossWheel* slot = p->listItem[static_cast<size_t>(i)].get()) slot->setData(p->listSlotUpgrade[static_cast<size_t>(i)]);
        co_await engine::secondsRealtime(FILL_STEP);
    }
    while (true) {
        PopupBossWheel* p = self.get();
        if (!p || p->nextRewardIndex >= wonCount(*p)) break;
        const auto& won = p->listWonUpgrade[static_cast<size_t>(p->nextRewardIndex)];
        // With repeats on the wheel this finds the first slot that holds the upgrade; showReward()
        // searches the same way, so the copy leaves from the slot the pointer stopped at.
        const auto at = std::find(p->listSlotUpgrade.begin(), p->listSlotUpgrade.end(), won);
        p->spin(static_cast<int32_t>(at - p->listSlotUpgrade.begin()));
        // Ends when the spin's completion clears isSpinning_. If there is no handle, spin()
        // returns before setting the flag and the wait is over at once.
        engine::WaitUntil spun([self] { return !self || !self.get()->isSpinning_; });
        co_await spun;
        p = self.get();
        if (!p) co_return;
        // Before the last reward is shown, as there is nothing left to skip after it.
        if (p->nextRewardIndex == wonCount(*p) - 1)
            if (engine::GameObject* skip = p->buttonSkip.get()) skip->setActive(false);
        p->showReward();
        co_await engine::secondsRealtime(AFTER_REWARD);
    }
    // Showing the hint also unlocks the closing tap, see onTapBackground().
    if (PopupBossWheel* p = self.get())
        if (engine::GameObject* hint = p->textGuideClosing.get()) hint->setActive(true);
}

// Starts the turn and returns; showWheel() waits for isSpinning_ to drop.
void PopupBossWheel::spin(int32_t slot) {
    engine::Transform* t = handle.get();
    if (!t) return;
    play(spinningSound);
    isSpinning_ = true;
    ++spinCount_;
    // The turn is measured from the angle within one turn, so that every spin (not only the
    // first) makes its four turns clockwise.
    const float start = t->localRotationZ();
    engine::Ref<PopupBossWheel> self(this);
    engine::Ref<engine::Transform> pointer(t);
    // The target is the raw start angle plus the turn. From -1552.5 (247.5 within one turn) to
    // slot 0 the turn is -1710, ending at -3262.5, which is 337.5 and so the middle of slot 0. The
    // id is this window, so that Skip can kill the spin.
    engine::Tween::to<float>([pointer] { return pointer ? pointer->localRotationZ() : 0.f; },
                             [pointer](float z) {
                                 if (pointer) pointer->setLocalRotationZ(z);
                             },
                             start + spinDegrees(slot, normalizedAngle(start)), SPIN_SECONDS)
        .setEase(engine::Ease::InOutQuad)
        .setUpdate(true)
        .setId(this)
        .setLink(gameObject())
        .onUpdate([self] {
            if (self) self->highlightUnderHandle();
        })
        .onComplete([self] {
            PopupBossWheel* p = self.get();
            if (!p) return;
            // Once more on the final angle, so the lit slot is the one the pointer rests on.
            // Clearing isSpinning_ comes last and lets the routine go on.
            p->highlightUnderHandle();
            play(p->snapSound);
            p->isSpinning_ = false;
        });
}

void PopupBossWheel::highlightUnderHandle() {
    const engine::Transform* t = handle.get();
    if (!t) return;
    const auto slot = static_cast<size_t>(slotUnderHandle(t->localRotationZ()));
    if (slot < listItem.size())
        if (ItemBossWheel* item = listItem[slot].get()) item->setFocus();
}

// Shows the next win. The index moves on before anything is built, so a Skip during the flight
// doesn't add this reward a second time. If no copy can be made, the entry still appears, just
// without a flight.
void PopupBossWheel::showReward() {
    if (nextRewardIndex >= wonCount(*this)) return;
    const auto upgrade = listWonUpgrade[static_cast<size_t>(nextRewardIndex)];
    ++nextRewardIndex;
    const auto at = std::find(listSlotUpgrade.begin(), listSlotUpgrade.end(), upgrade);
    const auto index = static_cast<size_t>(at - listSlotUpgrade.begin());
    const ItemBossWheel* slot = index < listItem.size() ? listItem[index].get() : nullptr;

    ItemBossWheel::registerTemplate();
    engine::GameObject* copy = slot ? engine::Resources::instantiate(std::string(ItemBossWheel::TEMPLATE), gameObject()) : nullptr;
    if (copy) {
        copy->transform()->setPosition(slot->transform()->position());
        if (auto* item = copy->getComponent<ItemBossWheel>()) item->showAsCopy(upgrade);
        // Kept so that Skip can remove copies still in the air.
        listFlyingCopy_.emplace_back(copy);
    }
    addRewardEntry(upgrade, FLIGHT_SECONDS);
    if (!copy || listReward_.empty()) return;
    engine::Ref<engine::GameObject> flying(copy);
    engine::Ref<ItemBossWheelReward> entry(listReward_.back().get());
    // The list places the new entry at its next layout pass: fly there on the next frame.
    engine::Tween::delayedCall(0, [flying, entry] {
        // Both objects may be gone by the next frame. A copy without an entry to fly to is
        // destroyed, or it would stay on the wheel.
        engine::GameObject* go = flying.get();
        if (!go) return;
        if (!entry) {
            engine::destroy(go);
            return;
        }
        engine::Tween::move(go->transform(), entry->transform()->position(), FLIGHT_SECONDS)
            .setUpdate(true)
            .setLink(go)
            .onComplete([flying] {
                if (flying) engine::destroy(flying.get());
            });
    }, true).setId(this).setLink(gameObject());
}

// Adds one entry to the reward row and keeps it in listReward_, where showReward() finds its
// flight target at the back. Without a row or a usable prefab nothing is added.
void PopupBossWheel::addRewardEntry(const std::shared_ptr<SkillUpgradeAsset>& upgrade, float delay) {
    engine::Transform* layout = layoutReward.get();
    if (!layout) return;
    ItemBossWheelReward::registerTemplate();
    engine::GameObject* go = engine::Resources::instantiate(prefabItemReward, layout->gameObject());
    auto* entry = go ? go->getComponent<ItemBossWheelReward>() : nullptr;
    if (!entry) return;
    entry->setData(upgrade, delay);
    listReward_.emplace_back(entry);
    if (auto* rect = layout->gameObject()->getComponent<engine::RectTransform>())
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
}

// Jumps to the end state. The routine and the tweens with this window's id are stopped first, or
// they could go on revealing rewards beside the ones added here.
void PopupBossWheel::onClickButtonSkip() {
    if (isApplied_ || listWonUpgrade.empty()) return;
    stopAllRoutines();
    engine::Tween::kill(this);
    // Set by hand, because the spin that would have cleared it was just killed.
    isSpinning_ = false;
    for (const auto& copy : listFlyingCopy_)
        if (copy) engine::destroy(copy.get());
    listFlyingCopy_.clear();
    if (engine::GameObject* hint = textGuideClosing.get()) hint->setActive(true);
    if (engine::GameObject* skip = buttonSkip.get()) skip->setActive(false);
    // Adds just the wins not shown yet: with 4 wins and 1 already in the row, 3 entries follow.
    while (nextRewardIndex < wonCount(*this))
        addRewardEntry(listWonUpgrade[static_cast<size_t>(nextRewardIndex++)], 0);
}

// The hint doubles as the gate: until it is visible a tap does nothing, so the window can't be
// closed in the middle of a spin. isApplied_ keeps a second tap from granting the upgrades again.
void PopupBossWheel::onTapBackground() {
    const engine::GameObject* hint = textGuideClosing.get();
    if (isApplied_ || !hint || !hint->activeSelf()) return;
    applyRewards();
    Close();
}

// Grants the full list of wins, independent of the entries in the row. The flag is set before the
// hero is looked up, so the window counts as settled even without one.
void PopupBossWheel::applyRewards() {
    isApplied_ = true;
    Hero* hero = Hero::instance();
    if (!hero) return;
    for (const auto& upgrade : listWonUpgrade) hero->upgradeSkill(upgrade);
}

// Puts the close off through a delayed call, since start() is still running when it asks for it.
void PopupBossWheel::closeSoon() {
    engine::Ref<PopupBossWheel> self(this);
    engine::Tween::delayedCall(0, [self] {
        if (PopupBossWheel* p = self.get()) p->Close();
    }, true).setLink(gameObject());
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 SIZE{960, 1600};
constexpr engine::Vector2 WHEEL_CENTRE{0, 250};
// The disc has a radius of 350. A slot centred at 265 with half its size of 75 spans 190 to 340
// along the radius, so it starts where the needle ends and stays on the disc.
constexpr float SLOT_RADIUS = 265;
constexpr engine::Vector2 SLOT_SIZE{150, 150};

// Serves both the slots built into the window and the template from which the flying copies are
// made.
engine::GameObject* buildSlot(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemBossWheel", parent, SLOT_SIZE);
    auto* slot = root->addComponent<ItemBossWheel>();
    // Larger than the 150 frame added after it, so 23 units of glow show on each side.
    engine::Image* glow = PopupKit::picture("BgActive", root, "day-windows/WheelSlotActive", {196, 196}, {0, 0});
    slot->bgActive = glow->gameObject();
    slot->bgActive->setActive(false);
    PopupKit::picture("Frame", root, "day-windows/WheelSlot", SLOT_SIZE, {0, 0});
    slot->icon = PopupKit::picture("Icon", root, "day-windows/Icon", {110, 110}, {0, 0});
    return root;
}

engine::GameObject* buildReward(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemBossWheelReward", parent, {200, 250});
    auto* reward = root->addComponent<ItemBossWheelReward>();
    PopupKit::picture("Frame", root, "day-windows/WheelReward", {200, 250}, {0, 0});
    auto* item = root->addComponent<ILvUpgradeSkill>();
    item->icon = PopupKit::picture("Icon", root, "day-windows/Icon", {110, 110}, {0, 45});
    item->textName = PopupKit::text("TextName", root, "", {190, 90}, {0, -75}, 28, engine::Color::white(), true);
    reward->itemUpgrade = item;
    return root;
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupBossWheel>(parent, SIZE, &root);
    window->preventCaching = true;  // every boss spins a wheel of its own

    // Under everything: a tap anywhere is the closing tap.
    ButtonText* background = PopupKit::button(std::string(PopupBossWheel::BUTTON_BACKGROUND), root, "day-windows/Clear", "",
                                              {2400, 3200}, {0, 0}, PopupBossWheel::ACTION_TAP);
    background->setText("");

    PopupKit::title(root, PopupKit::localizedOr("boss_wheel_title", "Boss reward!"), SIZE.y / 2 - 90);
    engine::GameObject* wheel = UiBuild::element("Wheel", root, {700, 700}, WHEEL_CENTRE);
    PopupKit::picture("Disc", wheel, "day-windows/WheelDisc", {700, 700}, {0, 0});
    for (int32_t i = 0; i < PopupBossWheel::WHEEL_SLOT_COUNT; ++i) {
        // Spokes between the segments.
        engine::GameObject* spoke = UiBuild::element("Spoke" + std::to_string(i), wheel, {0, 0});
        // Spokes stand at whole multiples of the segment angle, slots half a segment further, so a
        // spoke marks the border between two slots.
        spoke->transform()->setLocalRotationZ(-float(i) * PopupBossWheel::SEGMENT_DEGREES);
        PopupKit::picture("Line", spoke, "day-windows/WheelSpoke", {6, 330}, {0, 180});
    }
    for (int32_t i = 0; i < PopupBossWheel::WHEEL_SLOT_COUNT; ++i) {
        engine::GameObject* go = buildSlot(wheel);
        go->setName("ItemBossWheel" + std::to_string(i));
        const engine::Vector2 p = PopupBossWheel::slotPosition(i, SLOT_RADIUS);
        go->getComponent<engine::RectTransform>()->setAnchoredPosition(p);
        go->transform()->setLocalScale({0, 0, 1});  // each grows in as the wheel fills
        window->listItem.emplace_back(go->getComponent<ItemBossWheel>());
    }
    // An element without size at the wheel's centre. The needle is shifted up by half its length,
    // so turning the parent swings it around the hub.
    engine::GameObject* handle = UiBuild::element("Handle", wheel, {0, 0});
    PopupKit::picture("Needle", handle, "day-windows/WheelNeedle", {60, 190}, {0, 95});
    PopupKit::picture("Hub", handle, "day-windows/WheelHub", {90, 90}, {0, 0});
    window->handle = handle->transform();

    // Four entries of 200 with three gaps of 20 need 860, which fits the 900 wide row. The group
    // leaves the children's sizes alone, so they keep those of the template.
    engine::GameObject* layout = UiBuild::element("LayoutReward", root, {900, 260}, {0, -330});
    auto* row = layout->addComponent<engine::HorizontalLayoutGroup>();
    row->setChildAlignment(engine::TextAnchor::MiddleCenter);
    row->setSpacing(20);
    row->setChildControlWidth(false);
    row->setChildControlHeight(false);
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    window->layoutReward = layout->transform();

    engine::Text* hint = PopupKit::staticText("TextGuideClosing", root,
                                              PopupKit::localizedOr("boss_wheel_tap_close", "Tap to take your upgrades"),
                                              {860, 70}, {0, -540}, 42, UiBuild::titleColor(), true);
    // Built visible; start() hides it until the rewards are shown.
    window->textGuideClosing = hint->gameObject();
    ButtonText* skip = PopupKit::button(std::string(PopupBossWheel::BUTTON_SKIP), root, "UI/ButtonOrange",
                                        PopupKit::localizedOr("boss_wheel_skip", "Skip"), {320, 120}, {0, -680},
                                        PopupBossWheel::ACTION_SKIP);
    window->buttonSkip = skip->gameObject();
    window->spinningSound = SoundBuilder(engine::AudioClip::find("wheelSpin"));
    window->snapSound = SoundBuilder(engine::AudioClip::find("wheelTick"));
    return root;
}

}  // namespace

void ItemBossWheel::registerTemplate() {
    if (!engine::Resources::hasTemplate(std::string(TEMPLATE))) engine::Resources::registerTemplate(std::string(TEMPLATE), buildSlot);
}

void ItemBossWheelReward::registerTemplate() {
    if (!engine::Resources::hasTemplate(std::string(TEMPLATE))) engine::Resources::registerTemplate(std::string(TEMPLATE), buildReward);
}

void PopupBossWheel::registerTemplate() {
    ItemBossWheel::registerTemplate();
    ItemBossWheelReward::registerTemplate();
    // The window and its click actions are registered on the first call only. The two item
    // templates above do their own check and can be asked for again.
    if (!firstCall<&PopupBossWheel::registerTemplate>()) return;
    PopupKit::registerWindow<PopupBossWheel>(build);
    PopupKit::registerClick<PopupBossWheel, &PopupBossWheel::onClickButtonSkip>(ACTION_SKIP);
    PopupKit::registerClick<PopupBossWheel, &PopupBossWheel::onTapBackground>(ACTION_TAP);
}
