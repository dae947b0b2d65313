// What a player sees of a night in progress, checked as geometry: where the marks, bars and overlays
// are drawn, in what order, and what a blink does over time. Each case names the look it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../ui/WindowRequests.h"
#include "NightLookSupport.h"
#include "App/GameContent.h"
#include "Game/Night/Boss.h"
#include "Game/Night/BossTemplates.h"
#include "Game/Shared/FigureMotion.h"
#include "Game/Night/Hud/HudTexts.h"
#include "Game/Night/Hud/ILvPlayerShortcut.h"
#include "Game/Night/Hud/MainPlayerMark.h"
#include "Game/Night/Hud/UiDirectorEndlessTimer.h"
#include "Game/Night/Hud/UiDirectorPlayerShortcut.h"
#include "Game/Shared/HpBarNc.h"
#include "Game/Night/Player.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomBed.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/TutorialVessimMeta.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Helper/BossHelper.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Headless.h"

namespace {

constexpr int FPS = 60;

template <class T>
std::vector<T*> everyLive() {
    std::vector<T*> out;
    for (const auto& go : engine::World::objects())
        if (go && !go->isDestroying() && go->activeInHierarchy())
            if (T* c = go->getComponent<T>()) out.push_back(c);
    return out;
}

// Whether any layer of the sprite paints the point `p` (in the sprite's own pixels). A sprite of one
// shape paints its whole rectangle.
bool paints(const engine::SpriteData& d, engine::Vector2 p) {
    if (d.layers.empty()) return true;
    for (const engine::SpriteLayer& l : d.layers) {
        if (l.color.a <= 0.f) continue;
        const engine::Vector2 q{p.x - l.centre.x, p.y - l.centre.y};
        switch (l.kind) {
            case engine::SpriteLayer::Kind::Box:
                if (std::fabs(q.x) <= l.half.x && std::fabs(q.y) <= l.half.y) return true;
                break;
            case engine::SpriteLayer::Kind::Ellipse:
                if (l.half.x > 0 && l.half.y > 0 && (q.x * q.x) / (l.half.x * l.half.x) + (q.y * q.y) / (l.half.y * l.half.y) <= 1.f)
                    return true;
                break;
            case engine::SpriteLayer::Kind::Polygon: {
                bool inside = false;
                const auto& pts = l.points;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
                    if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                        p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                        inside = !inside;
                if (inside) return true;
                break;
            }
        }
    }
    return false;
}

bool paintsMiddle(const engine::Sprite& s) {
    const engine::SpriteData* d = s.data();
    return d && paints(*d, {d->size.x / 2.f, d->size.y / 2.f});
}

using nightlook::overlap;
using nightlook::screenRect;

class NightLookTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override { nightlook::prepareNight(); }

    VessimCitadelController* loadNight(PlayMode mode) {
        VessimCitadelController* night = nightlook::loadNight(mode);
        EXPECT_NE(night, nullptr);
        return night;
    }

    bool runUntil(const std::function<bool()>& done, float limit) { return nightlook::runUntil(done, limit); }
    Room* bedUser() { return nightlook::bedUser(); }

    static int darknessOrder(const VessimCitadelController* night) {
        const engine::GameObject* dark = night->darknessEnv.get();
        const auto* r = dark ? dark->getComponent<engine::SpriteRenderer>() : nullptr;
        return r ? r->sortingOrder() : 0;
    }
};

