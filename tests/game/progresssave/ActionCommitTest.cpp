// Every write a player action makes leaves a save that the next start reads as all of the action or
// none of it. Each action is driven through its window's buttons, the tap arriving with a frame's
// input as a person's does; each file written on the way is then started from through the real
// start-up and the values the action touches are read back.
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string_view>

#include "Game/Home/MainUIPanel.h"
#include "Game/Home/MetaTutorialLobby.h"
#include "Game/Home/PanelLobbyHero.h"
#include "Game/Home/ShopTemplates.h"
#include "Helper/AchievementHelper.h"
#include "Helper/BlueprintHelper.h"
#include "Helper/ClientUser.h"
#include "Helper/CrystalHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GameSetting.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "Helper/GoldHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/OnlineTimeHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/RewardJournal.h"
#include "Helper/SoulStoneHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Dialog.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Popup/PopupAchievement.h"
#include "Popup/PopupBuyStamina.h"
#include "Game/Home/Windows/PopupCharacterInfoVc.h"
#include "Popup/PopupCombineGem.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Game/Home/Windows/PopupGearInfo.h"
#include "Game/TowerDefense/Windows/PopupPlayerLoseTd.h"
#include "Popup/PopupSurvivalPass.h"
#include "Game/Home/Windows/PopupValuePack.h"
#include "Popup/PopupWorkshop.h"
#include "ProgressSaveSupport.h"
#include "engine/ui/Button.h"
#include "game/home/HomeTestSupport.h"

namespace {
using namespace progresssave;

// The active button at `path` under `root` (the root itself when the path is empty), clicked inside
// one frame; false when there is none.
bool tapInFrame(vessim::test::Headless& h, engine::Transform* root, std::string_view path) {
    // A null root and a path that leads nowhere both end in false, so a caller can pass on a
    // lookup without checking it first.
    engine::Transform* t = !root ? nullptr : path.empty() ? root : root->find(path);
    auto* button = t ? t->gameObject()->getComponent<engine::Button>() : nullptr;
    // Inactive or disabled buttons are refused, because emitting the click directly would reach
    // them although a player could not.
    if (!button || !button->gameObject()->activeInHierarchy() || !button->isInteractable()) return false;
    // The reference is tested again in the Input phase, so a button destroyed in between is
    // skipped rather than used.
    engine::Ref<engine::Button> target(button);
    // Shared with the system below, so that this function can see afterwards whether the click
    // went out.
    auto done = std::make_shared<bool>(false);
    // The click comes from a system in the Input phase. The rest of that frame then follows it in
    // the usual order, including anything that saves later in the frame.
    const auto id = engine::Engine::addSystem(engine::Phase::Input, [target, done] {
        if (*done || !target) return;
        *done = true;
        target->onClick().emit();
    });
    h.frames(1);
    // The system captures this one button and is taken out after its frame, so that it does not
    // stay registered for the frames that follow.
    engine::Engine::removeSystem(id);
    return *done;
}

bool tapInFrame(vessim::test::Headless& h, engine::Component* window, std::string_view path) {
    // A missing window becomes a null root and so a plain false, which lets callers hand over the
    // result of liveWindow as it is.
    return tapInFrame(h, window ? window->transform() : nullptr, path);
}

// Searches from the end, so that of several windows of one type the last in the hierarchy is
// taken. Windows already being destroyed are passed over, since they can still be found while
// their closing is under way.
template <class W>
W* liveWindow() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return nullptr;
    const auto all = canvas->gameObject()->getComponentsInChildren<W>();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!(*it)->gameObject()->isDestroying()) return *it;
    return nullptr;
}

using Values = std::vector<int64_t>;

// One player action as the test below runs it. The state that setUp prepares must not be part of
// the action, because the values are first read after it. A touched value missing from the list
// goes unchecked, and a value that changes on its own across a restart would look like a broken
// save.
struct ActionCase {
    // Also becomes part of the test's name, so it has to stay distinct once spaces and hyphens are
    // turned into underscores.
    const char* name;
    std::function<void()> setUp;                         // after the start, before the action
    // False means that a window or button was missing, which the test reports as such instead of
    // as a wrong save.
    std::function<bool(vessim::test::Headless&)> act;    // through the window's buttons
    std::function<Values()> touched;                     // every stored value the action changes
};

