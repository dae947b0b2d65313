/*
 * Forwards each window request to an opener kept in one process-wide set, which the setters fill.
 * Every show function tests its opener first, because calling an empty std::function throws.
 */
#include "Game/Home/ShopWindows.h"

#include "Popup/PopupListPackageReward.h"
#include "engine/core/Log.h"

namespace {

struct Openers {
    ShopWindows::GemSupplyBoxOpener gemSupplyBox;
    ShopWindows::OpenGemChestOpener openGemChest;
    ShopWindows::MagicBookOpener magicBook;
    ShopWindows::ValuePackOpener valuePack;
};

// Built on first use, so a setter may run at any point of start-up, even from another static's
// initialiser.
Openers& openers() {
    static Openers o;
    return o;
}

// Returns null so that callers can log and return in one statement.
Popup* notYet(const char* window) {
    engine::Log::error(std::string("the window ") + window + " cannot be opened yet");
    return nullptr;
}

}  // namespace

// Each setter replaces the earlier opener; passing an empty function brings the fallback back.
void ShopWindows::setGemSupplyBoxOpener(GemSupplyBoxOpener opener) { openers().gemSupplyBox = std::move(opener); }
void ShopWindows::setOpenGemChestOpener(OpenGemChestOpener opener) { openers().openGemChest = std::move(opener); }
void ShopWindows::setMagicBookOpener(MagicBookOpener opener) { openers().magicBook = std::move(opener); }
void ShopWindows::setValuePackOpener(ValuePackOpener opener) { openers().valuePack = std::move(opener); }

Popup* ShopWindows::showPopupGemSupplyBox(GemSupplyType gemSupplyType) {
    if (openers().gemSupplyBox) return openers().gemSupplyBox(gemSupplyType);
    return notYet("PopupGemSupplyBox");
}

Popup* ShopWindows::showPopupOpenGemChest(GemSupplyType supplyType, const std::vector<PackageItem>& listItem) {
    if (openers().openGemChest) return openers().openGemChest(supplyType, listItem);
    // A warning, not an error: the player still gets the gems through the reward list.
    engine::Log::warning("the chest-opening window is not available: its gems are shown in the reward list");
    return PopupListPackageReward::show(listItem, "", true);
}

Popup* ShopWindows::showPopupMagicBook(std::shared_ptr<const SkillAsset> skillAsset) {
    if (openers().magicBook) return openers().magicBook(std::move(skillAsset));
    return notYet("PopupMagicBook");
}

Popup* ShopWindows::showPopupValuePack() {
    if (openers().valuePack) return openers().valuePack();
    return notYet("PopupValuePack");
}
