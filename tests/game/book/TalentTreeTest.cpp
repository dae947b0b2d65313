// The citadel talent tree (its window and the castle page's night panel), the detail bubble both
// diamond trees share, and the lobby's talent button.
#include <gtest/gtest.h>

#include "BookTestSupport.h"
#include "Game/Home/MainUIPanel.h"
#include "Game/Home/PanelTalentDetail.h"
#include "Game/Home/TalentTreeVessim.h"
#include "Game/Home/UiDirectorTalent.h"
#include "Helper/TdLevelHelper.h"
#include "Helper/AnalyticsLog.h"
#include "Helper/DiamondHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/TalentHelperTd.h"
#include "Helper/TalentHelperVc.h"
#include "Game/Home/Windows/PopupTalentTowerDefense.h"
#include "Game/Home/Windows/PopupTalentVessim.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace {

using namespace booktest;

// The values of the newest analytics row.
std::vector<std::string> lastRow() {
    // The records are read from the back, so the first Row met is the newest one, and records of
    // another kind in between are skipped. With no Row at all the result is empty, so a comparison
    // against expected values fails instead of reading a missing element.
    const auto& records = AnalyticsLog::recent();
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (it->kind == AnalyticsLog::Record::Kind::Row) return it->values;
    return {};
}

// The tests drive the real windows by taps and then read the result both from the widgets and from
// the stores behind them (diamonds, owned talents, analytics).
class TalentTreeTest : public BookTest {
protected:
    // Half a second of game time passes before the window is looked up. The result is null when no
    // such window is found, so callers that go on to use the tree assert on it first.
    TalentTreeVessim* openTree() {
        global->showPopupTalentVessim();
        seconds(0.5f);
        PopupTalentVessim* popup = window<PopupTalentVessim>();
        return popup ? popup->tree.get() : nullptr;
    }
    static ILvTalentVessim* rowAt(TalentTreeVessim* tree, size_t i) { return tree->listItem.at(i).get(); }
    // Whether each icon shows owned, and where the red notices are, row by row: "O" owned, "!"
    // buyable now, "-" neither, " " no icon.
    static std::string picture(TalentTreeVessim* tree) {
        // The order of the checks matters: a hidden icon is a blank whatever else it holds, and
        // owned wins over a red notice. "O!|!-|- |" thus reads as first left talent owned, first
        // right and second left buyable, second right closed, and a third row without a right
        // talent.
        std::string out;
        for (const auto& ref : tree->listItem) {
            const ILvTalentVessim* r = ref.get();
            for (const ILvTalentSingle* icon : {r->itemLeft.get(), r->itemRight.get()}) {
                if (!icon->gameObject()->activeSelf()) out += ' ';
                else if (icon->isOwnedShown()) out += 'O';
                else if (icon->redNotice->activeSelf()) out += '!';
                else out += '-';
            }
            out += '|';
        }
        return out;
    }
    // The bubble is fetched from the tree after the tap and can be null. A failed tap is recorded
    // but does not stop the test, so the returned pointer may then be the bubble of an earlier
    // tap.
    PanelTalentDetail* tapLeft(TalentTreeVessim* tree, size_t i) {
        EXPECT_TRUE(tap(rowAt(tree, i)->itemLeft->button.get()));
        return tree->panelDetail.get();
    }
};

