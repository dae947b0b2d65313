// The hero page in the real home scene: the tabs and the hero tab's red dot, buying a hero in the
// info panel, selecting heroes from the list (the free hero too), the gem formations, the attribute
// button, the mode's description, the background touch that closes the inlay window, and a picture
// of both tabs at phone size.
#include <cstdlib>
#include <filesystem>

#include "Game/Home/HeroTexts.h"
#include "Game/Home/PageHero.h"
#include "Game/Home/PanelLobbyHero.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GearType.h"
#include "Helper/GemGrade.h"
#include "Helper/GemHelper.h"
#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "Helper/HeroHelper.h"
#include "Helper/PersistenceAsset.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "game/home/HomeTestSupport.h"
#include "game/progress2/Progress2TestSupport.h"

namespace {

// at() puts this in front of its argument, so the tests name nodes relative to the hero page.
constexpr const char* kPage = "Pages/Content/PageHeroes";

// Opens the home scene on the hero page and offers short ways to its nodes, list items and info
// panel. openHeroPage must run before item, tapItem or info, since these go through heroes. After
// restartGame the page must be opened again before page or heroes is used; the tests then read
// just the stored values.
class HeroPageTest : public hometest::HomeTest {
protected:
    // The real database with its first hero (id 1) priced at 200 diamonds.
    void useDatabaseWithA200DiamondHero() {
        // Works on a copy of the database, so the new price does not touch the instance it was
        // taken from.
        auto db = std::make_shared<PersistenceAsset>(PersistenceAsset::instance());
        ASSERT_FALSE(db->listHero.empty());
        db->listHero[0].currency = Currency::diamond(200);
        PersistenceAsset::setInstance(db);
        // Installs the same copy again at boot, so the price of 200 also holds after a restart.
        // The lambda holds the shared pointer and keeps the copy alive.
        h.onBoot = [db] { PersistenceAsset::setInstance(db); };
    }
    // Instances are fetched after the move to the page and a wait of 0.7 seconds. A failed ASSERT
    // in here leaves this helper but not the calling test.
    void openHeroPage() {
        openHome(9, 5);
        panel->goToPage(1);
        seconds(0.7f);
        page = PageHero::instance();
        ASSERT_NE(page, nullptr);
        heroes = PanelLobbyHero::instance();
        ASSERT_NE(heroes, nullptr);
    }
    static engine::GameObject* at(const std::string& path) { return find(std::string(kPage) + "/" + path); }
    // False for a node that does not exist as well as for one hidden by itself or by a parent.
    static bool active(const std::string& path) {
        engine::GameObject* go = at(path);
        return go && go->activeInHierarchy();
    }
    // Searches the list by hero id and skips empty references. Gives null when no item stands for
    // that hero.
    ILvPanelCharacterVc* item(int32_t heroId) const {
        for (const auto& ref : heroes->listItemHero)
            if (ref && ref->heroId() == heroId) return ref.get();
        return nullptr;
    }
    void tapItem(int32_t heroId) {
        ILvPanelCharacterVc* i = item(heroId);
        ASSERT_NE(i, nullptr) << heroId;
        tap(i->gameObject());
    }
    PanelLobbyHeroInfo* info() const { return heroes->panelHeroInfo.get(); }
    // A restart on the same data, booted the way the first scene boots the game.
    void restartGame() {
        h.restart();
        // The test framework calls SetUp once per test, so the second boot has to call it by hand.
        HomeTest::SetUp();
    }

