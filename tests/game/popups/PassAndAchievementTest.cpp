// The season pass window (statuses, claim-all, the paid tracks, the reset, the list position) and
// the achievements window (order, texts, claim).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Helper/AchievementHelper.h"
#include "Helper/CrystalHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/BlueprintHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "PopupsTestSupport.h"
#include "Popup/PopupAchievement.h"
#include "Popup/PopupSurvivalPass.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace popuptest;
using P = SurvivalPassHelper;
using S = PassRewardStatus;

// Each test sets up state through the static helpers, opens a window through the global canvas,
// taps its buttons by name, then compares the widgets with what the helpers have stored. The pass
// tests run on the fixture's ten identical tiers of 30 stamina, so expected totals are plain
// multiples of the tiers claimed. The achievement tests put four entries of their own into the
// shared database before opening the window. A claim can leave a reward window open, so
// closeRewards() has to run before a later step relies on there being none.
class PassTest : public PopupsTest {
protected:
    // The result is null when no live window is found, so check it before reading its fields.
    PopupSurvivalPass* open() {
        global->showPopupSurvivalPass();
        frames(2);
        return window<PopupSurvivalPass>();
    }
    // What a cell shows: "locked", "claimed", "ready" or "progress".
    static std::string look(const engine::Ref<CellSurvivalPassReward>& cell) {
        // The order of the checks decides: a locked marker hides whatever the other widgets say,
        // and a claimed one outranks the active frame. "progress" is what remains when none of the
        // three is on.
        if (cell->markerLocked->activeSelf()) return "locked";
        if (cell->markerClaimed->activeSelf()) return "claimed";
        return cell->frameActive->activeSelf() ? "ready" : "progress";
    }
    // This is the position relative to the anchors, not localPosition(), so compare it only with
    // values on the same footing, such as multiples of rowPitch.
    static float y(const engine::Ref<engine::Transform>& t) {
        return engine::RectTransform::cast(t.get())->anchoredPosition().y;
    }
};

TEST_F(PassTest, NinetyFiveStaminaMakesThreeTiersReadyAndThePaidCellsStayLockedUntilBought) {
    // 95 stamina is three full tiers (3 x 30) with 5 left over, which is why the bar below reads
    // 5/30.
    P::onSpendStamina(95);
    PopupSurvivalPass* pass = open();
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->listItem.size(), 10u);
    EXPECT_NEAR(pass->progressBarStamina->value(), 5.f / 30.f, 1e-5f);
    EXPECT_EQ(pass->textStamina->text(), "5/30");
    // Four rows cover both sides of the boundary: indexes 0 to 2 are complete and index 3 is the
    // tier under way.
    for (int tierIndex = 0; tierIndex < 4; ++tierIndex) {
        ILvSurvivalPass* row = pass->listItem[static_cast<size_t>(tierIndex)].get();
        const bool ready = tierIndex < 3;
        EXPECT_EQ(look(row->cellFree), ready ? "ready" : "progress") << tierIndex;
        // Completing a tier does not unlock its paid cells; the track has to be bought first.
        EXPECT_EQ(look(row->cellVip), "locked") << tierIndex;
        EXPECT_EQ(look(row->cellPremium), "locked") << tierIndex;
        EXPECT_EQ(row->frameLevel->color(), ready ? pass->colorReadyClaimPrimary : pass->colorInProgress) << tierIndex;
        EXPECT_EQ(row->textLevel->text(), std::to_string(tierIndex + 1));
    }

    // Short of crystals: the store's toast, nothing bought.
    CrystalHelper::setValue(299, true);
    // 299 is one crystal short of the price, so a refused purchase must leave the balance
    // untouched.
    ASSERT_TRUE(tap(pass, "ButtonVip"));
    EXPECT_TRUE(toasted());
    EXPECT_FALSE(P::isPurchasedVipPack());
    EXPECT_EQ(CrystalHelper::value(), 299);

    // Exactly 300 is enough, and the balance drops to 0.
    CrystalHelper::setValue(300, true);
    ASSERT_TRUE(tap(pass, "ButtonVip"));
    EXPECT_TRUE(P::isPurchasedVipPack());
    EXPECT_EQ(CrystalHelper::value(), 0);
    // The two packs are bought separately: the VIP button goes away while the premium one stays on
    // offer.
    EXPECT_FALSE(shown(pass, "ButtonVip"));
    EXPECT_TRUE(shown(pass, "ButtonPremium"));
    EXPECT_EQ(look(pass->listItem[0]->cellVip), "ready") << "completed tiers of a bought track are claimable at once";
    EXPECT_EQ(look(pass->listItem[3]->cellVip), "progress");
    EXPECT_EQ(look(pass->listItem[0]->cellPremium), "locked");

    // Claim-all takes the free and the VIP track only.
    const int32_t gold = GoldHelper::value();
    ASSERT_TRUE(tap(pass, "ButtonClaimAll"));
    // Three completed tiers at 100 gold each on the free track.
    EXPECT_EQ(GoldHelper::value(), gold + 300);
    // The claimed indexes count from zero, so 2 is the third tier and -1 means that nothing on the
    // track was claimed.
    EXPECT_EQ(P::lastClaimedPassFreeIndex(), 2);
    EXPECT_EQ(P::lastClaimedPassVipIndex(), 2);
    EXPECT_EQ(P::lastClaimedPassPremiumIndex(), -1);
    EXPECT_EQ(look(pass->listItem[2]->cellPremium), "locked");
}

