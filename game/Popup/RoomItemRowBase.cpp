/*
 * Drives the display and the paid action of a shop row. The price helpers walk the three button
 * kinds and ask priceButton for each one, which answers null for a button the row lacks, so that
 * button is skipped. Prices and colours go to all three buttons, while activation alone decides
 * which one the player sees. The paid action set on the row runs through runAction, also after a
 * rewarded ad, and the text helpers at the end word the descriptions.
 */
#include "Popup/RoomItemRowBase.h"

#include <utility>

#include "Helper/AdHelper.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace T = RoomItemRowTexts;

namespace {

void setLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->setText(text);
}
void setColour(const engine::Ref<engine::Text>& label, bool affordable) {
    if (engine::Text* t = label.get()) t->setColor(engine::Palette::get(affordable ? T::COLOR_PRICE_OK : T::COLOR_PRICE_SHORT));
}

}  // namespace

// Reads the answer from the buttons' active flags, not from a stored kind, so it follows
// showOnlyPriceButton and gives None once showInsteadOfPrices has hidden all three.
PriceButton RoomItemRowBase::shownPriceButton() const {
    for (PriceButton which : {PriceButton::Gold, PriceButton::Energy, PriceButton::GoldEnergy})
        if (ButtonItemPrice* b = priceButton(which); b && b->gameObject()->activeSelf()) return which;
    return PriceButton::None;
}

ButtonItemPrice* RoomItemRowBase::priceButton(PriceButton which) const {
    switch (which) {
        case PriceButton::Gold: return buttonBuyGold.get();
        case PriceButton::Energy: return buttonBuyEnergy.get();
        case PriceButton::GoldEnergy: return buttonBuyGoldEnergy.get();
        case PriceButton::None: return nullptr;
    }
    return nullptr;
}

void RoomItemRowBase::showOnlyPriceButton(PriceButton which) {
    if (which == PriceButton::None) return;
    for (PriceButton each : {PriceButton::Gold, PriceButton::Energy, PriceButton::GoldEnergy})
        if (ButtonItemPrice* b = priceButton(each)) b->gameObject()->setActive(each == which);
}

void RoomItemRowBase::showInsteadOfPrices(engine::Button* instead) {
    for (PriceButton each : {PriceButton::Gold, PriceButton::Energy, PriceButton::GoldEnergy})
        if (ButtonItemPrice* b = priceButton(each)) b->gameObject()->setActive(false);
    if (instead) instead->gameObject()->setActive(true);
}

// Hidden buttons are filled too, so a later switch of the shown button needs no new texts.
void RoomItemRowBase::writePrices(int64_t gold, int64_t energy) {
    const std::string goldText = UiHelper::shortenAmount10K(gold, T::FORMAT_PRICE);
    const std::string energyText = UiHelper::shortenAmount10K(energy, T::FORMAT_PRICE);
    for (PriceButton each : {PriceButton::Gold, PriceButton::Energy, PriceButton::GoldEnergy}) {
        if (ButtonItemPrice* b = priceButton(each)) {
            setLabel(b->textPriceGold, goldText);
            setLabel(b->textPriceEnergy, energyText);
        }
    }
}

void RoomItemRowBase::colourPrices(bool goldOk, bool energyOk) {
    for (PriceButton each : {PriceButton::Gold, PriceButton::Energy, PriceButton::GoldEnergy}) {
        if (ButtonItemPrice* b = priceButton(each)) {
            setColour(b->textPriceGold, goldOk);
            setColour(b->textPriceEnergy, energyOk);
        }
    }
}

void RoomItemRowBase::showRefund(RoomItemPrice refund) {
    writePrices(refund.gold, refund.energy);
    colourPrices(true, true);
}

void RoomItemRowBase::enablePriceButtons() {
    for (PriceButton each : {PriceButton::Gold, PriceButton::Energy, PriceButton::GoldEnergy})
        if (ButtonItemPrice* b = priceButton(each))
            if (engine::Button* press = b->button.get()) press->setInteractable(true);
}

void RoomItemRowBase::showLimitLabel(bool shown, int32_t count, int32_t limit) {
    engine::Text* label = textLimit.get();
    if (!label) return;
    // The text is written only when the label is about to show: a count of 2 with a limit of 3
    // reads "2/3".
    if (shown) label->setText(TUtils::FormatString(T::FORMAT_LIMIT, count, limit));
    label->gameObject()->setActive(shown);
}

void RoomItemRowBase::runAction(const std::function<void()>& action) {
    // The action may destroy the row and with it the stored callback, so the local copy keeps the
    // callable and its captures alive until the call returns. An empty action does nothing.
    const std::function<void()> copy = action;
    if (copy) copy();
}

// The ad ends later, when the row may be gone, so the callback holds a Ref and looks the row up
// again before touching it.
void RoomItemRowBase::payAfterAd(std::string_view placement, std::function<void()> countAd) {
    engine::Ref<RoomItemRowBase> self(this);
    AdHelper::showRewardedVideoValidated(
        placement,
        [self, countAd = std::move(countAd)] {
            RoomItemRowBase* row = self.get();
            if (!row) return;
            // Counting comes first because the paid action can close the window that owns the row.
            // countAd must hold a callable: unlike the paid action, it is called without a test
            // for empty.
            countAd();
            runAction(row->paidCallback);
        },
        nullptr);
}

// ---- texts ----------------------------------------------------------------------------------------

std::string RoomItemRowBase::term(const T::Term& t, const std::vector<std::string>& values) {
    return PopupKit::localizedOr(t.key, t.fallback, values);
}

std::string RoomItemRowBase::number(double v) { return TUtils::FormatString(T::FORMAT_NUMBER, v); }

std::string RoomItemRowBase::doorText(float hp) { return TUtils::FormatString(T::FORMAT_DOOR, hp); }

// With the English defaults, damage 12.5 and range 3 give "Damage 12.5", the separator, then
// "Range 3".
std::string RoomItemRowBase::turretText(float damage, float range) {
    return term(T::DESC_TURRET_DAMAGE, {number(double(damage))}) + std::string(T::SEPARATOR_TURRET) +
           term(T::DESC_TURRET_RANGE, {number(double(range))});
}

std::string RoomItemRowBase::withPrecondition(const std::string& text, const std::string& neededName) {
    // The description stays on the first line; the localized term, "Requires" by default, and the
    // needed item's name follow on a second, coloured line.
    return TUtils::FormatString(T::FORMAT_PRECONDITION, text, PopupKit::localizedOr(T::TERM_PRECONDITION, "Requires"),
                                neededName);
}