TEST_F(TalentTreeTest, ANewPlayerSeesOnlyTheFirstTalentOpenAndBothChainsAtRest) {
    TalentTreeVessim* tree = openTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->listItem.size(), 3u);
    // No diamonds are granted here and the first talent still carries its notice. The mark tells
    // that a talent is open to buy, not that the player can afford it; the restart at the end of
    // the next test shows the same with a balance of 0.
    EXPECT_EQ(picture(tree), "!-|--|- |");
    // A chain with no owned talent on its side rests 5 units below the first row, so the expected
    // height is derived from that row's own position and not from a fixed number.
    const float rest = rowAt(tree, 0)->transform()->position().y - 5.f;
    EXPECT_NEAR(tree->chainLeft->position().y, rest, 1e-3f);
    EXPECT_NEAR(tree->chainRight->position().y, rest, 1e-3f);
    // The tier lines head the first row of each required night.
    EXPECT_TRUE(rowAt(tree, 0)->groupLine->activeSelf());
    EXPECT_FALSE(rowAt(tree, 1)->groupLine->activeSelf());
    EXPECT_TRUE(rowAt(tree, 2)->groupLine->activeSelf());
    // The third row is the first one that asks for a later night, which is why it has a tier line
    // of its own and the second row has none.
    EXPECT_NE(rowAt(tree, 2)->textNight->text().find("2"), std::string::npos);
    // Icons of talents not owned are drawn with the grey-scale material.
    EXPECT_TRUE(rowAt(tree, 0)->itemLeft->icon->greyscale());
    EXPECT_TRUE(rowAt(tree, 1)->itemLeft->icon->greyscale());
}

TEST_F(TalentTreeTest, BuyingTheFirstLeftTalentOpensTheNextTalentsAndMovesTheLeftChain) {
    // 150 pays for both talents of the first row to the last diamond: 100 for the left one, then
    // the remaining 50 for the right one.
    DiamondHelper::setValue(150, true);
    TalentTreeVessim* tree = openTree();
    PanelTalentDetail* bubble = tapLeft(tree, 0);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->textPrice->text(), "100");
    EXPECT_EQ(bubble->textDescription->text(), TalentHelperVc::getTalentDesciption(database->listTalentVessim[0].talentLeft.buff));
    ASSERT_TRUE(tap(bubble->buttonPay.get()));
    EXPECT_FALSE(engine::Prefs::dirty());  // paid and owned in the same save
    EXPECT_EQ(DiamondHelper::value(), 50);
    EXPECT_TRUE(TalentHelperVc::isOwned(1));
    // Both trees number their talents from the same range, so id 1 exists in each. A citadel
    // purchase must leave the tower defence flag of the same id alone.
    EXPECT_FALSE(TalentHelperTd::isOwned(1));
    EXPECT_FALSE(tree->panelDetail);
    // One purchase opens two talents: the right one of the same row and the left one of the next
    // row. The second right talent stays closed because it waits for the left talent beside it.
    EXPECT_EQ(picture(tree), "O!|!-|- |");
    EXPECT_FALSE(rowAt(tree, 0)->itemLeft->icon->greyscale()) << "an owned talent in its own colours";
    EXPECT_EQ(tree->lastItemOwnedLeft.get(), rowAt(tree, 0));
    EXPECT_NEAR(tree->chainLeft->position().y, rowAt(tree, 0)->itemLeft->transform()->position().y, 1e-3f);
    // The chains move separately. With no right talent owned yet, the right chain is still at its
    // rest height.
    EXPECT_NEAR(tree->chainRight->position().y, rowAt(tree, 0)->transform()->position().y - 5.f, 1e-3f);
    // This is read before the next purchase, since lastRow looks at the newest row alone.
    EXPECT_EQ(lastRow(), (std::vector<std::string>{"upgrade_talent_VessimCitadel_Level_0", "1"}));

    // The right talent of the first row: the right chain comes to that row.
    ASSERT_TRUE(tap(rowAt(tree, 0)->itemRight->button.get()));
    // The purchase closed the first bubble, so the one for the right talent is read from the tree
    // again; the older bubble pointer must not be used from here on.
    ASSERT_TRUE(tap(tree->panelDetail->buttonPay.get()));
    EXPECT_EQ(DiamondHelper::value(), 0);
    EXPECT_EQ(tree->lastItemOwnedRight.get(), rowAt(tree, 0));
    EXPECT_NEAR(tree->chainRight->position().y, rowAt(tree, 0)->transform()->position().y, 1e-3f);

    // After the restart the values have to come from what was saved. The tree is opened anew for
    // the same reason, as pointers taken before the restart may no longer be valid.
    restartGame();
    EXPECT_EQ(DiamondHelper::value(), 0);
    EXPECT_TRUE(TalentHelperVc::isOwned(1));
    EXPECT_TRUE(TalentHelperVc::isOwned(2));
    EXPECT_EQ(picture(openTree()), "OO|!-|- |");
}