TEST_F(PassTest, ClaimAllWithEveryTrackMergesTheCurrenciesAndASecondClaimDoesNothing) {
    // Setting the flags directly skips the price, so this test needs no crystals.
    P::setPurchasedVipPack();
    P::setPurchasedPremiumPack();
    P::onSpendStamina(95);
    PopupSurvivalPass* pass = open();
    const int32_t gold = GoldHelper::value();
    const int32_t diamonds = DiamondHelper::value();
    const int32_t hoods = BlueprintHelper::getBlueprint(GearType::Hood);
    ASSERT_TRUE(tap(pass, "ButtonClaimAll"));

    PopupListPackageReward* rewards = rewardWindow();
    ASSERT_NE(rewards, nullptr);
    // Gold and diamonds are summed over the three tiers (3 x 100 and 3 x 10) into one entry each,
    // while the blueprints stay three entries of one. The vectors are compared in order, so
    // currencies must come first.
    const std::vector<PackageItem> expected{item(PackageRewardType::Gold, 300), item(PackageRewardType::Diamond, 30),
                                            item(PackageRewardType::BlueprintHood, 1), item(PackageRewardType::BlueprintHood, 1),
                                            item(PackageRewardType::BlueprintHood, 1)};
    EXPECT_EQ(rewards->listReward, expected);
    EXPECT_EQ(GoldHelper::value(), gold + 300);
    EXPECT_EQ(DiamondHelper::value(), diamonds + 30);
    EXPECT_EQ(BlueprintHelper::getBlueprint(GearType::Hood), hoods + 3);
    EXPECT_EQ(P::lastClaimedPassFreeIndex(), 2);
    EXPECT_EQ(P::lastClaimedPassVipIndex(), 2);
    EXPECT_EQ(P::lastClaimedPassPremiumIndex(), 2);
    // The open window has to redraw its cells by itself after the claim; nothing here calls
    // refreshAll().
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(look(pass->listItem[static_cast<size_t>(t)]->cellFree), "claimed");
        EXPECT_EQ(look(pass->listItem[static_cast<size_t>(t)]->cellPremium), "claimed");
    }
    // Without this the null check below would find the window of the first claim.
    closeRewards();

    // The button still takes taps with nothing left to claim, since tap() returns false for an
    // inactive or non-interactable one.
    ASSERT_TRUE(tap(pass, "ButtonClaimAll"));
    frames(2);
    EXPECT_EQ(rewardWindow(), nullptr) << "nothing new: no reward window";
    EXPECT_EQ(GoldHelper::value(), gold + 300);
}

