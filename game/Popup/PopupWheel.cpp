/*
 * Runs the lucky wheel: it fills the slots with prizes, spins after a rewarded ad and pays out.
 * The result is fixed before the wheel moves: spinRoulette works out the prize, saves it and
 * counts the spin, then starts a tween and a delayed call of the same length that ends in endSpin,
 * which only shows the prize. Slot i and entry i of WheelHelper::listPrize belong together
 * throughout, so filling, landing and paying rely on the same order. isSpinning blocks a second
 * spin until endSpin has run.
 */
#include "Popup/PopupWheel.h"

#include <cmath>
#include <string>

#include "Helper/AdHelper.h"
#include "Helper/AnalyticHelper.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Helper/GameSetting.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Helper/WheelHelper.h"
#include "Kestrum/UI/UiResourceDiamond.h"
#include "Kestrum/UI/UiResourceGold.h"
#include "Kestrum/UI/UiResourceStamina.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/TExtension.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"
#include "engine/core/Random.h"

namespace {

constexpr std::string_view ANALYTICS_ITEM_TYPE = "lucky_wheel";
constexpr std::string_view ANALYTICS_ITEM_ID = "spin";

// The two groups are paid differently: these types are saved with the amount shown on the wheel,
// while those of isDrawnPrize are first turned into actual items. A type in neither group is
// neither saved nor shown.
bool isCurrencyPrize(CurrencyType type) {
    return type == CurrencyType::Diamond || type == CurrencyType::Gold || type == CurrencyType::Crystal ||
           type == CurrencyType::Stamina;
}

bool isDrawnPrize(CurrencyType type) {
    return type == CurrencyType::Blueprint || type == CurrencyType::MagicRune || type == CurrencyType::Gem;
}

int32_t spinsLeft() { return TimedRewardHelper::getRewardSnapshot(TimedRewardId::RouletteAd).availableCount; }

}  // namespace

// ---- Window ----

void PopupWheel::awake() {
    // Both numbers are taken once from the slots, so listItem has to be filled before this runs.
    // Eight slots give 45 degrees each; with none, 360 keeps later divisions away from zero.
    Popup::awake();
    itemCount = static_cast<int32_t>(listItem.size());
    anglePerItem = itemCount > 0 ? 360.f / static_cast<float>(itemCount) : 360.f;
}

void PopupWheel::onEnable() {
    Popup::onEnable();
    refreshItems();
    // One tick source per slot, made once: reopening a kept wheel adds none.
    if (soundArrowImpactPool.empty()) {
        for (int32_t i = 0; i < itemCount; ++i) {
            engine::GameObject* go = engine::GameObject::create("TickSound" + std::to_string(i));
            go->transform()->setParent(transform(), false);
            auto* source = go->addComponent<engine::AudioSource>();
            source->setPlayOnAwake(false);
            source->setVolume(GameSetting::soundFx());
            soundArrowImpactPool.emplace_back(source);
        }
    }
}

void PopupWheel::refreshItems() {
    addNewItems();
    updateStatus();
}

// Each opening clears the slots and fills them again, so a kept window follows the present prize
// list. Prizes beyond the last slot are not shown, and a slot without a prize stays empty.
void PopupWheel::addNewItems() {
    for (const auto& slot : listItem) {
        if (engine::Transform* t = slot.get()) {
            // The children are copied out first, so that destroying them can't disturb the loop.
            const std::vector<engine::Transform*> old = t->children();
            for (engine::Transform* c : old) engine::destroy(c->gameObject());
        }
    }
    listRouletteItem.clear();
    const std::vector<Currency>& prizes = WheelHelper::listPrize();
    for (size_t i = 0; i < prizes.size() && i < listItem.size(); ++i) {
        engine::Transform* slot = listItem[i].get();
        if (!slot) continue;
        engine::GameObject* go = engine::Resources::instantiate(ResourceLoader::pathItemRoulette(prizes[i].type), slot->gameObject());
        auto* item = go ? go->getComponent<RouletteItem>() : nullptr;
        if (!item) continue;
        item->setReward(prizes[i]);
        item->fadeIn(FADE_IN_DELAY);
        // Skipped slots add nothing here, so a position in listRouletteItem need not be the slot's
        // number.
        listRouletteItem.emplace_back(item);
    }
}

