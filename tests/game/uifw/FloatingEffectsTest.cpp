// Floating numbers and badges: the wall's number restarting, the praise badge's timeline, scores
// with a duration multiplier, the collected amount's life, bars and sorting fixers.
#include "Game/Day/DayFrameAction.h"
#include "Game/Shared/FloatCollectingText.h"
#include "Game/Day/FloatDamageWall.h"
#include "Game/Shared/FloatingScore.h"
#include "Game/Shared/FxWowCombo.h"
#include "Game/Shared/HpBarNc.h"
#include "Game/Day/LaserTextureAnimator.h"
#include "Game/Shared/RendererSortingOrder.h"
#include "UifwTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

// Starts an effect, advances simulated time to chosen moments, and checks scale, alpha, position
// and active state there. The waits add up from the start of the effect, so changing one shifts
// the checks after it. The bar, the sorting fixer and the laser have no timeline: they react to a
// value, a frame or the day clock's signal.
class FloatingEffectsTest : public vessim::test::HeadlessTest {};

// Builds a number with its text on the same object. The fill point is static, shared by the class
// rather than held by the number, so a later call moves the place where numbers appear next.
FloatDamageWall* makeWallNumber(engine::Transform* fillPoint) {
    auto* go = engine::GameObject::create("WallNumber");
    auto* number = go->addComponent<FloatDamageWall>();
    number->textDamage = go->addComponent<engine::TextRenderer>();
    FloatDamageWall::setWallFillPoint(fillPoint);
    return number;
}

// The number starts 0.2 to the left of the fill point, 3 - 0.2 = 2.8, at a tenth of its size. Zero
// counts as damage for the colour; the positive 12 is shown as healing.
TEST_F(FloatingEffectsTest, WallNumberTakesItsColourAndPlaceFromTheWall) {
    auto* fill = engine::GameObject::create("Fill");
    fill->transform()->setPosition({3, 4, 0});
    FloatDamageWall* number = makeWallNumber(fill->transform());
    EXPECT_EQ(FloatDamageWall::instance(), number);
    number->show(0);
    EXPECT_EQ(number->textDamage->text(), "0");
    EXPECT_EQ(number->textDamage->color(), number->colorDamage);
    EXPECT_FLOAT_EQ(number->transform()->position().x, 2.8f);
    EXPECT_FLOAT_EQ(number->transform()->localScale().x, 0.1f);
    number->show(12);
    EXPECT_EQ(number->textDamage->text(), "12");
    EXPECT_EQ(number->textDamage->color(), number->colorHeal);
}

// Covers a second hit landing while the first number is leaving. The restart has to stop the
// running exit as well as reset the transform; otherwise the old animation would go on shrinking
// and lifting the new number.
TEST_F(FloatingEffectsTest, AWallHitDuringTheNumbersExitRestartsIt) {
    auto* fill = engine::GameObject::create("Fill");
    FloatDamageWall* number = makeWallNumber(fill->transform());
    engine::Transform* t = number->transform();
    number->show(-5);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.f);
    seconds(0.8f);  // into the exit: shrinking and rising
    EXPECT_LT(t->localScale().x, 1.f);
    EXPECT_GT(t->localPosition().y, 0.f);

    // The checks that follow run before any time passes, so the reset must happen inside show()
    // itself.
    number->show(-7);
    EXPECT_FLOAT_EQ(t->localScale().x, 0.1f);
    EXPECT_FLOAT_EQ(t->position().y, 0.f) << "back at the fill point";
    seconds(0.3f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.f) << "the old exit was killed";
    EXPECT_FLOAT_EQ(t->position().y, 0.f);
    seconds(0.5f);
    EXPECT_LT(t->localScale().x, 1.f) << "the new one stays 0.7 s, then leaves";
    seconds(0.4f);
    EXPECT_NEAR(t->localScale().x, 0.f, 1e-5f);
    // The exit lifts the number by 0.7 from the fill point at 0, with no rise left over from the
    // interrupted one.
    EXPECT_NEAR(t->localPosition().y, 0.7f, 1e-4f);
}

// The badge runs 0.2 s in, 0.5 s held and 0.2 s out, 0.9 s in all. The checks at 0.25, 0.85 and
// 0.95 s fall just after the entry, inside the exit and just past the end.
TEST_F(FloatingEffectsTest, WowTimelineEndsWithItsCompletionThenSwitchesOff) {
    auto* go = engine::createUiObject("Wow");
    auto* root = engine::createUiObject("Root", go);
    auto* wow = go->addComponent<FxWowCombo>();
    wow->scaleRoot = root->addComponent<engine::CanvasGroup>();
    wow->textComboCount = engine::createUiObject("Combo", go)->addComponent<engine::Text>();
    int completed = 0;
    bool activeAtCompletion = false;
    wow->show(1, [&] {
        ++completed;
        activeAtCompletion = go->activeSelf();
    });
    // A combo of 1 shows no count; the number appears from 2, as checked at the end.
    EXPECT_EQ(wow->textComboCount->text(), "");
    EXPECT_FLOAT_EQ(wow->scaleRoot->alpha(), 0.f);
    seconds(0.25f);
    EXPECT_NEAR(wow->scaleRoot->alpha(), 1.f, 1e-5f);
    EXPECT_NEAR(root->transform()->localScale().x, 1.f, 1e-5f);
    seconds(0.6f);  // 0.85 s: fading out and shrinking
    EXPECT_LT(wow->scaleRoot->alpha(), 1.f);
    EXPECT_EQ(completed, 0);
    seconds(0.1f);  // 0.95 s: 0.2 + 0.5 + 0.2 is over
    EXPECT_EQ(completed, 1);
    // The callback runs while the badge is still active, and the switch-off comes after it, so a
    // callback may still use the object.
    EXPECT_TRUE(activeAtCompletion);
    EXPECT_FALSE(go->activeSelf());

    go->setActive(true);
    // The completion is optional: null is accepted.
    wow->show(2, nullptr);
    EXPECT_EQ(wow->textComboCount->text(), "2");
}