    PageHero* page = nullptr;
    PanelLobbyHero* heroes = nullptr;
};

// Opening the hero tab is what clears the dot; going back to the gem tab must not bring it back,
// nor must a restart.
TEST_F(HeroPageTest, TheGemTabShowsFirstAndTheHeroTabsRedDotGoesOnceItIsOpened) {
    openHeroPage();
    EXPECT_TRUE(active("PanelLobbyHero/Formations"));
    EXPECT_TRUE(active("PanelLobbyHero/GemPanelHost"));
    EXPECT_FALSE(active("PanelLobbyHero/LayoutItemHero"));
    EXPECT_FALSE(active("PanelLobbyHero/PanelLobbyHeroInfo"));
    EXPECT_TRUE(active("TabGemHero/ButtonGem/Lit"));
    EXPECT_TRUE(active("TabGemHero/ButtonHero/RedDot"));

    tap(at("TabGemHero/ButtonHero"));
    frames(2);  // the lobby refreshes its dots on the next frame
    EXPECT_FALSE(active("TabGemHero/ButtonHero/RedDot"));
    EXPECT_FALSE(active("PanelLobbyHero/Formations"));
    EXPECT_FALSE(active("PanelLobbyHero/GemPanelHost"));
    EXPECT_TRUE(active("PanelLobbyHero/LayoutItemHero"));
    EXPECT_TRUE(active("PanelLobbyHero/PanelLobbyHeroInfo"));
    EXPECT_TRUE(active("TabGemHero/ButtonHero/Lit"));
    // One list item for each hero of the database, whether owned or not.
    EXPECT_EQ(heroes->listItemHero.size(), PersistenceAsset::instance().listHero.size());

    tap(at("TabGemHero/ButtonGem"));
    EXPECT_TRUE(active("PanelLobbyHero/Formations"));
    EXPECT_FALSE(active("PanelLobbyHero/LayoutItemHero"));
    EXPECT_FALSE(active("TabGemHero/ButtonHero/RedDot"));

    h.restart();
    EXPECT_EQ(engine::Prefs::getInt(std::string(HeroTexts::KEY_HERO_TAB_SEEN)), 1);
    // After the restart a lone tab is made without the home scene, so its answer can come only
    // from the stored mark and not from the page opened before.
    TabGemHero* tab = engine::GameObject::create("Tab")->addComponent<TabGemHero>();
    tab->refreshNotification();
    EXPECT_FALSE(tab->hasNotification());
}

TEST_F(HeroPageTest, BuyingA200DiamondHeroWith250LeavesFiftyAndRefreshesEveryListItem) {
    // Must come before the page opens, so that the panel and the list are built with the price of
    // 200.
    useDatabaseWithA200DiamondHero();
    DiamondHelper::setValue(250, true);
    openHeroPage();
    tap(at("TabGemHero/ButtonHero"));
    // Created after the page and tab are open, so the counts below cover just the tap and the
    // purchase.
    p2::EventCounter<OnHeroChangedEvent> changed;

    tapItem(1);
    ASSERT_EQ(info()->hero()->id, 1);
    EXPECT_EQ(HeroHelper::currentPlayerId(), HeroHelper::DEFAULT_HERO_ID);  // not owned: only shown
    EXPECT_EQ(changed.count, 0);
    ASSERT_TRUE(active("PanelLobbyHero/PanelLobbyHeroInfo/Body/ButtonDiamond"));
    EXPECT_EQ(info()->textPriceDiamond->text(), "200");
    // The item still carries its price while the frame already stands on it: the frame follows the
    // preview, not ownership.
    EXPECT_TRUE(item(1)->groupPrice->activeSelf());
    EXPECT_TRUE(item(1)->frameSelected->activeSelf());

    tap(at("PanelLobbyHero/PanelLobbyHeroInfo/Body/ButtonDiamond"));
    // 250 less 200 leaves 50.
    EXPECT_EQ(DiamondHelper::value(), 50);
    EXPECT_TRUE(HeroHelper::isOwned(1));
    // One purchase sends one event, although the hero becomes both owned and selected.
    EXPECT_EQ(changed.count, 1);
    EXPECT_FALSE(active("PanelLobbyHero/PanelLobbyHeroInfo/Body/ButtonDiamond"));
    // Every item shows its hero's state and the frame stands on the hero of the preview.
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        SCOPED_TRACE("hero " + std::to_string(hero.id));
        ILvPanelCharacterVc* i = item(hero.id);
        ASSERT_NE(i, nullptr);
        // A price shows only for a hero that has a currency record and is not owned. The free hero
        // has no record, so it shows none even without being owned.
        EXPECT_EQ(i->groupPrice->activeSelf(), hero.currency.has_value() && !HeroHelper::isOwned(hero.id));
        EXPECT_EQ(i->frameSelected->activeSelf(), hero.id == heroes->heroPreviewId());
    }
    // Buying also selects: the hero in the preview and the current hero are the same again.
    EXPECT_EQ(heroes->heroPreviewId(), HeroHelper::currentPlayerId());