// The text counts the spins used, not those left: with all of them left it starts at 0.
void PopupWheel::updateStatus() {
    const int32_t r = spinsLeft();
    PopupKit::setText(textRemainingSpins,
                      PopupKit::localizedOr("spin", "Spins") + " " +
                          PopupKit::localizedOr("count_format", "{[VALUE]}/{[VALUE2]}",
                                                {std::to_string(SPINS_A_DAY - r), std::to_string(SPINS_A_DAY)}));
    PopupKit::setInteractable(buttonSpinAd, r > 0);
}

// Cuts the angle down to whole cells and wraps it round the wheel. With eight slots, 100 degrees
// is 2.2 cells and gives 2; 405 is 9 cells and gives 1; -50 gives -1, which becomes 7. It serves
// the tick sound; the prize is worked out in spinRoulette.
int32_t PopupWheel::calculateRewardItemIndex(float rotation) const {
    if (itemCount <= 0) return 0;
    const auto whole = static_cast<int64_t>(rotation / anglePerItem);
    const auto index = static_cast<int32_t>(whole % itemCount);
    return index < 0 ? index + itemCount : index;
}

float PopupWheel::wheelAngle() const {
    const engine::Transform* wheel = rouletteContent.get();
    return wheel ? wheel->localRotationZ() : 0.f;
}

void PopupWheel::onUpdateRouletteRotation(float z) {
    if (engine::Transform* wheel = rouletteContent.get()) wheel->setLocalEulerAngles({0, 0, z});
    // The slots ride round with the wheel but stay upright, so that each amount stays under its icon.
    for (const engine::Ref<engine::Transform>& slot : listItem)
        if (slot) slot->setLocalEulerAngles({0, 0, -z});
    const int32_t c = calculateRewardItemIndex(z);
    // A tick sounds when the wheel enters a higher slot. Going from slot 7 to slot 0 needs the
    // second test, since 0 is not greater than 7.
    if (c > indexSoundPool || (c == 0 && indexSoundPool == itemCount - 1)) {
        if (static_cast<size_t>(c) < soundArrowImpactPool.size())
            if (engine::AudioSource* source = soundArrowImpactPool[static_cast<size_t>(c)].get())
                source->playOneShot(clipRouletteSnap);
        indexSoundPool = c;
    }
}

// The ad is offered only while a spin is left and the wheel stands still. If the window is gone
// when the ad ends, the callback does nothing and no spin is counted.
void PopupWheel::onClickButtonWatchAdForSpin() {
    if (isSpinning || spinsLeft() <= 0) return;
    engine::Ref<PopupWheel> self(this);
    AdHelper::showRewardedVideoValidated(
        AD_PLACEMENT,
        [self] {
            if (PopupWheel* window = self.get()) window->spinRoulette();
        },
        nullptr);
}

// Leaves out the ad, but the spin is still counted, because spinRoulette does the counting.
void PopupWheel::onClickButtonSpinFree() { spinRoulette(); }