TEST_F(TalentTreeTest, ABubbleThatCannotPayChangesNothing) {
    // One diamond short of the price of 100, the closest balance that must still be refused.
    DiamondHelper::setValue(99, true);
    TalentTreeVessim* tree = openTree();
    PanelTalentDetail* bubble = tapLeft(tree, 0);
    // The tap itself succeeds because the talent is open and its button takes input. The refusal
    // comes afterwards, when the price is compared with the balance.
    ASSERT_TRUE(tap(bubble->buttonPay.get()));  // short diamonds: the toast, and the bubble stays
    EXPECT_EQ(DiamondHelper::value(), 99);
    EXPECT_FALSE(TalentHelperVc::isOwned(1));
    EXPECT_EQ(toasts->toasts.size(), 1u);
    EXPECT_EQ(tree->panelDetail.get(), bubble);
    // A talent not open yet: the pay button shows but takes no tap.
    tapLeft(tree, 1);
    // As the second tap reuses the same object, the bubble pointer taken earlier is still good for
    // the checks on the pay button below.
    EXPECT_EQ(tree->panelDetail.get(), bubble);  // one bubble, refilled
    EXPECT_TRUE(bubble->buttonPay->gameObject()->activeSelf());
    EXPECT_FALSE(bubble->buttonPay->isInteractable());
    // A touch on the background closes the bubble.
    tree->onTouchDown();
    frames(1);
    EXPECT_FALSE(tree->panelDetail);
}

TEST_F(TalentTreeTest, ARowOfANightNotReachedStaysGreyWithoutANotice) {
    // Flags 1 and 3 are the left talents of the first two rows. They are written straight into the
    // store, so no diamonds are spent and no bubble is involved.
    TalentHelperVc::setOwnedTalent(1);
    TalentHelperVc::setOwnedTalent(3);
    // With plenty of diamonds, the closed third row can be explained by the night alone and not by
    // the balance.
    DiamondHelper::setValue(1000, true);
    TalentTreeVessim* tree = openTree();
    EXPECT_EQ(picture(tree), "O!|O!|- |");
    PanelTalentDetail* bubble = tapLeft(tree, 2);
    EXPECT_FALSE(bubble->buttonPay->isInteractable());
    tree->onTouchDown();
    frames(1);
    StageHelper::setReached(GameMode::Night, 2);
    // The open tree is told to redraw itself after the reached night changes, so the picture can
    // be compared without opening the window again.
    tree->refreshItems();
    EXPECT_EQ(picture(tree), "O!|O!|! |");
    // An owned talent's bubble has no pay button.
    tapLeft(tree, 0);
    EXPECT_FALSE(tree->panelDetail->buttonPay->gameObject()->activeSelf());
}

TEST_F(TalentTreeTest, AStoredFlagBelowAMissingOneShowsAsNotOwned) {
    // Ownership is shown as an unbroken run from the first row. With flag 3 stored but flag 1
    // missing, the first talent is still the next one to buy and no row counts as the last owned.
    TalentHelperVc::setOwnedTalent(3);  // the second row's, without the first
    TalentTreeVessim* tree = openTree();
    EXPECT_EQ(picture(tree), "!-|--|- |");
    EXPECT_FALSE(tree->lastItemOwnedLeft);
}

TEST_F(TalentTreeTest, TheBubbleNeverRisesAboveItsCap) {
    TalentTreeVessim* tree = openTree();
    // The cap is a share of the camera's size. With a size of 5 it is 3.25: a bubble asked for at
    // 6.25 is lowered to 3.25, and one asked for at 2.25 stays there.
    const float cap = 0.65f * global->canvasCamera->orthographicSize();
    tree->showTalentDetail(database->listTalentVessim[0].talentLeft, {1.f, cap + 3.f, 0}, true);
    EXPECT_NEAR(tree->panelDetail->transform()->position().y, cap, 1e-4f);
    tree->showTalentDetail(database->listTalentVessim[0].talentLeft, {1.f, cap - 1.f, 0}, true);
    EXPECT_NEAR(tree->panelDetail->transform()->position().y, cap - 1.f, 1e-4f);
    // The cap applies to the height; the horizontal position passes through unchanged.
    EXPECT_NEAR(tree->panelDetail->transform()->position().x, 1.f, 1e-4f);
}