// A monster's HP bar and level ride on its head: from far above, over a door it attacks, they read
// as the room's own. `who` names the monster in the messages.
void expectBarAndLevelOnItsHead(const Boss* boss, const std::string& who) {
    SCOPED_TRACE(who);
    ASSERT_TRUE(boss && boss->hpBar && boss->textLevel);
    const engine::Transform* model = boss->transform()->find("Flip/Model");
    ASSERT_NE(model, nullptr);
    const auto* body = model->gameObject()->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(body, nullptr);
    const engine::Vector3 root = boss->transform()->position();
    const engine::Sprite& look = body->sprite();
    const float head = model->position().y + look.worldSize().y * (1.f - look.pivot().y);
    const float bar = boss->hpBar->transform()->position().y;
    const float level = boss->textLevel->transform()->position().y;
    EXPECT_NEAR(boss->hpBar->transform()->position().x, root.x, 0.01f) << "the bar is centred on the monster";
    EXPECT_GT(bar, head - 0.05f) << "the bar covers the face";
    EXPECT_LT(bar - head, 0.35f) << "the bar floats away from the monster";
    EXPECT_GT(level, bar) << "the level reads under the bar";
    EXPECT_LT(level - bar, 0.5f) << "the level floats away from the bar";
}

TEST_F(NightLookTest, EachMonstersBarAndLevelSitJustOverItsHead) {
    VessimCitadelController* night = loadNight(PlayMode::Suvival);
    ASSERT_TRUE(runUntil([night] { return !night->listBossAlive().empty(); }, 120.f)) << "no monster came";
    for (const engine::Ref<Boss>& ref : night->listBossAlive()) expectBarAndLevelOnItsHead(ref.get(), "a hunting monster");
}

TEST_F(NightLookTest, TheSteeredMonstersBarAndLevelSitJustOverItsHead) {
    loadNight(PlayMode::Reaper);
    ASSERT_TRUE(runUntil([] { return Boss::main() != nullptr; }, 40.f)) << "no steered monster";
    frames(2);
    expectBarAndLevelOnItsHead(Boss::main(), "the steered monster");
}

// A monster's drawing moves with what its skeleton plays: a hit flashes it and the flash passes, an
// attack squashes and stretches it from its feet, and its death fades it out before it goes.
TEST_F(NightLookTest, AMonstersDrawingFlashesWhenHitSquashesAsItAttacksAndFadesAsItDies) {
    VessimCitadelController* night = loadNight(PlayMode::Suvival);
    ASSERT_TRUE(runUntil([night] { return !night->listBossAlive().empty(); }, 120.f)) << "no monster came";
    night->spawnCheck = [] {};
    Boss* boss = night->listBossAlive().front().get();
    ASSERT_NE(boss, nullptr);
    auto* motion = boss->getComponent<FigureMotion>();
    ASSERT_TRUE(motion && motion->body && motion->model && motion->skeleton);
    engine::SpriteRenderer* body = motion->body.get();
    frames(2);
    EXPECT_FALSE(motion->flashing());

    boss->takeDamage(1.0);
    frames(1);
    EXPECT_TRUE(motion->flashing());
    EXPECT_LT(body->color().g, 0.9f) << "a hit tints the drawing";
    seconds(0.3f);
    EXPECT_FALSE(motion->flashing());
    EXPECT_FLOAT_EQ(body->color().g, 1.f) << "the flash passes";

    ASSERT_TRUE(boss->modelAnimation && boss->modelAnimation->hasAnimation(boss->attackAnim));
    boss->stopAllRoutines();  // its plans would play other animations over the attack
    boss->modelAnimation->setAnimation(0, boss->attackAnim, false);
    float widest = 1.f, tallest = 1.f;
    const float feet = [&] {
        return motion->model->localPosition().y - body->sprite().worldSize().y * 0.5f * motion->model->localScale().y;
    }();
    float feetDrift = 0.f;
    for (int i = 0; i < FPS; ++i) {
        frames(1);
        const engine::Vector3 sc = motion->model->localScale();
        widest = std::max(widest, sc.x);
        tallest = std::max(tallest, sc.y);
        const float f = motion->model->localPosition().y - body->sprite().worldSize().y * 0.5f * sc.y;
        feetDrift = std::max(feetDrift, std::fabs(f - feet));
    }
    EXPECT_GT(widest, 1.05f) << "no squash";
    EXPECT_GT(tallest, 1.05f) << "no stretch";
    EXPECT_LT(feetDrift, 0.08f) << "it squashes from its feet";

    boss->takeDamage(boss->hp() + 1.0);
    seconds(0.6f);
    ASSERT_FALSE(boss->gameObject()->isDestroying()) << "it stays to show its death";
    const float midway = body->color().a;
    EXPECT_LT(midway, 0.8f) << "its death fades it";
    seconds(0.5f);
    EXPECT_LT(body->color().a, midway);
}