    // A second tap on the hidden button cannot pay again; the purchase survives a restart.
    info()->onClickButtonBuyWithDiamond();
    EXPECT_EQ(DiamondHelper::value(), 50);
    restartGame();
    EXPECT_TRUE(HeroHelper::isOwned(1));
    EXPECT_EQ(DiamondHelper::value(), 50);
}

TEST_F(HeroPageTest, TooFewDiamondsKeepTheHeroUnownedAndTheButtonShown) {
    useDatabaseWithA200DiamondHero();
    // One short of 200, so the purchase must fail although the button can be tapped.
    DiamondHelper::setValue(199, true);
    openHeroPage();
    tap(at("TabGemHero/ButtonHero"));
    tapItem(1);
    tap(at("PanelLobbyHero/PanelLobbyHeroInfo/Body/ButtonDiamond"));
    EXPECT_EQ(DiamondHelper::value(), 199);
    EXPECT_FALSE(HeroHelper::isOwned(1));
    EXPECT_TRUE(active("PanelLobbyHero/PanelLobbyHeroInfo/Body/ButtonDiamond"));
    // The list item keeps its price too, so neither the panel nor the list treats the hero as
    // bought.
    EXPECT_TRUE(item(1)->groupPrice->activeSelf());
}

TEST_F(HeroPageTest, TappingHeroesSelectsTheFreeAndOwnedOnesAndOnlyShowsTheOthers) {
    // Done before the page opens, so that the hero tab has a selection to start from.
    HeroHelper::setOwned(2);  // owning selects it
    openHeroPage();
    tap(at("TabGemHero/ButtonHero"));
    ASSERT_EQ(HeroHelper::currentPlayerId(), 2);
    EXPECT_EQ(info()->hero()->id, 2);  // the hero tab opens on the selected hero

    // The free hero has no price record: selectable like an owned one.
    tapItem(HeroHelper::DEFAULT_HERO_ID);
    EXPECT_EQ(HeroHelper::currentPlayerId(), HeroHelper::DEFAULT_HERO_ID);
    EXPECT_EQ(heroes->heroPreviewId(), HeroHelper::DEFAULT_HERO_ID);
    EXPECT_FALSE(active("PanelLobbyHero/PanelLobbyHeroInfo/Body/ButtonDiamond"));

    // A diamond hero not owned: shown with its price, the selection stays.
    tapItem(3);
    EXPECT_EQ(HeroHelper::currentPlayerId(), HeroHelper::DEFAULT_HERO_ID);
    EXPECT_EQ(info()->hero()->id, 3);
    EXPECT_TRUE(active("PanelLobbyHero/PanelLobbyHeroInfo/Body/ButtonDiamond"));
    // Preview and selection part here: the preview and its frame move to hero 3 while the current
    // hero stays the free one.
    EXPECT_EQ(heroes->heroPreviewId(), 3);
    EXPECT_TRUE(item(3)->frameSelected->activeSelf());
    EXPECT_FALSE(item(HeroHelper::DEFAULT_HERO_ID)->frameSelected->activeSelf());

    // The sign-in hero: no buy button, the sign-in mark in the list.
    tapItem(7);
    EXPECT_EQ(HeroHelper::currentPlayerId(), HeroHelper::DEFAULT_HERO_ID);
    EXPECT_FALSE(active("PanelLobbyHero/PanelLobbyHeroInfo/Body/ButtonDiamond"));
    // Looks at the whole chain of parents, so the sign-in mark must really be visible and not just
    // switched on inside a hidden group.
    EXPECT_TRUE(item(7)->groupPriceSignIn->activeInHierarchy());
    EXPECT_FALSE(item(7)->groupPriceDiamond->activeInHierarchy());

    // An owned diamond hero: selected, and the preview back on the gem tab is the selected hero.
    tapItem(2);
    EXPECT_EQ(HeroHelper::currentPlayerId(), 2);
    // Leaves the preview on a hero that is not owned, so the return to the gem tab has something
    // to put back.
    tapItem(3);
    tap(at("TabGemHero/ButtonGem"));
    EXPECT_EQ(heroes->heroPreviewId(), 2);
    EXPECT_EQ(HeroHelper::currentPlayerId(), 2);
}