// Whether a row can be bought by the reached progress: the citadel counts from night index 0
// (reached >= required), the tower defence from level 1 (required < reached).
TEST_F(TalentTreeTest, BothTreesOpenATierByTheirOwnComparison) {
    struct Case {
        GameModeKind mode;
        int32_t reached, required;
        bool open;
    };
    // The cases of equal numbers tell the two comparisons apart: reached 1 and required 1 is open
    // in the citadel (1 >= 1) but closed in tower defence (1 < 1 fails). Survivor has no talent
    // tree, so it stays closed even with 5 reached and 0 required.
    const Case cases[] = {
        {GameModeKind::VessimCitadel, 0, 0, true},  {GameModeKind::VessimCitadel, 1, 1, true},
        {GameModeKind::VessimCitadel, 1, 2, false}, {GameModeKind::VessimCitadel, 3, 2, true},
        {GameModeKind::TowerDefense, 1, 0, true},   {GameModeKind::TowerDefense, 1, 1, false},
        {GameModeKind::TowerDefense, 2, 1, true},   {GameModeKind::TowerDefense, 3, 3, false},
        {GameModeKind::Survivor, 5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.reached) + " " + std::to_string(c.required));
        // Each mode reads its own progress store, so the case must write to the matching one. The
        // Survivor case also lands in the night branch, which shows that night progress does not
        // open a tier for it.
        if (c.mode == GameModeKind::TowerDefense) TdLevelHelper::setReachedLevel(c.reached);
        else StageHelper::setReached(GameMode::Night, c.reached);
        EXPECT_EQ(PanelTalentDetail::isTierOpen(c.mode, c.required), c.open);
    }
}

TEST_F(TalentTreeTest, TheBubblePaysTowerDefenceTalentsIntoTheirOwnStore) {
    DiamondHelper::setValue(100, true);
    // The template has to be registered first, because the next line makes the bubble from its
    // path. It is built here without any tree window around it, so the callback is the one way to
    // hear of the purchase.
    PanelTalentDetail::registerTemplate();
    engine::GameObject* go = engine::Resources::instantiate(std::string(PanelTalentDetail::PATH_TEMPLATE), local->gameObject());
    auto* bubble = go->getComponent<PanelTalentDetail>();
    int paid = 0;
    // The talent is copied out of the database, so its id can still be read after restartGame
    // below.
    const TalentSingle t = database->listTalentTd[0].talentLeft;
    bubble->setTalent(GameModeKind::TowerDefense, t, true, [&paid] { ++paid; });
    EXPECT_EQ(bubble->textDescription->text(), TalentHelperTd::getTalentDesciption(t.buff));
    ASSERT_TRUE(tap(bubble->buttonPay.get()));
    // The callback runs once for one paid tap; a second call would make an owner react twice to a
    // single purchase.
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(TalentHelperTd::isOwned(t.id));
    EXPECT_FALSE(TalentHelperVc::isOwned(t.id));
    EXPECT_EQ(DiamondHelper::value(), 0);
    // In the citadel tree the bubble is gone after paying. Here no tree closes it, so it stays and
    // hides its pay button, as it does for any owned talent.
    EXPECT_FALSE(bubble->buttonPay->gameObject()->activeSelf());
    restartGame();
    EXPECT_TRUE(TalentHelperTd::isOwned(t.id));
    EXPECT_EQ(DiamondHelper::value(), 0);
}

// A node's label on the screen, in pixels of a 1080-wide frame: where it stands, and the smallest
// size any of its lines is drawn at.
struct LabelOnScreen {
    // The box starts as the label's rectangle and is then narrowed by onScreen to the text itself;
    // the node is the icon's whole rectangle.
    engine::Rect box, node;
    // This starts far above any text size, so the first piece measured replaces it.
    float smallest = 1e30f;
};