TEST_F(PassTest, StaminaFarPastTheLastTierClaimsUpToTheLastTierAndTheLineStopsThere) {
    // Twenty-five tiers' worth of stamina on a pass of ten.
    P::onSpendStamina(30 * 25);
    PopupSurvivalPass* pass = open();
    ASSERT_NE(pass, nullptr);
    const int32_t gold = GoldHelper::value();
    ASSERT_TRUE(tap(pass, "ButtonClaimAll"));
    EXPECT_EQ(GoldHelper::value(), gold + 1000) << "ten tiers, no more";
    EXPECT_EQ(P::lastClaimedPassFreeIndex(), 9);
    // Down is negative: the tenth row's line lies nine pitches below the first row's, however much
    // stamina lies beyond the last tier.
    EXPECT_EQ(y(pass->lineContainer), -pass->lineOffset - pass->rowPitch * 9);
    // The list is moved up by six pitches, so tier 7 is the first one in view; with nine tiers
    // done the reset test expects five.
    EXPECT_EQ(y(pass->layoutItem), pass->rowPitch * 6);
    EXPECT_TRUE(shown(pass, "ButtonReset"));
}

// The line lies in the gap under the last completed row (above the first row with none done), in
// the rows' own coordinates, and is drawn after every row, so no row's background hides it.
TEST_F(PassTest, TheProgressLineSitsInTheGapUnderTheLastCompletedRowAndOverTheRows) {
    PopupSurvivalPass* pass = open();
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->listItem.size(), 10u);
    // Adding the rect's edges to the local position puts the line and the rows in one coordinate
    // system, whatever their pivots are. It holds only while they share a parent.
    const auto edges = [](engine::Transform* t) {
        engine::RectTransform* rt = engine::RectTransform::cast(t);
        const engine::Rect r = rt->rect();
        const float at = rt->localPosition().y;
        return std::pair<float, float>{at + r.yMin(), at + r.yMax()};  // bottom, top in the content
    };
    // The cases are none done, the first, one in the middle, all but one, and all ten.
    for (const int32_t completed : {0, 1, 3, 9, 10}) {
        SCOPED_TRACE(completed);
        // onSpendStamina() adds to the total, so only the difference is passed: going from 1 to 3
        // completed tiers spends 90 - 30 = 60.
        P::onSpendStamina(30 * completed - P::spentStamina());
        // The window is already open, so it must be refreshed by hand, and a frame passes before
        // the edges are measured.
        pass->refreshAll();
        frames(1);
        const auto [lineBottom, lineTop] = edges(pass->lineContainer.get());
        if (completed > 0) {
            const float rowBottom = edges(pass->listItem[static_cast<size_t>(completed - 1)]->transform()).first;
            EXPECT_LE(lineTop, rowBottom + 0.01f) << "under the last completed row";
        } else {
            EXPECT_GE(lineBottom, edges(pass->listItem[0]->transform()).second - 0.01f) << "above the first row";
        }
        // With all ten done there is no next row, and index 10 would be past the end of the list.
        if (completed < 10) {
            const float nextTop = edges(pass->listItem[static_cast<size_t>(completed)]->transform()).second;
            EXPECT_GE(lineBottom, nextTop - 0.01f) << "over the next row";
        }
    }
    for (const auto& row : pass->listItem)
        EXPECT_GT(pass->lineContainer->getSiblingIndex(), row->transform()->getSiblingIndex()) << "drawn after the rows";
}