TEST_F(HeroPageTest, TheHeroTextFollowsTheModeOfThePlayPage) {
    StageHelper::setSelectingGameMode(GameMode::Night);
    openHeroPage();
    tap(at("TabGemHero/ButtonHero"));
    // The same hero serves both modes, so a difference in the text can come only from the mode.
    const HeroAsset* shown = info()->hero();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(info()->textEffect->text(), HeroHelper::getHeroDescription(*shown, GameMode::Night));
    StageHelper::setSelectingGameMode(GameMode::Day);
    // The mode is set first and the event sent after it, so a listener that asks for the mode
    // finds the new one.
    OnGameModeChangedEvent::trigger();
    EXPECT_EQ(info()->textEffect->text(), HeroHelper::getHeroDescription(*shown, GameMode::Day));
    // Makes sure the two texts differ; if they were equal, the checks above would pass without any
    // refresh.
    EXPECT_NE(HeroHelper::getHeroDescription(*shown, GameMode::Day), HeroHelper::getHeroDescription(*shown, GameMode::Night));
}

TEST_F(HeroPageTest, FormationButtonsSwitchThePlanAndLightTheChosenOne) {
    openHeroPage();
    // Plan 0 comes last, so it too is reached by switching from another plan and not just found as
    // the starting state.
    for (int32_t chosen : {1, 2, 0}) {
        SCOPED_TRACE("plan " + std::to_string(chosen));
        tap(at("PanelLobbyHero/Formations/ButtonFormation" + std::to_string(chosen)));
        EXPECT_EQ(GemHelper::currentFormationIndex(), chosen);
        // Goes through all the buttons, so the one lit before must have gone out as well.
        for (int32_t i = 0; i < GemHelper::FORMATION_COUNT; ++i)
            EXPECT_EQ(page->listNodeButtonFormation[static_cast<size_t>(i)]->isPositive(), i == chosen) << i;
    }
    tap(at("PanelLobbyHero/Formations/ButtonFormation2"));
    // Plan 2 is not the one the loop ended on, so the value read after the restart must be the one
    // stored by this last tap.
    restartGame();
    EXPECT_EQ(GemHelper::currentFormationIndex(), 2);
}

TEST_F(HeroPageTest, SwitchingFormationsRedrawsTheGemPanelsPlacedInTheGemTab) {
    openHeroPage();
    const int32_t gem = GemHelper::getRandomGemWithGrade(GemGrade::Epic);
    // The gem goes into plan 1 alone and plan 0 is made current again, so the ring's first slot
    // has to read 0, then the gem, then 0.
    GemHelper::setFormationIndex(1);
    GemHelper::setInlaidGemInGearCurrentFormation(GearType::Ring, {gem, 0, 0, 0, 0});
    GemHelper::setFormationIndex(0);
    // The panels placed the way the lobby places them.
    page->panelInventory = GemPanels::buildInventory(page->gemPanelHost.get());
    page->panelGear = GemPanels::buildGear(page->gemPanelHost.get());
    frames(1);
    // Gives -1 when there is no ring or it has no slots, which keeps that apart from 0 for an
    // empty slot. The ring is looked up anew on each call, so a redraw may replace it.
    auto ringSlot = [this] {
        ItemGear* ring = page->panelGear->itemGearOf(GearType::Ring);
        return ring && !ring->listGemData.empty() ? ring->listGemData[0].rawData : -1;
    };
    EXPECT_EQ(ringSlot(), 0);
    tap(at("PanelLobbyHero/Formations/ButtonFormation1"));
    EXPECT_EQ(ringSlot(), gem);
    tap(at("PanelLobbyHero/Formations/ButtonFormation0"));
    EXPECT_EQ(ringSlot(), 0);
}