void PopupWheel::spinRoulette() {
    if (isSpinning || itemCount <= 0) return;
    isSpinning = true;
    // Brings the start angle into 0 to 360, since fmod keeps the sign: -90 becomes 270. This keeps
    // the angles from growing spin after spin and the start cell from being negative.
    float from = std::fmod(wheelAngle(), 360.f);
    if (from < 0) from += 360.f;
    const int32_t k = engine::Random::range(0, 8);
    const float turn = FULL_TURNS_DEGREES + DEGREES_PER_STEP * static_cast<float>(k);
    const float to = from + turn;
    // The time grows with the distance, so long and short spins have the same average speed.
    const float duration = turn / DEGREES_PER_SECOND;
    // Whole cells from the start cell: the end angle lies on a cell boundary, where a float reading
    // could fall either way.
    const auto startCell = static_cast<int64_t>(std::lround(from / anglePerItem));
    const auto cells = static_cast<int64_t>(std::lround(turn / anglePerItem));
    // With eight slots, a start at 90 degrees is cell 2. A turn of 855 degrees is 19 cells, and (2
    // + 19) % 8 = 5, so prize 5 stops under the pointer.
    const auto prizeIndex = static_cast<int32_t>((startCell + cells) % itemCount);
    lastSteps_ = k;
    lastPrize_ = prizeIndex;
    lastDuration_ = duration;

    // Puts the wheel at the reduced angle before the tween reads it, so that the tween covers
    // exactly the turn from which the prize was worked out.
    onUpdateRouletteRotation(from);
    engine::Ref<PopupWheel> self(this);
    spin_ = engine::Tween::to<float>([self] { return self ? self->wheelAngle() : 0.f; },
                                     [self](float z) {
                                         if (self) self->onUpdateRouletteRotation(z);
                                     },
                                     to, duration)
                .setEase(engine::Ease::InOutQuad)
                .setLink(gameObject());

    const std::vector<Currency>& prizes = WheelHelper::listPrize();
    const Currency prize = static_cast<size_t>(prizeIndex) < prizes.size() ? prizes[static_cast<size_t>(prizeIndex)] : Currency{};
    // Saved and counted before the wheel has turned, so closing the window in the middle of a spin
    // loses neither the prize nor the count.
    saveWinningReward(prize);
    TimedRewardHelper::countToNextReward(TimedRewardId::RouletteAd, 1);
    TExtension::invokeDelayed(this, duration, [self, prize] {
        if (PopupWheel* window = self.get()) window->endSpin(prize);
    });
}

// The tween and the delayed call run separately, so the tween is ended here before the prize
// window opens. isSpinning is cleared only after the prize has been presented.
void PopupWheel::endSpin(Currency prize) {
    spin_.kill(true);
    presentWinningReward(prize);
    isSpinning = false;
    updateStatus();
    if (spinsLeft() <= 0) AnalyticHelper::logEventWheelSpinMax();
}

// Clearing resolvedPrize_ first keeps an earlier spin's items out of this one. The items are drawn
// once and kept, so that presentWinningReward shows the very ones that were saved.
void PopupWheel::saveWinningReward(const Currency& prize) {
    resolvedPrize_.clear();
    if (isCurrencyPrize(prize.type)) {
        ProductPackageHelper::saveReward(PackageItem(ProductPackageHelper::currencyToPackageRewardType(prize.type), prize.value));
    } else if (isDrawnPrize(prize.type)) {
        resolvedPrize_ = ProductPackageHelper::validateListPackageItem(
            {PackageItem(ProductPackageHelper::currencyToPackageRewardType(prize.type), prize.value)}, 1.f,
            &StageHelper::randomGemGradeWeights());
        ProductPackageHelper::saveReward(resolvedPrize_);
    }
}

// Saves nothing: the reward was stored when the spin began. Only the currency prizes are logged as
// resource flow.
void PopupWheel::presentWinningReward(const Currency& prize) {
    if (isCurrencyPrize(prize.type)) {
        PopupListPackageReward::show(ProductPackageHelper::currencyToPackageRewardType(prize.type), prize.value, "", false);
        AnalyticHelper::logEventResourceFlowTypeSource(enumName(prize.type), prize.value, ANALYTICS_ITEM_TYPE, ANALYTICS_ITEM_ID);
    } else if (isDrawnPrize(prize.type)) {
        PopupListPackageReward::show(resolvedPrize_, "", false);
    }
}