// The user finds their own survivor at a glance: a mark that follows it, drawn over the darkness,
// clear of the HUD once the camera is on it, and gone when there is no survivor of theirs.
TEST_F(NightLookTest, TheUsersMarkFollowsItsSurvivorOverTheDarknessAndClearOfTheHud) {
    VessimCitadelController* night = loadNight(PlayMode::Suvival);
    ASSERT_TRUE(runUntil([] { return Player::main() != nullptr; }, 5.f));
    frames(2);
    std::vector<MainPlayerMark*> marks = everyLive<MainPlayerMark>();
    ASSERT_EQ(marks.size(), 1u);
    MainPlayerMark* mark = marks[0];
    ASSERT_TRUE(mark->arrow && mark->ring);
    const auto near = [](engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.01f; };
    EXPECT_TRUE(near(mark->transform()->position(), Player::main()->transform()->position()));
    EXPECT_TRUE(mark->arrow->activeInHierarchy());

    Room* room = bedUser();
    ASSERT_NE(room, nullptr);
    frames(2);
    EXPECT_TRUE(near(mark->transform()->position(), Player::main()->transform()->position())) << "it follows to the bed";
    const auto* arrow = mark->arrow->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_GT(arrow->sortingOrder(), darknessOrder(night)) << "the darkness dims the mark";

    // The camera on the survivor, and held with the survivor near the top edge (the map's top rooms):
    // either way the arrow is on the screen and under no HUD piece.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::GameObject* hud = engine::GameObject::find("NightHud");
    ASSERT_NE(hud, nullptr);
    const engine::Vector3 at = Player::main()->transform()->position();
    const float half = camera->orthographicSize();
    for (const float shareAboveMiddle : {0.f, 0.7f}) {
        SCOPED_TRACE(shareAboveMiddle);
        camera->transform()->setPosition({at.x, at.y - shareAboveMiddle * half, camera->transform()->position().z});
        for (int i = 0; i < 40; ++i) {  // through the bob
            frames(1);
            const engine::Rect a = screenRect(arrow);
            ASSERT_GE(a.yMin(), 0.f);
            ASSERT_LE(a.yMax(), static_cast<float>(engine::Screen::height()));
            for (engine::Image* image : hud->getComponentsInChildren<engine::Image>()) {
                if (!image->gameObject()->activeInHierarchy() || image->color().a < 0.05f) continue;
                const engine::Rect w = screenRect(image->gameObject());
                // A veil over the whole screen (an overlay's dark cover) is no widget.
                if (w.width * w.height > 0.5f * static_cast<float>(engine::Screen::width() * engine::Screen::height())) continue;
                ASSERT_FALSE(overlap(a, w)) << "the mark is under " << image->gameObject()->name();
            }
        }
    }
}

TEST_F(NightLookTest, AReaperNightShowsNoUsersMark) {
    loadNight(PlayMode::Reaper);
    seconds(2.f);
    ASSERT_EQ(Player::main(), nullptr);
    for (MainPlayerMark* mark : everyLive<MainPlayerMark>()) {
        EXPECT_FALSE(mark->arrow->activeSelf());
        EXPECT_FALSE(mark->ring->activeSelf());
    }
}

