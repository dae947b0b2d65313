// Every window that shows a reward, a price or an item draws it with its kind's picture from the one
// table (ItemSprite::of): no window names a reward or currency sprite of its own, and each
// picture is its kind's. A gem tile shows its grade's gem. Day 7 of the daily reward names the hero
// it gives rather than the diamonds it gives once the hero is owned.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HomeTestSupport.h"
#include "Popup/GemItems.h"
#include "Game/Home/PageShop.h"
#include "Helper/GemHelper.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/ItemSprite.h"
#include "Kestrum/UI/ResourceTemplates.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/PopupAchievement.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Popup/PopupGemSupplyBox.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupOpenGemChest.h"
#include "Popup/PopupResearchMagicBook.h"
#include "Popup/PopupSurvivalPass.h"
#include "Game/Home/Windows/PopupValuePack.h"
#include "Popup/PopupWheel.h"
#include "Kestrum/UI/RewardKindMark.h"
#include "engine/ui/Image.h"
#include "game/nightwin/NightWinSupport.h"

namespace {

using hometest::HomeTest;

// A picture of an item kind or a currency: "Currency/<any>" or "Icons/Reward/<kind>" (a chest's
// states, the value-pack bag and achievement pictures are no items).
bool namesAnItem(const std::string& sprite) {
    // The table's own pictures of what is no reward kind carry no kind mark.
    if (sprite == ItemSprite::REFINING_STONE || sprite == ItemSprite::ENERGY) return false;
    // rfind with start 0 is a starts-with test. The two exempt pictures are settled before it, so
    // that the prefixes do not decide about them.
    if (sprite.rfind("Currency/", 0) == 0) return true;
    const std::string prefix = "Icons/Reward/";
    // What follows the prefix has to be the name of a reward kind: a picture whose last part is no
    // enumerator of PackageRewardType, such as a chest state, is not held to the table.
    return sprite.rfind(prefix, 0) == 0 && enumFromName<PackageRewardType>(sprite.substr(prefix.size())).has_value();
}

// Every item picture under `root` came from the table and shows its kind's sprite; returns how
// many item pictures there were.
int expectPicturesByKind(engine::GameObject* root, const std::string& where) {
    int pictures = 0;
    for (engine::Image* image : root->getComponentsInChildren<engine::Image>()) {
        const std::string sprite(image->sprite().name());
        // The mark decides which rule applies. A marked picture counts and must show exactly what
        // the table gives for its kind and id; an unmarked one is not counted and must not look
        // like an item, which catches a window that sets such a sprite by itself.
        if (const auto* mark = image->gameObject()->getComponent<RewardKindMark>()) {
            ++pictures;
            EXPECT_EQ(sprite, ItemSprite::of(mark->kind, mark->itemId)) << where << ": " << image->gameObject()->name();
        } else {
            EXPECT_FALSE(namesAnItem(sprite)) << where << ": " << image->gameObject()->name() << " shows " << sprite
                                              << " without asking the table";
        }
    }
    // Gem tiles go by their gem instead of a mark: the grade gives the reward type, and rawData is
    // handed to the table as the item id.
    for (ItemResourceGem* gem : root->getComponentsInChildren<ItemResourceGem>()) {
        ++pictures;
        const GemData& data = gem->gemData();
        EXPECT_EQ(std::string(gem->icon1->sprite().name()),
                  ItemSprite::of(ProductPackageHelper::gemGradeToRewardType(data.gemId.grade), data.rawData))
            << where << ": a gem tile";
    }
    // Callers need the count because a root without any picture would pass both loops; they
    // require more than 0 or an exact number.
    return pictures;
}

class RewardPicturesTest : public HomeTest {
protected:
    // Runs the opener, lets the given seconds pass so the window can build and settle, and returns
    // the live window of type W. The caller has to check the pointer and to close the window.
    template <class W>
    W* open(const std::function<void()>& how, float settle = 0.6f) {
        how();
        seconds(settle);
        return nightwin::liveWindow<W>();
    }
    template <class W>
    void walk(const std::string& name, const std::function<void()>& how, float settle = 0.6f) {
        SCOPED_TRACE(name);
        W* window = open<W>(how, settle);
        // A fatal assertion leaves walk and not the test that called it, so one window that fails
        // to open does not keep the following ones from being checked.
        ASSERT_NE(window, nullptr) << name;
        EXPECT_GT(expectPicturesByKind(window->gameObject(), name), 0) << name << " shows no item picture";
        hometest::closeWindows();
    }
};

TEST_F(RewardPicturesTest, EveryWindowShowingRewardsPricesOrItemsDrawsThemByKind) {
    // The spent stamina and an Epic gem are put in place before the home opens, so that the
    // windows built later can reflect them.
    SurvivalPassHelper::onSpendStamina(95);
    GemHelper::addGemToCurrentInventory(GemHelper::getRandomGemWithGrade(GemGrade::Epic));
    openHome(12, 12, 30);
    CanvasGlobal* global = CanvasGlobal::instance();
    ASSERT_NE(global, nullptr);

    // The shop page: packages, chests, gem boxes and their prices.
    panel->goToPage(0);
    seconds(1.f);
    std::vector<PageShop*> pages = panel->gameObject()->getComponentsInChildren<PageShop>();
    ASSERT_EQ(pages.size(), 1u);
    engine::GameObject* shop = pages.front()->gameObject();
    EXPECT_GT(expectPicturesByKind(shop, "shop page"), 0);

    walk<PopupDailyReward>("daily reward", [global] { global->showPopupDailyReward(); });
    walk<PopupSurvivalPass>("pass", [global] { global->showPopupSurvivalPass(); });
    walk<PopupAchievement>("achievements", [global] { global->showPopupAchievement(); });
    walk<PopupWheel>("wheel", [global] { global->showPopupWheel(); });
    walk<PopupValuePack>("value packs", [global] { global->showPopupValuePack(); });
    walk<PopupBuyStamina>("stamina", [global] { global->showPopupBuyStamina(); });
    walk<PopupFreeAdTicket>("ad tickets", [global] { global->showPopupFreeAdTicket(); });
    walk<PopupResearchMagicBook>("research", [global] { global->showPopupResearchMagicBook(); });
    walk<PopupGemSupplyBox>("gem box", [global] { global->showPopupGemSupplyBox(GemSupplyType::Sparkling); });
    // This window is handed its contents, so the gems are fetched for the box first;
    // expectPicturesByKind then checks each tile against its own gem, whichever gems came out.
    walk<PopupOpenGemChest>("opened chest", [global] {
        global->showPopupOpenGemChest(GemSupplyType::Common, GemSupplyBoxHelper::getGemRewardForBox(GemSupplyType::Common, 10));
    });
    // Six kinds are given, but the entries appear one after another, so the check covers those
    // present after the 0.6 s and asks for at least one.
    walk<PopupListPackageReward>("reward list", [global] {
        global->showPopupListPackageReward({PackageItem(PackageRewardType::Gold, 500), PackageItem(PackageRewardType::Crystal, 20),
                                            PackageItem(PackageRewardType::BlueprintStaff, 3), PackageItem(PackageRewardType::MagicScroll, 2),
                                            PackageItem(PackageRewardType::FreeAdTicket, 1), PackageItem(PackageRewardType::SoulStone, 4)},
                                           "", false);
    });
}

// The wheel's slots show their own currency; the pass's cells show their tier's reward.
TEST_F(RewardPicturesTest, TheWheelsSlotsAndThePassCellsShowTheirOwnKinds) {
    openHome(12, 12, 30);
    CanvasGlobal* global = CanvasGlobal::instance();
    auto* wheel = open<PopupWheel>([global] { global->showPopupWheel(); });
    ASSERT_NE(wheel, nullptr);
    int slots = 0;
    for (RouletteItem* item : wheel->gameObject()->getComponentsInChildren<RouletteItem>()) {
        const std::string name = item->gameObject()->name();
        ++slots;
        // The slot's object name carries its currency: the 12 characters of RouletteItem are cut
        // off, and the rest must be the name of a CurrencyType. Renaming the slot objects breaks
        // this lookup.
        const auto currency = enumFromName<CurrencyType>(name.substr(std::string("RouletteItem").size()));
        ASSERT_TRUE(currency.has_value()) << name;
        engine::Transform* icon = item->transform()->find("Icon");
        ASSERT_NE(icon, nullptr) << name;
        const auto* mark = icon->gameObject()->getComponent<RewardKindMark>();
        ASSERT_NE(mark, nullptr) << name;
        // The wheel speaks of currencies and the mark of reward kinds, so the currency is
        // converted before the two are compared.
        EXPECT_EQ(mark->kind, ProductPackageHelper::currencyToPackageRewardType(*currency)) << name;
    }
    EXPECT_GT(slots, 0);
    hometest::closeWindows();

    auto* pass = open<PopupSurvivalPass>([global] { global->showPopupSurvivalPass(); });
    ASSERT_NE(pass, nullptr);
    for (const auto& row : pass->listItem) {
        const SurvivalPassAsset& tier = row->asset();
        // Each cell is paired with the reward of its own column. The pointers lead into tier, so
        // they are meant for this turn of the row loop.
        const std::pair<CellSurvivalPassReward*, const PackageItem*> cells[] = {
            {row->cellFree.get(), &tier.rewardFree}, {row->cellVip.get(), &tier.rewardVip}, {row->cellPremium.get(), &tier.rewardPremium}};
        for (const auto& [cell, reward] : cells) {
            ASSERT_NE(cell, nullptr);
            const std::string where = "tier " + std::to_string(row->itemLevel()) + " " + cell->gameObject()->name();
            const auto marks = cell->gameObject()->getComponentsInChildren<RewardKindMark>();
            const auto gems = cell->gameObject()->getComponentsInChildren<ItemResourceGem>();
            // A cell shows its reward in one of two ways, as a marked picture or as a gem tile.
            // The sum must be 1, which rules out an empty cell as well as one that shows both.
            ASSERT_EQ(marks.size() + gems.size(), 1u) << where;
            if (!marks.empty()) {
                EXPECT_EQ(marks.front()->kind, reward->rewardType) << where;
            }
        }
    }
}

// The counters of the top bar and the icons that fly into them show their kind's picture from the
// same table as the windows, and so does the run's claim window.
TEST_F(RewardPicturesTest, TheCountersTheirFlyingIconsAndTheClaimWindowShowTheirKindsPicture) {
    openHome(12, 12, 30);
    using R = PackageRewardType;
    namespace T = ResourceTemplates;
    struct Case {
        std::string_view path;
        std::optional<R> kind;  // none: the refining stone, which is no reward kind
        std::string_view icon;  // where the picture sits under the template's root
    };
    // A counter has its picture directly under the root, a flying icon one level deeper under
    // JumpLayer, hence the path in each row.
    const Case cases[] = {
        {T::PATH_COUNTER_GOLD, R::Gold, "Icon"},
        {T::PATH_COUNTER_DIAMOND, R::Diamond, "Icon"},
        {T::PATH_COUNTER_CRYSTAL, R::Crystal, "Icon"},
        {T::PATH_COUNTER_STAMINA, R::Stamina, "Icon"},
        {T::PATH_COUNTER_MAGIC_BOOK, R::MagicScroll, "Icon"},
        {T::PATH_COUNTER_SOUL_STONE, R::SoulStone, "Icon"},
        {T::PATH_COUNTER_FREE_AD_TICKET, R::FreeAdTicket, "Icon"},
        {T::PATH_COUNTER_REFINING_STONE, std::nullopt, "Icon"},
        {T::PATH_ICON_GOLD, R::Gold, "JumpLayer/Icon"},
        {T::PATH_ICON_DIAMOND, R::Diamond, "JumpLayer/Icon"},
        {T::PATH_ICON_CRYSTAL, R::Crystal, "JumpLayer/Icon"},
    };
    for (const Case& c : cases) {
        const std::string where(c.path);
        engine::GameObject* root = engine::Resources::instantiate(where);
        ASSERT_NE(root, nullptr) << where;
        engine::Transform* icon = root->transform()->find(std::string(c.icon));
        ASSERT_NE(icon, nullptr) << where;
        auto* image = icon->gameObject()->getComponent<engine::Image>();
        ASSERT_NE(image, nullptr) << where;
        const auto* mark = icon->gameObject()->getComponent<RewardKindMark>();
        // With a kind, both the mark and the sprite are checked, since a mark alone would not show
        // that the picture itself is the table's. The refining stone is the reverse: no mark, and
        // its fixed sprite.
        if (c.kind) {
            ASSERT_NE(mark, nullptr) << where << " names its own picture";
            EXPECT_EQ(mark->kind, *c.kind) << where;
            EXPECT_EQ(std::string(image->sprite().name()), ItemSprite::of(*c.kind)) << where;
        } else {
            EXPECT_EQ(mark, nullptr) << where;
            EXPECT_EQ(image->sprite().name(), ItemSprite::REFINING_STONE) << where;
        }
        engine::destroy(root);
    }

    // The lobby's own top bar, as a player sees it.
    engine::GameObject* topBar = engine::GameObject::find("TopBar");
    ASSERT_NE(topBar, nullptr);
    // The exact number matters: a counter that lost its mark would not be counted, and one too
    // many would also show.
    EXPECT_EQ(expectPicturesByKind(topBar, "top bar"), 3) << "stamina, gold and diamonds";

    engine::GameObject* claim = engine::Resources::instantiate(ResourceLoader::getPathPopup<PopupClaimReward>());
    ASSERT_NE(claim, nullptr);
    // The energy picture is exempt in namesAnItem and no reward kind, so it is not part of the 2
    // and is compared by name below.
    EXPECT_EQ(expectPicturesByKind(claim, "claim window"), 2) << "gold and diamonds from the table";
    const auto* window = claim->getComponent<PopupClaimReward>();
    EXPECT_EQ(window->iconEnergy->getComponent<engine::Image>()->sprite().name(), ItemSprite::ENERGY);
    engine::destroy(claim);
}

TEST_F(RewardPicturesTest, DaySevenNamesTheHeroWhileNotOwnedAndTheDiamondsOnceItIs) {
    // The order false, true is needed: ownership set in the second turn is not taken back, so the
    // other order would test the owned state twice.
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        if (owned) HeroHelper::setOwned(PopupDailyReward::HERO_ID);
        openHome(12, 12, 30);
        auto* daily = open<PopupDailyReward>([] { CanvasGlobal::instance()->showPopupDailyReward(); });
        ASSERT_NE(daily, nullptr);
        ILvDailyReward* seventh = daily->listItemDailyReward.back().get();
        const std::string amount = seventh->textAmount->text();
        if (owned)
            EXPECT_EQ(amount, "x50");
        else
            EXPECT_EQ(amount, HeroHelper::getCharacterName(PopupDailyReward::HERO_ID));
        hometest::closeWindows();
    }
}

}  // namespace