// Two opposite corners are enough for an upright rectangle. Taking the minimum and the absolute
// difference keeps the result right whichever of the two is the lower or the left one.
engine::Rect screenRect(const engine::RectTransform* rt) {
    engine::Vector3 c[4];
    rt->getWorldCorners(c);
    const engine::Camera* camera = engine::Canvas::eventCameraOf(rt->gameObject());
    const engine::Vector2 a = engine::Canvas::worldToScreenPoint(camera, c[0]);
    const engine::Vector2 b = engine::Canvas::worldToScreenPoint(camera, c[2]);
    // This brings the measures to a 1080-wide frame whatever the actual width: on a 540-wide
    // screen the factor is 2, so 10 pixels count as 20.
    const float k = 1080.f / static_cast<float>(engine::Screen::width());
    return {std::min(a.x, b.x) * k, std::min(a.y, b.y) * k, std::abs(b.x - a.x) * k, std::abs(b.y - a.y) * k};
}

LabelOnScreen onScreen(const ILvTalentSingle* icon) {
    const engine::Text* label = icon->label.get();
    LabelOnScreen out{screenRect(label->rectTransform()), screenRect(engine::RectTransform::cast(icon->transform()))};
    // The ratio turns layout units into frame pixels: a label 30 units high that covers 60 pixels
    // gives 2, so a piece of size 12 is drawn at 24. It must be taken before the box is replaced
    // below, while the box still matches the label's rectangle.
    const float pixelsPerUnit = out.box.height / label->rectTransform()->rect().height;
    for (const engine::TextPiece& piece : label->layout().pieces) out.smallest = std::min(out.smallest, piece.size * pixelsPerUnit);
    // The text block, not its box: what a player sees.
    const engine::Vector2 used = label->layout().size * pixelsPerUnit;
    // The text block is laid around the middle of the label's rectangle, so this measure holds for
    // centred text.
    out.box = {out.box.center().x - used.x / 2, out.box.center().y - used.y / 2, used.x, used.y};
    return out;
}