// With a multiplier of 2 the fade in takes 0.4 s, the fade out starts at 1.6 s and the rise ends
// at 2.2 s, which are base times of 0.2, 0.8 and 1.1 s. Only times are stretched: the rise stays
// 150 units, from y 200 to 350.
TEST_F(FloatingEffectsTest, ScoreDurationsFollowTheMultiplier) {
    FloatingScore::durationMultiply = 2;
    auto* go = engine::createUiObject("Score");
    auto* score = go->addComponent<FloatingScore>();
    score->textScore = go->addComponent<engine::Text>();
    score->init();
    EXPECT_FLOAT_EQ(score->textScore->alpha(), 0.f);
    // Switched off first to show that show() turns the object on by itself.
    go->setActive(false);
    score->show(1234, {100, 200, 0});
    EXPECT_EQ(score->textScore->text(), "+1,234");
    EXPECT_TRUE(go->activeSelf());
    seconds(0.45f);
    EXPECT_NEAR(score->textScore->alpha(), 1.f, 1e-5f) << "faded in over 0.4 s";
    seconds(1.2f);  // 1.65 s: fading out since 1.6 s
    EXPECT_LT(score->textScore->alpha(), 1.f);
    EXPECT_TRUE(go->activeSelf());
    seconds(0.6f);  // 2.25 s: the 2.2 s rise is over
    EXPECT_FALSE(go->activeSelf());
    EXPECT_NEAR(go->transform()->localPosition().y, 350.f, 1e-3f);
    // The multiplier is static, so it is put back to 1; otherwise scores in later tests of the
    // same run would last twice as long.
    FloatingScore::durationMultiply = 1;
}

// Grows to full size by 0.36 s and shrinks to nothing by 0.72 s, but is switched off only a little
// later. It is deactivated rather than destroyed, which is why its position can still be read at
// the end.
TEST_F(FloatingEffectsTest, CollectedAmountPopsRisesAndFreesItself) {
    auto* go = engine::createUiObject("Gold");
    auto* text = go->addComponent<FloatCollectingText>();
    text->textAmount = go->addComponent<engine::Text>();
    go->setActive(false);
    text->doAnimation(25);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(text->textAmount->text(), "+25");
    seconds(0.36f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.f, 0.02f);
    seconds(0.36f);
    EXPECT_NEAR(go->transform()->localScale().x, 0.f, 0.02f) << "back down to nothing";
    EXPECT_TRUE(go->activeSelf());
    seconds(0.1f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_NEAR(go->transform()->localPosition().y, 70.f, 1e-3f);
}

TEST_F(FloatingEffectsTest, HpBarClampsItsFill) {
    auto* go = engine::GameObject::create("Bar");
    auto* bar = go->addComponent<HpBarNc>();
    auto* fill = go->addComponent<engine::SpriteRenderer>();
    fill->setSprite("World/HpBar/Fill");
    fill->setDrawMode(engine::SpriteDrawMode::Sliced);
    bar->barFill = fill;
    bar->maxWidth = 2;
    const float height = fill->size().y;
    const std::pair<float, float> cases[] = {{1.5f, 2.f}, {-0.2f, 0.f}, {0.25f, 0.5f}};
    for (auto [in, width] : cases) {
        bar->setValue(in);
        EXPECT_FLOAT_EQ(fill->size().x, width) << in;
        EXPECT_FLOAT_EQ(fill->size().y, height);
    }
}

// The layer and order are in place before the component starts, yet two frames leave the renderer
// alone, because updateEveryFrame is off. Turning it on later takes effect in the next frame.
TEST_F(FloatingEffectsTest, SortingOrderFixerOffChangesNothing) {
    auto* go = engine::GameObject::create("Sprite");
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSortingOrder(3);
    {
        engine::Engine::BuildScope build;
        auto* fixer = go->addComponent<RendererSortingOrder>();
        fixer->layerName = "Effects";
        fixer->order = 9;
    }
    frames(2);
    EXPECT_EQ(r->sortingOrder(), 3);
    EXPECT_EQ(r->sortingLayerName(), "Default");
    go->getComponent<RendererSortingOrder>()->updateEveryFrame = true;
    frames(1);
    EXPECT_EQ(r->sortingOrder(), 9);
    EXPECT_EQ(r->sortingLayerName(), "Effects");
}

// No frame is stepped: the offset moves by speed times the emitted time, 2 x 0.5 = 1, so the laser
// follows the day's clock and not the engine's. After disabling, a second signal would otherwise
// bring it to 2.
TEST_F(FloatingEffectsTest, LaserScrollsWithTheDayClockOnlyWhileEnabled) {
    auto* go = engine::GameObject::create("Laser");
    auto* laser = go->addComponent<LaserTextureAnimator>();
    laser->material = std::make_shared<engine::Material>();
    laser->speed = {2, 0};
    DayFrameAction::signal().emit(0.5f);
    EXPECT_FLOAT_EQ(laser->material->mainTextureOffset.x, 1.f);
    laser->setEnabled(false);
    DayFrameAction::signal().emit(0.5f);
    EXPECT_FLOAT_EQ(laser->material->mainTextureOffset.x, 1.f);
}

}  // namespace