TEST_F(PassTest, TheResetIsOfferedAfterTheLastFreeRewardAndStartsAFreshSeason) {
    P::onSpendStamina(30 * 9);
    PopupSurvivalPass* pass = open();
    // A pitch of zero would let the position check below pass without any scrolling.
    ASSERT_GT(pass->rowPitch, 0.f);
    EXPECT_FALSE(shown(pass, "ButtonReset"));
    EXPECT_EQ(y(pass->layoutItem), pass->rowPitch * 5) << "nine tiers done: the list shows tier 6 on";
    ASSERT_TRUE(tap(pass, "ButtonClaimAll"));
    EXPECT_FALSE(shown(pass, "ButtonReset")) << "tier 10 is not claimed yet";
    closeRewards();

    // The tenth tier is completed while the window is open: 270 + 30 = 300 stamina.
    P::onSpendStamina(30);
    pass->refreshAll();
    ASSERT_TRUE(tap(pass, "ButtonClaimAll"));
    // Neither paid pack is bought here, so the unclaimed paid tracks do not hold the reset back.
    EXPECT_TRUE(shown(pass, "ButtonReset"));
    closeRewards();

    ASSERT_TRUE(tap(pass, "ButtonReset"));
    EXPECT_EQ(P::spentStamina(), 0);
    // "progress" rules out both "claimed" and "ready", so the reset must clear the claimed index
    // along with the stamina.
    for (const auto& row : pass->listItem) EXPECT_EQ(look(row->cellFree), "progress");
    engine::RectTransform* first = engine::RectTransform::cast(pass->listItem[0]->transform());
    EXPECT_GT(y(pass->lineContainer), first->localPosition().y + first->rect().yMax()) << "the line is above the first row";
    EXPECT_EQ(pass->textStamina->text(), "0/30");
}

// ---- Achievements ----

class AchievementTest : public PopupsTest {
protected:
    // The base class boots the game first. Replacing the list afterwards is early enough because
    // the achievements window is opened later, inside the tests.
    void SetUp() override {
        PopupsTest::SetUp();
        using A = AchievementId;
        database->listAchievement = {
            achievement(A::PassNight5, 5, "Survive {[VALUE]}", item(PackageRewardType::Diamond, 50)),
            achievement(A::KillMonster500, 500, "Slay {[VALUE]} monsters", item(PackageRewardType::Gold, 700)),
            achievement(A::PassDay3, 3, "Hold {[VALUE]}", item(PackageRewardType::Crystal, 20)),
            achievement(A::CollectGemLegend1, 1, "Find {[VALUE]} gem of grade {[VALUE2]}", item(PackageRewardType::Gold, 5)),
        };
    }
    // Rows are read from the window's hierarchy, so their order is the displayed one; with no
    // window open the result is empty.
    std::vector<ILvAchievement*> rows() const {
        PopupAchievement* w = window<PopupAchievement>();
        return w ? w->layoutItem->gameObject()->getComponentsInChildren<ILvAchievement>() : std::vector<ILvAchievement*>{};
    }
    std::vector<AchievementId> order() const {
        std::vector<AchievementId> ids;
        for (ILvAchievement* r : rows()) ids.push_back(r->achievementAsset.achievementId);
        return ids;
    }
    // Each button has a fixed place in the string, so an exact match also proves that the other
    // two are hidden: two lit at once would read "IC-".
    static std::string buttons(const ILvAchievement* r) {
        return std::string(r->buttonIncomplete->activeSelf() ? "I" : "-") + (r->buttonComplete->activeSelf() ? "C" : "-") +
               (r->buttonClaimed->activeSelf() ? "D" : "-");
    }
};