// Prizes go into the save without touching the counters on screen, so these are brought up to date
// once the wheel has closed.
void PopupWheel::onPopupAction(PopupState action) {
    if (action != PopupState::Closed) return;
    InstanceStack<UiResourceDiamond>::refreshAll();
    InstanceStack<UiResourceGold>::refreshAll();
    InstanceStack<UiResourceStamina>::refreshAll();
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 kPanel{1000, 1500};
constexpr float kWheelY = 110;
constexpr float kWheelSize = 800;
// Slot centres lie about 210 apart on this radius, 30 more than a cell is wide. The top cell
// reaches 275 + 90 = 365, inside the disc's radius of 400.
constexpr float kSlotRadius = 275;
constexpr engine::Vector2 kCell{180, 180};

engine::GameObject* buildCell(engine::GameObject* parent, CurrencyType type) {
    engine::GameObject* root = UiBuild::element("RouletteItem" + enumName(type), parent, kCell);
    root->addComponent<engine::CanvasGroup>();
    UiBuild::image(root, "Popup/Wheel/Cell")->setRaycastTarget(false);
    // The slot stays upright as the wheel turns: the amount under the icon, both inside the circle.
    RewardIcon::picture("Icon", root, ProductPackageHelper::currencyToPackageRewardType(type), {84, 84}, {0, 28});
    PopupKit::text("TextAmount", root, "", {120, 44}, {0, -42}, 34, UiBuild::textColor(), true);
    // Comes last, when the icon, the amount and the CanvasGroup are in place. The amount stays
    // blank until addNewItems calls setReward.
    root->addComponent<RouletteItem>()->reset();
    return root;
}

engine::GameObject* buildWindow(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupWheel>(parent, kPanel, PopupKit::localizedOr("wheel_title", "Lucky wheel"), &root);

    engine::GameObject* rim = UiBuild::element("Rim", root, {kWheelSize + 40, kWheelSize + 40}, {0, kWheelY});
    UiBuild::image(rim, "Popup/Wheel/Rim", engine::Color::white(), false)->setRaycastTarget(false);
    engine::GameObject* wheel = UiBuild::element("RouletteContent", root, {kWheelSize, kWheelSize}, {0, kWheelY});
    UiBuild::image(wheel, "Popup/Wheel/Disc", engine::Color::white(), false)->setRaycastTarget(false);
    window->rouletteContent = wheel->transform();
    // Slot i sits 45 i degrees clockwise from the pointer, so that turning the wheel by 45 i
    // degrees brings it under the pointer.
    for (int i = 0; i < 8; ++i) {
        const float degrees = 45.f * static_cast<float>(i);
        const float radians = degrees * 3.14159265f / 180.f;
        engine::GameObject* slot = UiBuild::element("Slot" + std::to_string(i), wheel, kCell,
                                                    {kSlotRadius * std::sin(radians), kSlotRadius * std::cos(radians)});
        window->listItem.emplace_back(slot->transform());
    }
    PopupKit::picture("Hub", wheel, "Popup/Wheel/Hub", {150, 150}, {0, 0});
    // A child of the window and not of the wheel, so it stays still while the wheel turns. It is
    // centred at 110 + 400 - 10 = 500 and so overlaps the disc's upper edge at 510.
    PopupKit::picture("Pointer", root, "Popup/Wheel/Pointer", {90, 110}, {0, kWheelY + kWheelSize / 2 - 10});

    window->textRemainingSpins = PopupKit::text("TextRemainingSpins", root, "", {700, 70}, {0, -390}, 44, UiBuild::textDimColor());
    ButtonText* spin = PopupKit::button("ButtonSpinAd", root, "UI/ButtonOrange", "Spin", {420, 140}, {0, -540},
                                        PopupWheel::ACTION_SPIN_AD, "");
    PopupKit::picture("IconAd", spin->gameObject(), "UI/Ad", {64, 64}, {-150, 0});
    window->buttonSpinAd = spin;
    window->clipRouletteSnap = engine::AudioClip::find("wheelTick");
    return root;
}

}  // namespace

void PopupWheel::registerTemplate() {
    if (!firstCall<&PopupWheel::registerTemplate>()) return;
    // The prize window is registered along with the wheel, because each paid spin ends by opening
    // it.
    PopupListPackageReward::registerTemplates();
    PopupKit::registerWindow<PopupWheel>(buildWindow);
    for (const Currency& prize : WheelHelper::listPrize()) {
        const std::string path = ResourceLoader::pathItemRoulette(prize.type);
        // Prizes of the same type share one cell template, as the amount is set on each copy. The
        // path has to be the one addNewItems asks for.
        if (engine::Resources::hasTemplate(path)) continue;
        const CurrencyType type = prize.type;
        // The type is captured by value, because the template is built long after this loop has
        // ended.
        engine::Resources::registerTemplate(path, [type](engine::GameObject* parent) { return buildCell(parent, type); });
    }
    PopupKit::registerClick<PopupWheel, &PopupWheel::onClickButtonWatchAdForSpin>(ACTION_SPIN_AD);
}