// An attacked room's shortcut blinks: the marker comes and goes again and again, and it frames the
// hero icon instead of covering it, so the survivor stays recognisable while it blinks.
TEST_F(NightLookTest, AnAttackedShortcutBlinksAFrameAroundItsIcon) {
    VessimCitadelController* night = loadNight(PlayMode::Suvival);
    night->spawnCheck = [] {};
    ASSERT_TRUE(runUntil([night] { return night->listPlayer().size() == 3u; }, 5.f));
    frames(1);
    ILvPlayerShortcut* item = nightlook::botShortcut();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(bedUser(), nullptr);
    Room* botRoom = nullptr;
    for (const engine::Ref<Room>& room : VessimCitadelController::gameplayMap()->listRoom)
        if (room && room.get() != Player::main()->room.get()) botRoom = room.get();
    ASSERT_NE(botRoom, nullptr);
    item->player->room = botRoom;

    EXPECT_FALSE(paintsMiddle(item->hitMarker->sprite())) << "the marker covers the hero icon";
    OnBossInteractRoomEvent::trigger(BossInteraction::Attack, 1, botRoom);
    // Two full periods: it must light up, go dark and light up again.
    std::vector<float> alphas;
    for (int i = 0; i < 3 * FPS; ++i) {
        frames(1);
        alphas.push_back(item->hitMarker->color().a);
    }
    int changes = 0;
    bool lit = false;
    for (const float a : alphas) {
        if (!lit && a > 0.9f) lit = true, ++changes;
        else if (lit && a < 0.1f) lit = false, ++changes;
    }
    EXPECT_GE(changes, 3) << "a blink alternates: lit, dark, lit";
    EXPECT_TRUE(item->iconPlayer->gameObject()->activeInHierarchy());
}

// A lit room reads lit without being washed out: its glow lies on the floor under the room's items,
// and what it draws over the darkness is a rim that leaves the room's middle clear.
TEST_F(NightLookTest, ALitRoomGlowsUnderItsItemsWithARimOverTheDarkness) {
    VessimCitadelController* night = loadNight(PlayMode::Suvival);
    night->spawnCheck = [] {};
    ASSERT_TRUE(runUntil([] { return Player::main() != nullptr; }, 5.f));
    Room* room = bedUser();
    ASSERT_NE(room, nullptr);
    frames(2);
    ASSERT_TRUE(room->roomLos && room->roomLos->activeInHierarchy());
    int lowestItem = 1 << 30;
    for (const engine::Ref<RoomTile>& tile : room->listTile)
        if (tile && tile->item)
            for (engine::SpriteRenderer* r : tile->item->gameObject()->getComponentsInChildren<engine::SpriteRenderer>())
                lowestItem = std::min(lowestItem, r->sortingOrder());
    ASSERT_LT(lowestItem, 1 << 30) << "the room has items";
    const int dark = darknessOrder(night);
    bool rim = false;
    for (engine::SpriteRenderer* r : room->roomLos->getComponentsInChildren<engine::SpriteRenderer>()) {
        if (r->sortingOrder() >= lowestItem) {
            EXPECT_FALSE(paintsMiddle(r->sprite())) << r->gameObject()->name() << " washes over the room's items";
            rim = rim || r->sortingOrder() > dark;
        }
    }
    EXPECT_TRUE(rim) << "nothing of the lit room shows over the darkness";
}

// Through the preparation of an endless night the wave box counts down to the first wave (which
// comes as the clock starts) instead of standing empty.
TEST_F(NightLookTest, TheEndlessTimerCountsDownToTheFirstWaveThroughThePreparation) {
    VessimCitadelController* night = loadNight(PlayMode::Endless);
    night->spawnCheck = [] {};
    frames(30);
    auto* timer = engine::GameObject::find("EndlessTimer")->getComponent<UiDirectorEndlessTimer>();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->textTime && timer->textWave);
    ASSERT_GT(night->prepairationTime(), 5.f);
    const auto expected = [night] {
        return TUtils::formatTimerMins(static_cast<int64_t>(std::ceil(night->prepairationTime())),
                                       UiDirectorEndlessTimer::FORMAT_TIMER);
    };
    EXPECT_EQ(timer->textTime->text(), expected());
    EXPECT_EQ(timer->textWave->text(), "0");
    seconds(3.f);
    EXPECT_EQ(timer->textTime->text(), expected()) << "it keeps counting";
}

}  // namespace
