/*
 * Shows one calendar day in one of three looks: ready to claim, still to come or claimed. setData
 * writes just the texts; the look comes from a separate call to one of the three state methods.
 * Text colours belong to PopupDailyReward, so without that window the texts keep the colours they
 * have.
 */
#include "Popup/ILvDailyReward.h"

#include <string>

#include "Kestrum/UI/UiWidgets.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupKit.h"

using UiWidgets::setShown;

namespace {

// Half of full white on each channel, at full opacity, which dims the pictures of days to come.
constexpr engine::Color kUnclaimedTint{0.5f, 0.5f, 0.5f, 1.f};

}  // namespace

void ILvDailyReward::setData(int32_t day, int32_t amount) {
    PopupKit::setText(textDay, PopupKit::localizedOr("daily_day_format", "Day {[VALUE]}", {std::to_string(day)}));
    PopupKit::setText(textAmount, UiHelper::shortenAmount10K(amount, "x"));
}

void ILvDailyReward::setColors(engine::Color day, engine::Color amount) {
    if (engine::Text* t = textDay.get()) t->setColor(day);
    if (engine::Text* t = textAmount.get()) t->setColor(amount);
}

void ILvDailyReward::setReadyClaim() {
    setShown(markerReadyClaim, true);
    if (PopupDailyReward* p = PopupDailyReward::instance()) setColors(p->colorTodayPrimary, p->colorTodaySecondary);
    for (const auto& ref : listGrayscale)
        if (engine::Image* image = ref.get()) {
            // Undoes both other looks: the greyscale material of setClaimed and the dim tint of
            // setUnclaimed.
            image->setMaterial(nullptr);
            image->setColor(engine::Color::white());
        }
}

void ILvDailyReward::setUnclaimed() {
    setShown(markerReadyClaim, false);
    if (PopupDailyReward* p = PopupDailyReward::instance()) setColors(p->colorNextDayPrimary, p->colorNextDaySecondary);
    for (const auto& ref : listGrayscale)
        if (engine::Image* image = ref.get()) {
            // Days to come are dimmed by tint alone, so they keep their hues.
            image->setMaterial(nullptr);
            image->setColor(kUnclaimedTint);
        }
}

void ILvDailyReward::setClaimed() {
    setShown(markerReadyClaim, false);
    PopupDailyReward* p = PopupDailyReward::instance();
    if (p) setColors(p->colorClaimedPrimary, p->colorClaimedSecondary);
    // Without the window the engine's own greyscale material is used, so a claimed day still turns
    // grey.
    const auto material = p ? p->materialGrayscale : engine::UiMaterial::greyscaleMaterial();
    for (const auto& ref : listGrayscale)
        if (engine::Image* image = ref.get()) image->setMaterial(material);
}