bool inside(const engine::Rect& in, const engine::Rect& out) {
    // One pixel of the 1080-wide frame is allowed on each side, so rounding at an edge does not
    // fail a label that fits.
    constexpr float kSlack = 1.f;
    return in.xMin() >= out.xMin() - kSlack && in.xMax() <= out.xMax() + kSlack && in.yMin() >= out.yMin() - kSlack &&
           in.yMax() <= out.yMax() + kSlack;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so two boxes that merely touch do not overlap: for 0 to 10 and
    // 10 to 20, the test 10 < 10 fails.
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Both diamond trees on both phones, with the longest names the shipped trees have: each talent's
// name reads at phone size (down to 20 px), wrapped inside its node, clear of every other.
TEST_F(TalentTreeTest, EveryNodeLabelReadsOnAPhoneInsideItsNode) {
    const char* names[] = {"MaxRepairStationCount", "BuildingOnTeamateDie", "TurretSpPerAttack", "BossHpBuffTurret", "DoorHp"};
    size_t next = 0;
    // The counter runs on through both trees, so the five names are dealt out in turn: rows of the
    // first tree get names 0 and 1, 2 and 3, then 4 and 0. This must happen before a window opens
    // and builds its labels from the talents.
    for (std::vector<TalentAsset>* tree : {&database->listTalentVessim, &database->listTalentTd})
        for (TalentAsset& row : *tree)
            for (TalentSingle* t : {&row.talentLeft, &row.talentRight}) t->icon = std::string("Icons/Talent/") + names[next++ % 5];
    TdLevelHelper::setReachedLevel(2);
    TalentHelperVc::setOwnedTalent(1);  // an owned node among the locked ones

    for (const char* device : {"notch-phone", "tall-phone"}) {
        // The device is simulated first, since the next line reads its size from it.
        ASSERT_TRUE(engine::Screen::simulateDevice(device));
        const engine::SimulatedDevice* d = engine::Screen::simulatedDevice();
        // The window is half the device's size in each direction, which keeps its shape. The pixel
        // limits below still hold because screenRect scales back to the 1080-wide frame.
        engine::Screen::setSize(d->width / 2, d->height / 2);
        for (const bool td : {false, true}) {
            SCOPED_TRACE(std::string(device) + (td ? " tower defence" : " citadel"));
            std::vector<const ILvTalentSingle*> icons;
            Popup* window = nullptr;
            // The lambda is generic so it can take the row lists of both trees. Inactive icons are
            // left out, such as the right side of a row that has a single talent.
            auto collect = [&icons](const auto& rows) {
                for (const auto& ref : rows)
                    for (const ILvTalentSingle* icon : {ref->itemLeft.get(), ref->itemRight.get()})
                        if (icon->gameObject()->activeInHierarchy()) icons.push_back(icon);
            };
            if (td) {
                global->showPopupTalentTowerDefense();
                seconds(0.6f);
                PopupTalentTowerDefense* tree = PopupTalentTowerDefense::instance();
                ASSERT_NE(tree, nullptr);
                collect(tree->listItem);
                window = tree;
            } else {
                TalentTreeVessim* tree = openTree();
                ASSERT_NE(tree, nullptr);
                collect(tree->listItem);
                // The local variable named window hides the fixture's function of the same name,
                // so this-> is needed to reach it.
                window = this->window<PopupTalentVessim>();
            }
            // Three rows with one right talent missing give five icons. Without this check an
            // empty list would pass every label test below.
            ASSERT_EQ(icons.size(), 5u);
            std::vector<LabelOnScreen> seen;
            for (const ILvTalentSingle* icon : icons) {
                ASSERT_NE(icon->label.get(), nullptr);
                SCOPED_TRACE(icon->label->text());
                EXPECT_NE(icon->label->text().find(' '), std::string::npos) << "the name comes in words";
                const LabelOnScreen label = onScreen(icon);
                EXPECT_GE(label.smallest, 20.f - 0.01f) << "too small to read on a phone";
                EXPECT_TRUE(inside(label.box, label.node)) << "runs out of its node";
                // Each label is compared with those already seen, so every pair is tested once:
                // five labels make ten comparisons per window.
                for (const LabelOnScreen& other : seen) EXPECT_FALSE(overlap(label.box, other.box));
                seen.push_back(label);
            }
            // The window is closed and given time to go before the next pass, so the other tree,
            // or the next device, starts without it.
            window->Close();
            seconds(0.6f);
        }
    }
}

TEST_F(TalentTreeTest, TheLobbyTalentButtonOpensTheTreeOfThePagesMode) {
    struct Case {
        int32_t page;
        GameModeKind mode;
    };
    // Pages 2 and 4 both lead to the citadel tree; the other pages listed have no tree to open.
    for (const Case c : {Case{0, GameModeKind::None}, Case{1, GameModeKind::None}, Case{2, GameModeKind::VessimCitadel},
                         Case{3, GameModeKind::None}, Case{4, GameModeKind::VessimCitadel}})
        EXPECT_EQ(UiDirectorTalent::modeOfPage(c.page), c.mode) << c.page;
    // The count is kept to show that a refused opening logs no click.
    const size_t before = AnalyticsLog::recent().size();
    EXPECT_FALSE(UiDirectorTalent::openTalentTree(GameModeKind::None));
    EXPECT_EQ(AnalyticsLog::recent().size(), before);
    EXPECT_TRUE(UiDirectorTalent::openTalentTree(GameModeKind::VessimCitadel));
    seconds(0.5f);
    EXPECT_NE(window<PopupTalentVessim>(), nullptr);
    EXPECT_EQ(lastRow(), (std::vector<std::string>{"click_button", "TalentVessimCitadel"}));
    // The button hides its per-mode marks when it is made.
    UiDirectorTalent* button = UiDirectorTalent::build(local->gameObject());
    EXPECT_FALSE(button->buttonVc->activeSelf());
    EXPECT_FALSE(button->buttonSvv->activeSelf());
    EXPECT_FALSE(button->buttonTd->activeSelf());
}

}  // namespace