constexpr auto kWorkshop = PackageRewardType::Gold;
constexpr auto kGear = GearType::Hood;

// An upgrade pays with two currencies and raises one level, so a save holding only some of the
// three matches neither side.
Values gearValues() {
    return Values{GoldHelper::value(), BlueprintHelper::getBlueprint(kGear), GearHelper::getGearLevel(kGear)};
}

// The gear window's upgrade buttons, over enough gold and blueprints for several levels.
ActionCase gearUpgrade(const char* name, const char* button) {
    return {name,
            [] {
                GoldHelper::setValue(2'000'000, true);
                BlueprintHelper::setBlueprints(kGear, 5000);
            },
            [button](vessim::test::Headless& h) {
                CanvasGlobal::instance()->showPopupGearInfo(kGear, {});
                // The window gets two frames to come up before its button is looked for.
                h.frames(2);
                return tapInFrame(h, liveWindow<PopupGearInfo>(), button);
            },
            gearValues};
}

// Every balance a purchase or a claim can move: a case also sees what it did not mean to touch.
Values wallet() {
    Values v{GoldHelper::value(),      DiamondHelper::value(),      CrystalHelper::value(),  SoulStoneHelper::value(),
             MagicBookHelper::value(), FreeAdTicketHelper::value(), StaminaHelper::stamina()};
    // Walks the gear types by number, so Hood to Necklace have to stay consecutive in the enum.
    for (int g = static_cast<int>(GearType::Hood); g <= static_cast<int>(GearType::Necklace); ++g)
        v.push_back(BlueprintHelper::getBlueprint(static_cast<GearType>(g)));
    return v;
}

