// The small widgets: the red-dot tree, the multi-graphic buttons, the switches and their template
// defaults, link taps, delayed enabling, upright icons and the settings buttons.
#include <gtest/gtest.h>

#include "Helper/GameSetting.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/UI/ButtonMultiGraphic.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/IconImageText.h"
#include "Kestrum/UI/ItemCurveTransition.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/ItemNode3.h"
#include "Kestrum/UI/NotificationHolder.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/UI/PointerClickDispatcher.h"
#include "Kestrum/UI/RatingStar.h"
#include "Kestrum/UI/RotationRestrictor.h"
#include "Kestrum/UI/SetEnableDelay.h"
#include "Kestrum/UI/TextLinkHandler.h"
#include "Kestrum/UI/TwoStateObject.h"
#include "Kestrum/UI/UiDirectorSetting.h"
#include "UiTestSupport.h"
#include "engine/tween/Tween.h"

using namespace uitest;

namespace {

// A holder whose answers the test sets by hand. The refresh counter shows whether a node reached
// its holder, which the dots alone would not tell.
class Holder : public engine::Behaviour, public NotificationHolder {
public:
    // False takes the node out of the tree: its own dot goes off and the refresh does not go on to
    // its sub nodes.
    bool enabled = true;
    bool flag = false;
    int refreshes = 0;
    void refreshNotification() override { ++refreshes; }
    bool hasNotification() override { return flag; }
    bool isNotificationEnabled() override { return enabled; }
};

class WidgetsTest : public UiTest {
protected:
    // Without a parent the box goes on the scene canvas. Size and position are the same on every
    // call, so boxes under one parent lie on top of each other, which matters for taps.
    engine::GameObject* box(const std::string& name, engine::GameObject* parent = nullptr) {
        return UiBuild::element(name, parent ? parent : local->gameObject(), {200, 200});
    }
    // A node with a dot; a holder when asked.
    NotificationNode* node(const std::string& name, Holder** holder = nullptr) {
        engine::GameObject* go = box(name);
        auto* n = go->addComponent<NotificationNode>();
        n->iconAlarm = box(name + "Dot", go);
        // The holder sits on the same object as its node. The caller's pointer is written only
        // when one was passed, and a node made without it has no holder.
        if (holder) *holder = go->addComponent<Holder>();
        return n;
    }
    // Reads the dot's own switch, whatever its parents do. The node must have an iconAlarm.
    static bool dot(const NotificationNode* n) { return n->iconAlarm->activeSelf(); }
};

TEST_F(WidgetsTest, TheRedDotTreeOrsItsSubNodesAndSkipsADisabledHolder) {
    Holder *holderA = nullptr, *holderB = nullptr, *rootHolder = nullptr;
    NotificationNode* root = node("root", &rootHolder);
    NotificationNode* a = node("a", &holderA);
    NotificationNode* b = node("b", &holderB);
    root->addSubNode(a);
    root->addSubNode(b);
    // The root's own flag stays false, so its dot can come only from a: false or true or false
    // gives true.
    holderA->flag = true;
    root->refreshNotification();
    EXPECT_TRUE(dot(root));
    EXPECT_TRUE(dot(a));
    EXPECT_FALSE(dot(b));
    EXPECT_EQ(rootHolder->refreshes, 1);

    // A node whose holder does not take part: no dot, and its sub nodes keep what they showed.
    rootHolder->enabled = false;
    // The flags are swapped under the disabled root. Had the refresh gone down, a's dot would go
    // off and b's would come on; both staying as they were, with holderA still at one refresh,
    // shows that it stopped at the root.
    holderA->flag = false;
    holderB->flag = true;
    root->refreshNotification();
    EXPECT_FALSE(dot(root));
    EXPECT_FALSE(root->hasNotification());
    EXPECT_TRUE(dot(a));
    EXPECT_FALSE(dot(b));
    EXPECT_EQ(holderA->refreshes, 1);
    EXPECT_EQ(rootHolder->refreshes, 1);

    // Without a holder the sub nodes decide; without a dot the flag is still computed.
    NotificationNode* bare = node("bare");
    bare->iconAlarm = nullptr;
    // b now hangs under two nodes, root and bare. Its flag is still true from above, so this
    // refresh lights its dot at last and makes bare true.
    bare->addSubNode(b);
    bare->refreshNotification();
    EXPECT_TRUE(bare->hasNotification());
    EXPECT_TRUE(dot(b));
    // A node listed below itself does not refresh forever.
    bare->addSubNode(bare);
    bare->refreshNotification();
    EXPECT_TRUE(bare->hasNotification());
}

TEST_F(WidgetsTest, AMultiGraphicButtonFadesItsExtraGraphicsWithItsOwnBlock) {
    engine::GameObject* go = box("button");
    auto* target = UiBuild::image(go, "UI/Button");
    auto* button = go->addComponent<ButtonMultiGraphic>();
    button->setTargetGraphic(target);
    auto* extra = UiBuild::image(box("icon", go), "UI/Star");
    // Icon and button share the same centre. With this off the icon is no pointer target, so the
    // press lands on the button's own graphic.
    extra->setRaycastTarget(false);
    button->listExtraGraphic.emplace_back(extra);
    // Unsynced, the extra graphics take their colours and fade time from m_ExtraColorBlock and not
    // from the button's block, so the two can be told apart below.
    button->syncColorTint = false;
    button->m_ExtraColorBlock.pressedColor = {1, 0, 0, 1};
    button->m_ExtraColorBlock.fadeDuration = 0.2f;
    frames(1);

    engine::Input::feedPointerDown(screenCentre(go));
    frames(1);
    frames(5);
    // From white to red, the red channel is 1 at both ends while green runs from 1 to 0, so green
    // tells how far the fade has come. The two bounds catch both a fade that has not begun and a
    // jump straight to the end.
    const engine::Color mid = extra->rendererColor();
    EXPECT_GT(mid.g, 0.05f);  // still on its way
    EXPECT_LT(mid.g, 0.95f);
    // Longer than the whole 0.2 s fade, so the exact end colour can be compared.
    seconds(0.3f);
    EXPECT_EQ(extra->rendererColor(), engine::Color(1, 0, 0, 1));
    // The target follows the button's own block.
    EXPECT_NEAR(target->rendererColor().r, button->colors().pressedColor.r, 1e-4f);
    engine::Input::feedPointerUp(screenCentre(go));
    // One frame is far less than the 0.2 s fade back, so the icon is not yet white and the white
    // checked next must come from switching off.
    frames(1);

    // Switching the button off clears the extra graphics to white at once.
    button->setEnabled(false);
    EXPECT_EQ(extra->rendererColor(), engine::Color::white());

    button->setEnabled(true);
    // Replaces the normal colour alone; the pressed colour must still be the default one.
    button->setColorTintNormal({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(button->colors().normalColor, engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(button->colors().pressedColor, engine::ColorBlock::defaultColorBlock().pressedColor);
}

TEST_F(WidgetsTest, ATextButtonTintsItsLabelAndExtrasOnlyWhenItHasALabel) {
    // The same press is made on a button with a label and on one without, where the extra graphic
    // must stay white.
    for (const bool withLabel : {true, false}) {
        SCOPED_TRACE(withLabel);
        engine::GameObject* go = box(withLabel ? "labelled" : "bare");
        auto* button = go->addComponent<ButtonText>();
        button->setTargetGraphic(UiBuild::image(go, "UI/Button"));
        engine::ColorBlock block = button->colors();
        block.pressedColor = {1, 0, 0, 1};
        // With no fade the pressed colour is there at once, so the two frames after the press are
        // enough.
        block.fadeDuration = 0;
        button->setColors(block);
        auto* extra = UiBuild::image(box("icon", go), "UI/Star");
        extra->setRaycastTarget(false);
        button->listExtraGraphic.emplace_back(extra);
        if (withLabel) button->m_Text = UiBuild::label("Label", go, "Go", {200, 100}, {0, 0}, {});
        // In the bare round m_Text was never assigned, so this call also covers setting a text
        // with no label to take it.
        button->setText("Tap");
        frames(1);
        engine::Input::feedPointerDown(screenCentre(go));
        frames(2);
        const engine::Color expected = withLabel ? engine::Color(1, 0, 0, 1) : engine::Color::white();
        EXPECT_EQ(extra->rendererColor(), expected);
        if (withLabel) {
            EXPECT_EQ(button->uiText()->rendererColor(), expected);
            EXPECT_EQ(button->uiText()->text(), "Tap");
        }
        engine::Input::feedPointerUp(screenCentre(go));
        frames(1);
        // The next round's button lies in the same place, so this one is put away to keep it from
        // catching that press.
        go->setActive(false);
    }
}

TEST_F(WidgetsTest, SwitchesShowTheirStatesAndTakeTheirTemplateDefaults) {
    // The widgets below take turns with these three boxes, and each block sets the boxes' state
    // anew before checking it. The order of creation is the sibling order that the default wiring
    // goes by.
    engine::GameObject* row = box("row");
    engine::GameObject* first = box("first", row);
    engine::GameObject* second = box("second", row);
    engine::GameObject* third = box("third", row);

    auto* node = first->addComponent<ItemNode>();
    // The default wiring takes the node's own object as positive and its next sibling as negative.
    node->reset();
    EXPECT_EQ(node->itemPositive.get(), first);
    EXPECT_EQ(node->itemNegative.get(), second);
    // This switches off the object that carries the node itself. The toggle that follows must
    // still work from there and bring it back.
    node->setPositive(false);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    node->toggle();
    EXPECT_TRUE(node->isPositive());
    EXPECT_FALSE(second->activeSelf());
    // A third condition beside positive and negative, with both objects hidden.
    node->setInactive();
    EXPECT_FALSE(first->activeSelf() || second->activeSelf());

    // Placed on the parent, so hiding the items does not switch off the component that drives
    // them.
    auto* three = row->addComponent<ItemNode3>();
    three->item1 = first;
    three->item2 = second;
    three->item3 = third;
    struct Case {
        int state;
        bool shown[3];
    };
    // The state is a zero-based index: 0 shows item1 and 2 shows item3. Values past either end,
    // here 3 and -1, hide all three and must not fail.
    for (const Case& c : {Case{0, {true, false, false}}, Case{2, {false, false, true}}, Case{3, {false, false, false}},
                          Case{-1, {false, false, false}}}) {
        SCOPED_TRACE(c.state);
        three->setState(static_cast<ItemNode3State>(c.state));
        EXPECT_EQ(first->activeSelf(), c.shown[0]);
        EXPECT_EQ(second->activeSelf(), c.shown[1]);
        EXPECT_EQ(third->activeSelf(), c.shown[2]);
    }
    // The default wiring takes only the siblings that exist.
    auto* lastThree = third->addComponent<ItemNode3>();
    // third is the last child of the row, so there is no sibling left for item2 and item3 and they
    // stay null.
    lastThree->reset();
    EXPECT_EQ(lastThree->item1.get(), third);
    EXPECT_EQ(lastThree->item2.get(), nullptr);
    EXPECT_EQ(lastThree->item3.get(), nullptr);

    auto* two = row->addComponent<TwoStateObject>();
    // Unlike ItemNode, which starts from its own object, this default wiring takes the first two
    // children.
    two->reset();
    EXPECT_EQ(two->obj1.get(), first);
    EXPECT_EQ(two->obj2.get(), second);
    // Writing the field changes nothing on screen by itself; onValidate applies it.
    two->state = TwoStateObject::StateEnum::State2;
    two->onValidate();
    EXPECT_FALSE(two->isState1());
    EXPECT_TRUE(second->activeSelf());
    // With the update turned off, onValidate applies nothing: isState1() still answers false
    // although the field now says State1.
    two->updateOnValidate = false;
    two->state = TwoStateObject::StateEnum::State1;
    two->onValidate();
    EXPECT_FALSE(two->isState1());

    auto* star = row->addComponent<RatingStar>();
    star->positive = first;
    star->negative = second;
    struct StarCase {
        bool keepNegative, active, positiveShown, negativeShown;
    };
    // keepNegativeOnActive matters only for an active star, where it leaves both objects showing.
    // An inactive star shows the negative alone in either mode.
    for (const StarCase& c : {StarCase{false, true, true, false}, StarCase{false, false, false, true},
                              StarCase{true, true, true, true}, StarCase{true, false, false, true}}) {
        star->keepNegativeOnActive = c.keepNegative;
        star->setActive(c.active);
        EXPECT_EQ(first->activeSelf(), c.positiveShown);
        EXPECT_EQ(second->activeSelf(), c.negativeShown);
    }
}

TEST_F(WidgetsTest, LabelledWidgetsAndTheFlyingShellFindTheirPartsByDefault) {
    engine::GameObject* priceGo = box("price");
    auto* priceButton = priceGo->addComponent<engine::Button>();
    engine::Text* gold = UiBuild::label("Gold", priceGo, "10", {100, 50}, {0, 0}, {});
    // A second label, so that the check below tells the gold text from some other text on the
    // button.
    UiBuild::label("Energy", priceGo, "5", {100, 50}, {0, -50}, {});
    auto* price = priceGo->addComponent<ButtonItemPrice>();
    price->reset();
    EXPECT_EQ(price->textPriceGold.get(), gold);
    EXPECT_EQ(price->button.get(), priceButton);

    engine::GameObject* iconGo = box("icon");
    auto* iconImage = UiBuild::image(iconGo, "UI/Star");
    engine::Text* caption = UiBuild::label("Caption", iconGo, "", {100, 50}, {0, 0}, {});
    auto* iconText = iconGo->addComponent<IconImageText>();
    iconText->reset();
    EXPECT_EQ(iconText->icon.get(), iconImage);
    EXPECT_EQ(iconText->textContent.get(), caption);
    iconText->setText("x3");
    EXPECT_EQ(caption->text(), "x3");

    engine::GameObject* flyer = box("flyer");
    engine::GameObject* jump = box("jump", flyer);
    engine::GameObject* icon = box("iconLayer", jump);
    // Three levels below the flyer, so the search for the restrictor has to go deeper than the
    // direct children.
    auto* restrictor = box("art", icon)->addComponent<RotationRestrictor>();
    auto* shell = flyer->addComponent<ItemCurveTransition>();
    shell->reset();
    EXPECT_EQ(shell->jumpLayer.get(), jump->transform());
    EXPECT_EQ(shell->iconLayer.get(), icon->transform());
    EXPECT_EQ(shell->rotationRestrictor.get(), restrictor);
    // The shell passes the flag on to the restrictor it found, so the wiring must come first.
    shell->setIsRotationRestricted(false);
    EXPECT_FALSE(restrictor->isRestricted);
}

TEST_F(WidgetsTest, ARestrictedIconStaysUprightWhileItsParentTurns) {
    engine::GameObject* parent = box("spinner");
    engine::GameObject* child = box("icon", parent);
    auto* restrictor = child->addComponent<RotationRestrictor>();
    frames(1);
    // Turns the parent to 90 degrees over half a second. The test must do all its looking while
    // this still runs.
    engine::Tween::to<float>([t = parent->transform()] { return t->localRotationZ(); },
                             [t = parent->transform()](float z) { t->setLocalRotationZ(z); }, 90.f, 0.5f)
        .setTarget(parent->transform());
    frames(10);
    // rotationZ() is the turn in the world, unlike localRotationZ(). The parent has visibly moved
    // while the child, which would inherit that turn, stays at 0.
    EXPECT_GT(parent->transform()->rotationZ(), 1.f);
    EXPECT_NEAR(child->transform()->rotationZ(), 0.f, 1e-3f);
    restrictor->isRestricted = false;
    // Taken before any further frame, so the difference measured below is what the child picks up
    // from the parent once it is let go.
    const float before = child->transform()->rotationZ();
    frames(5);
    EXPECT_GT(child->transform()->rotationZ(), before + 1.f);
}

TEST_F(WidgetsTest, ALinkTapReportsThePointOnTheCanvasPlaneAndOtherTapsNothing) {
    // Built on the global canvas, so the points below go through that canvas's camera and not the
    // scene's.
    engine::GameObject* go = UiBuild::element("links", global->canvasTransform->gameObject(), {900, 200});
    auto* text = go->addComponent<engine::Text>();
    text->setText("<link=terms>Terms of use</link> and nothing else here");
    text->setFontSize(40);
    auto* handler = go->addComponent<TextLinkHandler>();
    handler->reset();
    std::vector<engine::Vector3> hits;
    handler->setOnClickLinkCallback([&hits](engine::Vector3 p) { hits.push_back(p); });
    frames(1);
    const engine::TextPiece* linkPiece = nullptr;
    const engine::TextPiece* plainPiece = nullptr;
    // A negative link index marks plain text. The last piece of each kind is kept. The pointers
    // refer into the layout, so the text must not change until the final check.
    for (const auto& piece : text->layout().pieces) (piece.link >= 0 ? linkPiece : plainPiece) = &piece;
    ASSERT_TRUE(linkPiece && plainPiece);
    // Goes from the piece's box to the world and on to the screen, the reverse of what the handler
    // does with a tap.
    auto screenOf = [&](const engine::TextPiece* piece) {
        const engine::Vector3 w = text->rectTransform()->transformPoint(piece->box.center());
        return engine::Canvas::worldToScreenPoint(global->canvasCamera.get(), w);
    };
    // The plain text is tapped first, while the list is empty, so the single hit counted later can
    // only be the link's.
    tap(screenOf(plainPiece));
    EXPECT_TRUE(hits.empty());
    tap(screenOf(linkPiece));
    // The checks below read hits[0], so a missing hit has to end the test here.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].z, CanvasGlobal::instanceTransform()->position().z);
    const engine::Vector3 linkWorld = text->rectTransform()->transformPoint(linkPiece->box.center());
    // The tap went from world to screen and back, and the tolerance takes up what that round trip
    // loses.
    EXPECT_NEAR(hits[0].x, linkWorld.x, 0.05f);
    EXPECT_NEAR(hits[0].y, linkWorld.y, 0.05f);
}

TEST_F(WidgetsTest, DelayedEnablingAndClickRelays) {
    engine::GameObject* go = box("delayed");
    auto* target = go->addComponent<PointerClickDispatcher>();
    auto* delay = go->addComponent<SetEnableDelay>();
    delay->delay = 0.5f;
    delay->listBehaviour.emplace_back(target);
    // Switches the listed behaviours off at once; they come on again when the delay has passed.
    delay->onValidate();
    EXPECT_FALSE(target->enabled());
    // Gives the object a graphic for the pointer to hit, since the dispatcher was added without
    // one.
    UiBuild::image(go, "UI/Button");
    int clicks = 0;
    target->setListener([&clicks] { ++clicks; });
    frames(1);
    // A tap takes two frames, one for down and one for up. With the frame before it that is well
    // short of the 0.5 s delay.
    tap(go);
    EXPECT_EQ(clicks, 0);  // still off
    // Added to the three frames already run, this takes the time past the delay.
    seconds(0.5f);
    EXPECT_TRUE(target->enabled());
    tap(go);
    EXPECT_EQ(clicks, 1);

    // Deactivated before the delay: the switch never comes.
    engine::GameObject* other = box("cancelled");
    auto* late = other->addComponent<PointerClickDispatcher>();
    auto* cancelled = other->addComponent<SetEnableDelay>();
    cancelled->delay = 0.5f;
    cancelled->listBehaviour.emplace_back(late);
    cancelled->onValidate();
    // Lets the wait begin, so that the deactivation breaks into one already running.
    frames(2);
    other->setActive(false);
    // Twice the delay: a wait that went on while the object was inactive would have ended by now
    // and switched late on.
    seconds(1.f);
    other->setActive(true);
    frames(1);
    EXPECT_FALSE(late->enabled());
}

TEST_F(WidgetsTest, TheSoundShortcutSetsBothVolumesAndHidesItsGroup) {
    auto* director = box("settings")->addComponent<UiDirectorSetting>();
    engine::GameObject* group = box("sub", director->gameObject());
    director->groupSub = group;
    // Two different values, neither 0 nor 1, so the results below must come from the clicks. The
    // settings are static and outlive a test, so the start is set here and not taken as given.
    GameSetting::setMusicVolume(0.4f);
    GameSetting::setSoundFxVolume(0.7f);
    director->onClickSubMusicOff();
    EXPECT_EQ(GameSetting::music(), 0.f);
    EXPECT_EQ(GameSetting::soundFx(), 0.f);
    EXPECT_FALSE(group->activeSelf());
    // The first click hid the group. It is shown again so that the second click has something to
    // hide.
    group->setActive(true);
    director->onClickSubMusicOn();
    // Switching on sets full volume; the earlier 0.4 and 0.7 do not come back.
    EXPECT_EQ(GameSetting::music(), 1.f);
    EXPECT_EQ(GameSetting::soundFx(), 1.f);
    EXPECT_FALSE(group->activeSelf());
    // The settings window comes later: the button opens nothing and breaks nothing.
    director->onClick();
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