TEST_F(HeroPageTest, TheAttributeButtonOpensTheEffectsOnlyWithAGemInlaid) {
    openHeroPage();
    windowtest::WindowRequests requests;
    // Counts the window as opened if it was requested or if it already hangs in the global canvas,
    // whichever way the button brings it up.
    auto opened = [&requests] {
        engine::Transform* canvas = CanvasGlobal::instanceTransform();
        return requests.count("PopupAttribute") > 0 || (canvas && canvas->find("PopupAttribute"));
    };
    // With nothing inlaid the tap must have no effect.
    tap(at("PanelLobbyHero/ButtonAttribute"));
    EXPECT_FALSE(opened());

    // A gem of the other formation does not count.
    const int32_t gem = GemHelper::getRandomGemWithGrade(GemGrade::Rare);
    // 0 stands for an empty slot, so a gem of 0 would make the checks below say nothing.
    ASSERT_NE(gem, 0);
    GemHelper::setFormationIndex(1);
    GemHelper::setInlaidGemInGearCurrentFormation(GearType::Ring, {gem, 0, 0, 0, 0});
    GemHelper::setFormationIndex(0);
    tap(at("PanelLobbyHero/ButtonAttribute"));
    EXPECT_FALSE(opened());

    // The gem sits in the third slot with the first two empty, so looking at the first slot alone
    // would not be enough.
    GemHelper::setInlaidGemInGearCurrentFormation(GearType::Ring, {0, 0, gem, 0, 0});
    tap(at("PanelLobbyHero/ButtonAttribute"));
    EXPECT_TRUE(opened());
}

TEST_F(HeroPageTest, ATouchOnThePageClosesTheInlayWindowOnceItHasSettled) {
    openHeroPage();
    const int32_t gem = GemHelper::getRandomGemWithGrade(GemGrade::Common);
    // The gem is put into the inventories first, so the window opens for one the player has.
    GemHelper::addGemToAllInventories(gem, true, true);
    Popup* inlay = CanvasGlobal::instance()->showPopupInlayGem(GemData::fromRawData(gem), 0.f);
    ASSERT_NE(inlay, nullptr);
    // The window may be destroyed when it closes. The reference then tests as false, where the
    // plain pointer could no longer be used.
    engine::Ref<Popup> ref(inlay);
    page->onTouchBg();  // still opening: it stays
    frames(1);
    EXPECT_TRUE(ref && ref->gameObject()->activeInHierarchy());
    seconds(0.5f);
    page->onTouchBg();
    seconds(0.5f);
    // Either a destroyed window or one that is merely switched off counts as closed.
    EXPECT_TRUE(!ref || !ref->gameObject()->activeInHierarchy());
    page->onTouchBg();  // nothing open: nothing happens
}

// Takes the folder from VESSIM_SHOT_DIR. Unset or empty, it falls back to the test framework's
// temporary directory.
std::filesystem::path shotDir() {
    const char* dir = std::getenv("VESSIM_SHOT_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

TEST_F(HeroPageTest, PicturesOfBothTabsAtPhoneSize) {
    // Set before the page opens, so that the layout is made for the notched screen from the start.
    engine::Screen::simulateDevice("notch-phone");
    openHeroPage();
    const std::filesystem::path gemTab = shotDir() / "hero_page_gems.png";
    // A result of 0 means the picture was made. The size check after it merely rules out an empty
    // or tiny file; what is drawn is not compared.
    ASSERT_EQ(engine::render::runScreenshot(gemTab, 2, 585, 1266), 0);
    EXPECT_GT(std::filesystem::file_size(gemTab), 1000u);
    tap(at("TabGemHero/ButtonHero"));
    // Shows a hero that is not owned, so the second picture includes the price button.
    tapItem(3);
    const std::filesystem::path heroTab = shotDir() / "hero_page_heroes.png";
    ASSERT_EQ(engine::render::runScreenshot(heroTab, 2, 585, 1266), 0);
    EXPECT_GT(std::filesystem::file_size(heroTab), 1000u);
}

}  // namespace