// Takes the first list by value and appends to that copy, so calls can be nested to join several
// groups.
Values plus(Values a, const Values& more) {
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

// Every plan's inventory as a sorted list, and every plan's inlaid gems slot by slot.
Values gemValues() {
    // Covers every plan and not only the current one, since one gem action can change several
    // plans.
    Values v;
    for (int32_t plan = 0; plan < GemHelper::FORMATION_COUNT; ++plan) {
        // A copy, so that sorting it leaves the stored inventory in its own order.
        std::vector<int32_t> inventory = GemHelper::listInventoryGems()[static_cast<size_t>(plan)];
        // The order of an inventory carries no meaning here, so a different order after loading
        // must not count as a change.
        std::sort(inventory.begin(), inventory.end());
        // The count keeps inventory and slots apart. A gem 7 in the inventory gives 1, 7 and the
        // same gem inlaid gives 0, 7. Without the count both would read as 7.
        v.push_back(static_cast<int64_t>(inventory.size()));
        v.insert(v.end(), inventory.begin(), inventory.end());
        // Inlaid gems are not sorted, because the slot a gem sits in is part of the state.
        for (int g = static_cast<int>(GearType::Hood); g <= static_cast<int>(GearType::Necklace); ++g)
            for (int32_t gem : GemHelper::getInlaidGemInGear(plan, static_cast<GearType>(g))) v.push_back(gem);
    }
    return v;
}

// Buying a hero can move the payment, the ownership, the chosen hero and the step of an
// achievement, so all four are compared together.
Values heroValues(int32_t heroId) {
    return plus(wallet(), {HeroHelper::isOwned(heroId) ? 1 : 0, HeroHelper::currentPlayerId(),
                           AchievementHelper::getCurrentStep(AchievementId::UnlockHero2)});
}

// Holds the two purchases and the last claimed index of all three tracks beside the wallet. A
// reward credited without its index moving on could be claimed twice, and an index without its
// reward would lose it.
Values passValues() {
    return plus(wallet(), {SurvivalPassHelper::isPurchasedVipPack() ? 1 : 0, SurvivalPassHelper::isPurchasedPremiumPack() ? 1 : 0,
                           SurvivalPassHelper::lastClaimedPassFreeIndex(), SurvivalPassHelper::lastClaimedPassVipIndex(),
                           SurvivalPassHelper::lastClaimedPassPremiumIndex()});
}

constexpr int32_t kHeroForSale = 1;  // the first card of the hero table, sold for diamonds
const int32_t kRareRobe = gemIdToRawData(GemId(GemGrade::Rare, GearType::Robe, GemEffect::CritDmg));

// Same grade and gear but five different effects, so kRareRobe occurs once and can be taken out of
// an inventory on its own.
std::vector<int32_t> fiveRareRobeGems() {
    return {kRareRobe, gemIdToRawData(GemId(GemGrade::Rare, GearType::Robe, GemEffect::SkillDmg)),
            gemIdToRawData(GemId(GemGrade::Rare, GearType::Robe, GemEffect::FireDmg)),
            gemIdToRawData(GemId(GemGrade::Rare, GearType::Robe, GemEffect::SkillCd)),
            gemIdToRawData(GemId(GemGrade::Rare, GearType::Robe, GemEffect::DmgBossBoost))};
}

// Gives null when the lobby or the path is missing, which pointerTap accepts and answers with
// false.
engine::GameObject* lobbyObject(std::string_view path) {
    engine::GameObject* lobby = engine::GameObject::find("Lobby");
    engine::Transform* t = lobby ? lobby->transform()->find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// A finger down on the object's centre in one frame and up in the next, as on the home screen.
bool pointerTap(vessim::test::Headless& h, const engine::GameObject* go) {
    // True only says that the object was active and the finger went down and up. Whether something
    // reacted shows in the values compared later.
    if (!go || !go->activeInHierarchy()) return false;
    // The tap goes through real pointer input at a screen position, so anything lying over the
    // object would catch it.
    const engine::Vector2 p = hometest::screenCentre(go);
    engine::Input::feedPointerDown(p);
    h.frames(1);
    engine::Input::feedPointerUp(p);
    h.frames(1);
    return true;
}

// A returning player on the home screen, the hero page open.
bool openLobbyHeroes(vessim::test::Headless& h) {
    // Far enough on for the hero page to be open.
    StageHelper::setReached(GameMode::Day, 9);
    // The progress, tutorial marks and user name are stored before the scene loads, so that the
    // home screen comes up as it does for a returning player, without a tutorial or a name prompt
    // in the way of the taps.
    StageHelper::setReached(GameMode::Night, 5);
    GameSetting::setPresentedTutorial();
    if (!ClientUser::hasStoredUserName()) ClientUser::saveUsername("Tester");
    engine::Prefs::setInt(MetaTutorialLobby::KEY_SHOWN, 1);
    if (!engine::SceneManager::loadSceneNow(SceneHelper::SCENE_HOME)) return false;
    h.frames(2);
    // Time for the home screen to settle before the page is changed.
    h.seconds(0.4f);
    MainUIPanel* panel = MainUIPanel::instance();
    if (!panel) return false;
    panel->goToPage(1);
    // The page has to finish moving first, because the tap below uses the button's position on
    // screen.
    h.seconds(0.7f);
    // The instance is asked for after the tap, since the tap is what brings the hero panel up.
    return pointerTap(h, lobbyObject("Pages/Content/PageHeroes/TabGemHero/ButtonHero")) && PanelLobbyHero::instance();
}

// The usual path for a window with one button: open it, give it two frames, and tap inside the
// newest one of its type.
template <class W>
bool openAndTap(vessim::test::Headless& h, const std::function<void()>& open, std::string_view button) {
    open();
    h.frames(2);
    return tapInFrame(h, liveWindow<W>(), button);
}

ActionCase passTrack(const char* name, const char* button) {
    return {name,
            [] {
                // Enough crystals for either track, so the purchase cannot fail for lack of them.
                CrystalHelper::setValue(5000, true);
                // Spent stamina moves the pass forward, so the purchase is made on a pass that is
                // already in progress.
                SurvivalPassHelper::onSpendStamina(95);
            },
            [button](vessim::test::Headless& h) {
                return openAndTap<PopupSurvivalPass>(h, [] { CanvasGlobal::instance()->showPopupSurvivalPass(); }, button);
            },
            passValues};
}

// A value pack's tile in the value pack window, bought by its price (an ad takes a ticket here).
ActionCase valuePack(const char* name, PackageType type) {
    return {name,
            [] {
                DiamondHelper::setValue(5000, true);
                FreeAdTicketHelper::setValue(3, true);
            },
            [type](vessim::test::Headless& h) {
                CanvasGlobal::instance()->showPopupValuePack();
                h.frames(2);
                // The tile is found by its package type and not by its place in the list, so the
                // order of the packs does not matter.
                for (ILvPopupValuePack* tile : CanvasGlobal::instance()->gameObject()->getComponentsInChildren<ILvPopupValuePack>())
                    if (tile->packageType == type) {
                        if (!tapInFrame(h, tile, "NodeButtonBuy/ButtonBuy")) return false;
                        h.seconds(1.f);  // an ad's reward arrives in a frame of its own
                        return true;
                    }
                return false;
            },
            [type] { return plus(wallet(), {ProductPackageHelper::getLastDayPurchasedPackage(type)}); }};
}

// Runs when the tests are registered, before any game is started. It may therefore only build the
// functions, and everything that needs the engine has to stay inside them.
std::vector<ActionCase> actions() {
    return {
        gearUpgrade("gear upgrade", "ButtonUpgrade"),
        gearUpgrade("gear quick upgrade", "ButtonQuickUpgrade"),
        {"workshop upgrade",
         [] { DiamondHelper::setValue(5000, true); },
         [](vessim::test::Headless& h) {
             // The window calls back when it has closed. Nothing is to be redrawn here, so the
             // callback is empty.
             CanvasGlobal::instance()->showPopupWorkshopUpgrade(kWorkshop, WorkshopHelper::getWorkshopInfo(kWorkshop), [] {});
             h.frames(2);
             auto* w = liveWindow<PopupWorkshopUpgrade>();
             if (!tapInFrame(h, w, "ButtonUpgrade")) return false;
             // The action counts as finished only after the closing, so writes made during it
             // belong to those started from below.
             h.seconds(1.f);  // the close animation and its callback
             return true;
         },
         [] { return Values{DiamondHelper::value(), WorkshopHelper::isUpgrading(kWorkshop) ? 1 : 0}; }},
        {"stamina shop",
         [] { DiamondHelper::setValue(5000, true); },
         [](vessim::test::Headless& h) {
             CanvasGlobal::instance()->showPopupBuyStamina();
             h.frames(2);
             return tapInFrame(h, liveWindow<PopupBuyStamina>(), "OfferDiamond/ButtonDiamond");
         },
         [] { return Values{DiamondHelper::value(), StaminaHelper::stamina()}; }},
        {"tower-defence defeat",
         [] { DiamondHelper::setValue(70, true); },
         [](vessim::test::Headless& h) {
             // The pending reward is added to the balance, so the sum rises once. It is 70 before
             // the window, 70 plus the reward while that is still owed, and the same when it has
             // been paid and is no longer pending. A save with both or neither of the two would
             // stand out.
             CanvasGlobal::instance()->showPopupPlayerLoseTd();
             h.frames(2);
             if (!tapInFrame(h, liveWindow<PopupPlayerLoseTd>(), "ButtonGetReward")) return false;
             h.seconds(1.f);
             return true;
         },
         // What the window shows is owed from its first frame: a kill while it is open still pays it.
         [] { return Values{DiamondHelper::value() + (RewardJournal::hasPending() ? PopupPlayerLoseTd::REWARD_PLAIN : 0)}; }},
        {"hero purchase on the hero card",
         [] { DiamondHelper::setValue(5000, true); },
         [](vessim::test::Headless& h) {
             // Opens the card at position 0, which is the hero with the id kHeroForSale.
             return openAndTap<PopupCharacterInfoVc>(h, [] { CanvasGlobal::instance()->showPopupCharacterInfo(0); }, "Root/ButtonDiamond");
         },
         [] { return heroValues(kHeroForSale); }},
        {"hero purchase in the lobby",
         [] { DiamondHelper::setValue(5000, true); },
         [](vessim::test::Headless& h) {
             if (!openLobbyHeroes(h)) return false;
             PanelLobbyHero* heroes = PanelLobbyHero::instance();
             // The hero's card has to be tapped first, because the purchase button sits in the
             // info panel shared by all heroes.
             for (const auto& item : heroes->listItemHero)
                 if (item && item->heroId() == kHeroForSale && !pointerTap(h, item->gameObject())) return false;
             return pointerTap(h, lobbyObject("Pages/Content/PageHeroes/PanelLobbyHero/PanelLobbyHeroInfo/Body/ButtonDiamond"));
         },
         [] { return heroValues(kHeroForSale); }},
        {"gem removal",
         [] {
             // The gem is added to every plan but inlaid only in the current one, so the other
             // plans show whether the removal leaves them alone.
             GemHelper::addGemToAllInventories(kRareRobe, false, true);
             GemHelper::inlayGemCurrentFormation(GearType::Robe, kRareRobe);
         },
         [](vessim::test::Headless& h) {
             // The window takes GemData while the store holds raw numbers, so the inlaid gems are
             // converted first.
             std::vector<GemData> inlaid;
             for (int32_t gem : GemHelper::getInlaidGemInGearCurrentFormation(GearType::Robe)) inlaid.push_back(GemData::fromRawData(gem));
             CanvasGlobal::instance()->showPopupGearInfo(GearType::Robe, inlaid);
             h.frames(2);
             PopupGearInfo* w = liveWindow<PopupGearInfo>();
             // An empty path taps the slot itself. This selects the gem, and only then is there
             // something for the remove button to act on.
             if (!w || w->listItemInlaid.empty() || !tapInFrame(h, w->listItemInlaid[0].get(), "")) return false;
             h.frames(1);
             return tapInFrame(h, w->itemRemove.get(), "NodeButtonInlayRemove/NodeButtonInlayRemoveNegative");
         },
         [] { return plus(wallet(), gemValues()); }},
        {"combining with a gem inlaid in another plan",
         [] {
             for (int32_t plan = 0; plan < GemHelper::FORMATION_COUNT; ++plan) GemHelper::saveInventory(plan, fiveRareRobeGems(), true);
             // In plan 2 the gem moves from the inventory into a slot, so the five gems are still
             // all there but not in one place. The combination then has to change inventories and
             // a slot, and a save between the two would show a gem lost or doubled.
             GemHelper::removeGemFromInventory(2, kRareRobe, true);
             GemHelper::setInlaidGemInGear(2, GearType::Robe, {kRareRobe});
         },
         [](vessim::test::Headless& h) {
             // Lists the same five gems that the plans were filled with, so the window offers a
             // group the player really holds.
             std::vector<GemData> group;
             for (int32_t gem : fiveRareRobeGems()) group.push_back(GemData::fromRawData(gem));
             if (!openAndTap<PopupCombineGem>(h, [group] { CanvasGlobal::instance()->showPopupCombineGem({group}, {}); }, "ButtonCombine"))
                 return false;
             h.frames(2);
             // Combining asks once more in a dialog, and the action begins only with its right
             // button.
             if (!tapInFrame(h, liveWindow<Dialog>(), "ButtonRight")) return false;
             h.seconds(1.f);
             return true;
         },
         [] { return plus(wallet(), gemValues()); }},
        valuePack("value pack for diamonds", PackageType::ValuePack4),
        valuePack("value pack for an ad", PackageType::ValuePack1),
        {"free-ad gem chest",
         [] { FreeAdTicketHelper::setValue(1, true); },  // the ad gate takes a ticket in place of an ad
         [](vessim::test::Headless& h) {
             // The chest's tile is put straight on the canvas, so the shop page need not be
             // opened.
             engine::GameObject* tile = ShopTemplates::placeGemSupplyBox(CanvasGlobal::instance()->gameObject(), GemSupplyType::Sparkling);
             h.frames(1);
             if (!tapInFrame(h, tile ? tile->transform() : nullptr, "ButtonGetFreeAd")) return false;
             h.frames(2);
             return true;
         },
         [] {
             // The gem drawn may differ from run to run. That does no harm, as the values after
             // the action are read from the same run that wrote the files. The free chest's count
             // and the progress to the featured gem have to move together with it.
             return plus(plus(wallet(), gemValues()),
                         {TimedRewardHelper::getRewardSnapshot(TimedRewardId::SparklingGemSupply).availableCount,
                          GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Sparkling)});
         }},
        {"ticket pack",
         [] { DiamondHelper::setValue(5000, true); },
         [](vessim::test::Headless& h) {
             CanvasGlobal::instance()->showPopupFreeAdTicket();
             h.frames(2);
             auto* w = liveWindow<PopupFreeAdTicket>();
             return w && !w->listItemPack.empty() && tapInFrame(h, w->listItemPack[1].get(), "Button");
         },
         wallet},
        passTrack("pass VIP track", "ButtonVip"),
        passTrack("pass premium track", "ButtonPremium"),
        {"pass claim",
         [] {
             // With both tracks bought, one tap claims from the free, VIP and premium tracks, so
             // three indexes and their rewards have to reach the save together.
             SurvivalPassHelper::setPurchasedVipPack();
             SurvivalPassHelper::setPurchasedPremiumPack();
             SurvivalPassHelper::onSpendStamina(95);
         },
         [](vessim::test::Headless& h) {
             return openAndTap<PopupSurvivalPass>(h, [] { CanvasGlobal::instance()->showPopupSurvivalPass(); }, "ButtonClaimAll");
         },
         passValues},
        {"daily claim",
         [] {},
         [](vessim::test::Headless& h) {
             CanvasGlobal::instance()->showPopupDailyReward();
             h.frames(2);
             auto* w = liveWindow<PopupDailyReward>();
             // The window names its button itself, so the path is empty. A missing button becomes
             // a null root and ends in false.
             return w && tapInFrame(h, w->buttonGet.get() ? w->buttonGet->transform() : nullptr, "");
         },
         [] {
             // The signed day and the remaining claim are compared with the wallet, since a reward
             // saved without them could be collected again.
             return plus(wallet(), {OnlineTimeHelper::getSignedDay(),
                                    TimedRewardHelper::getRewardSnapshot(TimedRewardId::DailyReward).availableCount});
         }},
        {"achievement claim",
         [] { AchievementHelper::setAchivementPassNight(1); },
         [](vessim::test::Headless& h) {
             CanvasGlobal::instance()->showPopupAchievement();
             h.frames(2);
             // Picks the row by its achievement, because the place of a row in the list is not
             // fixed here.
             for (ILvAchievement* row : CanvasGlobal::instance()->gameObject()->getComponentsInChildren<ILvAchievement>())
                 if (row->achievementAsset.achievementId == AchievementId::PassNight1) return tapInFrame(h, row, "ButtonComplete");
             return false;
         },
         [] { return plus(wallet(), {AchievementHelper::isRewardClaimed(AchievementId::PassNight1) ? 1 : 0}); }},
    };
}

// GoogleTest uses this to show a parameter by its name instead of as raw bytes.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class ActionCommitTest : public vessim::test::HeadlessTest, public ::testing::WithParamInterface<ActionCase> {};

// Runs the action once in a live game and keeps each file written on the way. It then starts the
// game from each of these files in turn, as if it had been killed right after that write, and
// compares the values with those before and after the action.
TEST_P(ActionCommitTest, EveryWriteIsAllOfTheActionOrNoneOfIt) {
    const ActionCase& c = GetParam();
    startGame(h);
    ASSERT_NE(CanvasGlobal::instance(), nullptr);
    c.setUp();
    // A frame for whatever setUp set off, so that it does not spill over into the action.
    h.frames(1);
    const Values before = c.touched();
    // Counted after setUp, so that its writes, which hold a state from before the preparations
    // were complete, are not checked.
    const size_t firstWrite = h.writes().size();
    ASSERT_TRUE(c.act(h)) << "the action's button was not there to tap";
    const Values after = c.touched();
    // If both sides were equal, each file would pass the check below and the test would show
    // nothing.
    ASSERT_NE(before, after) << "the action changed nothing";
    // Copied out, because the restarts below go on using the same harness and its list of writes.
    const std::vector<std::string> written(h.writes().begin() + static_cast<std::ptrdiff_t>(firstWrite), h.writes().end());
    ASSERT_FALSE(written.empty());
    for (size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE("a kill right after write " + std::to_string(i + 1) + " of " + std::to_string(written.size()));
        h.restartFrom(written[i]);
        startGame(h);
        // With 100 gold at level 1 before and 40 gold at level 2 after, a file that reads 40 gold
        // at level 1 equals neither list and fails.
        const Values seen = c.touched();
        EXPECT_TRUE(seen == before || seen == after) << "a mixture of before and after";
    }
    // The loop alone would also accept files that all hold the state before. This start makes sure
    // that the finished action really reached the save.
    h.restartFrom(written.back());
    startGame(h);
    EXPECT_EQ(c.touched(), after) << "the last write holds the whole action";
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionCommitTest, ::testing::ValuesIn(actions()),
                         [](const ::testing::TestParamInfo<ActionCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "tower-defence defeat" becomes "tower_defence_defeat".
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
