#pragma once
// What the shop rows of the night room (ILvRoomItem) and of the tower-defence room (ILvTdRoomItem)
// have in common: the authored parts (icon, name, description, limit label, three price buttons),
// which price button shows, the price labels and their colours, the removal rows' refund, and the
// texts both modes word alike. Each mode's row keeps its own item kind, record, prices and rules.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Popup/RoomItemPricing.h"
#include "Popup/RoomItemRowTexts.h"
#include "engine/core/Core.h"

class ButtonItemPrice;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RoomItemRowBase : public engine::Behaviour {
public:
    // ---- authored ----
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::Text> textLimit;  // may be absent
    engine::Ref<ButtonItemPrice> buttonBuyGold;
    engine::Ref<ButtonItemPrice> buttonBuyEnergy;
    engine::Ref<ButtonItemPrice> buttonBuyGoldEnergy;

    // ---- set by the row's setData ----
    std::function<void()> paidCallback;
    bool isUpgrade = false;

    // The shown price button (the first active one), or None.
    PriceButton shownPriceButton() const;
    ButtonItemPrice* priceButton(PriceButton which) const;

protected:
    // Shows the button `which` and hides the other two; None leaves them as they were.
    void showOnlyPriceButton(PriceButton which);
    // Hides the three price buttons and shows `instead` (the ad row's watch-ad button).
    void showInsteadOfPrices(engine::Button* instead);
    // The shortened prices on the labels of all three buttons.
    void writePrices(int64_t gold, int64_t energy);
    // Price labels in the colour that says whether that currency can be paid.
    void colourPrices(bool goldOk, bool energyOk);
    // The removal rows: the refund in the affordable colour, on buttons that always take taps.
    void showRefund(RoomItemPrice refund);
    void enablePriceButtons();
    // "count/limit" on the limit label while `shown`, else the label hides; nothing without one.
    void showLimitLabel(bool shown, int32_t count, int32_t limit);

    // Runs a copy of `action`: the action closes the window that owns this row.
    static void runAction(const std::function<void()>& action);
    // The rewarded-ad gate of the ad rows: after a successful ad of `placement`, `countAd` and
    // then the paid action; a failed or missing ad, or a row gone meanwhile, changes nothing.
    void payAfterAd(std::string_view placement, std::function<void()> countAd);

    // ---- texts ----
    static std::string term(const RoomItemRowTexts::Term& t, const std::vector<std::string>& values = {});
    static std::string number(double v);
    static std::string doorText(float hp);
    static std::string turretText(float damage, float range);
    // The description followed by the "requires" line naming the needed item.
    static std::string withPrecondition(const std::string& text, const std::string& neededName);
};