TEST_F(AchievementTest, ReadyRowsComeFirstThenRowsInProgressThenClaimedOnesAndAClaimTurnsItsRowInPlace) {
    using A = AchievementId;
    AchievementHelper::setAchivementPassNight(7);  // 7 of 5: ready, capped in the title
    AchievementHelper::setAchivementKillMonster(120);
    AchievementHelper::setAchivementPassDay(3);
    AchievementHelper::setStep(A::CollectGemLegend1, 1);
    AchievementHelper::setRewardClaimed(A::CollectGemLegend1);
    global->showPopupAchievement();
    frames(2);
    // Rows of the same state keep their database order: PassNight5 and PassDay3 are both ready and
    // the former is listed first.
    ASSERT_EQ(order(), (std::vector<A>{A::PassNight5, A::PassDay3, A::KillMonster500, A::CollectGemLegend1}));

    const auto r = rows();
    struct Row {
        const char* title;
        const char* description;
        const char* buttons;
    };
    // The placeholder is filled according to the kind of goal: "Night 5" and "Day 3", but a bare
    // 500 for monsters. The second placeholder becomes the grade's name.
    const Row expected[4] = {{"Goal PassNight5 (5/5)", "Survive Night 5", "-C-"},
                             {"Goal PassDay3 (3/3)", "Hold Day 3", "-C-"},
                             {"Goal KillMonster500 (120/500)", "Slay 500 monsters", "I--"},
                             {"Goal CollectGemLegend1 (1/1)", "Find 1 gem of grade Legendary", "--D"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i]->textTitle->text(), expected[i].title);
        EXPECT_EQ(r[i]->textContent->text(), expected[i].description);
        EXPECT_EQ(buttons(r[i]), expected[i].buttons);
    }
    PopupAchievement* popup = window<PopupAchievement>();
    EXPECT_EQ(r[2]->textTitle->color(), popup->colorIncomplete);
    EXPECT_EQ(r[0]->textTitle->color(), popup->colorComplete);
    EXPECT_EQ(r[0]->textRewardAmount->text(), "50");

    const int32_t diamonds = DiamondHelper::value();
    ASSERT_TRUE(tap(r[0], "ButtonComplete"));
    EXPECT_EQ(DiamondHelper::value(), diamonds + 50);
    EXPECT_TRUE(AchievementHelper::isRewardClaimed(A::PassNight5));
    EXPECT_EQ(buttons(r[0]), "--D");
    EXPECT_EQ(order().front(), A::PassNight5) << "not re-sorted while open";
    // The handler is called directly because the claim button is hidden by now and tap() would
    // refuse it.
    r[0]->onClickButtonClaim();
    EXPECT_EQ(DiamondHelper::value(), diamonds + 50) << "one reward per achievement";

    closeRewards();
    popup->Close();
    seconds(0.5f);
    global->showPopupAchievement();
    frames(2);
    // Reopening sorts afresh: PassNight5 is now claimed and drops behind the row in progress, yet
    // stays ahead of CollectGemLegend1 by database order.
    EXPECT_EQ(order(), (std::vector<A>{A::PassDay3, A::KillMonster500, A::PassNight5, A::CollectGemLegend1}));
}

TEST_F(AchievementTest, TheRowButtonsWordsStayOnOneLineInsideTheButtonWithTheRealFont) {
    // Measured with the font the pictures are drawn with: the fixed-advance metrics of the other
    // tests are narrower than "Go on" in bold.
    engine::render::install(engine::render::createOffscreen(540, 960));
    // One row becomes ready and one claimed, while the other two stay in progress, so the rows
    // cover all three states.
    AchievementHelper::setAchivementPassNight(7);
    AchievementHelper::setStep(AchievementId::CollectGemLegend1, 1);
    AchievementHelper::setRewardClaimed(AchievementId::CollectGemLegend1);
    global->showPopupAchievement();
    frames(2);
    ASSERT_EQ(rows().size(), 4u);
    std::set<std::string> seen;
    for (ILvAchievement* row : rows())
        for (const engine::GameObject* button : {row->buttonIncomplete.get(), row->buttonComplete.get(), row->buttonClaimed.get()}) {
            // The flag includes inactive objects; two of the three buttons in a row are hidden,
            // and their labels are measured too.
            engine::Text* label = button->getComponentInChildren<engine::Text>(true);
            ASSERT_NE(label, nullptr);
            SCOPED_TRACE(label->text());
            seen.insert(label->text());
            const engine::TextLayout& layout = label->layout();
            ASSERT_FALSE(layout.pieces.empty());
            // Pieces on the same line share one y, so a wrapped word would show up as a different
            // value.
            for (const engine::TextPiece& piece : layout.pieces) EXPECT_FLOAT_EQ(piece.box.y, layout.pieces.front().box.y);
            EXPECT_LE(layout.size.x, label->rectTransform()->rect().width + 0.5f);
            // A lower bound on the size keeps the words from passing by being shrunk until they
            // fit.
            EXPECT_GE(layout.pieces.front().size, 26.f);
        }
    EXPECT_EQ(seen, (std::set<std::string>{"Go on", "Claim", "Done"}));
    // Removing the backend gives the tests that follow the fixed-advance metrics again.
    engine::render::uninstall();
}

}  // namespace
