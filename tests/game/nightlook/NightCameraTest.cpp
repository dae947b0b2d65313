// The night's camera as a player handles it once their survivor lies down: a finger drag moves the
// world with the finger, the camera stops at its limits without jumping, a survivor's shortcut
// carries the camera to that survivor, and at the camera's limits the map's edges, the edge rooms'
// names and bed marks, and every door's bar lie clear of the HUD, on each device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "NightLookSupport.h"
#include "Game/Night/Hud/ILvPlayerShortcut.h"
#include "Game/Night/Hud/UiDirectorPlayerShortcut.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Shared/HpBarNc.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Image.h"
#include "support/Headless.h"

namespace {

constexpr const char* DEVICES[] = {"notch-phone", "tall-phone", "tablet"};

using nightlook::overlap;
using nightlook::screenRect;

class NightCameraTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override { nightlook::prepareNight(); }

    // A survival night on `device` with the user's survivor in bed (the camera is the user's to
    // drag).
    VessimCitadelController* nightInBed(const char* device) {
        EXPECT_TRUE(engine::Screen::simulateDevice(device));
        VessimCitadelController* night = nightlook::loadNight(PlayMode::Suvival);
        if (!night) return nullptr;
        night->spawnCheck = [] {};
        // The user's survivor is placed last, after the bots.
        EXPECT_TRUE(nightlook::runUntil([night] { return Player::main() != nullptr && night->listPlayer().size() >= 3u; }, 5.f));
        EXPECT_NE(nightlook::bedUser(), nullptr);
        frames(3);
        return night;
    }
    static engine::Camera* camera() { return engine::Camera::main(); }
    static engine::Vector2 cameraAt() {
        const engine::Vector3 p = camera()->transform()->position();
        return {p.x, p.y};
    }
    // As far as the camera may go in the direction `towards` (its limit and the HUD's room past
    // it).
    static engine::Vector2 farthest(engine::Vector2 towards) {
        const auto* l = camera()->getComponent<CameraAreaLimiter>();
        return l ? l->clampPoint({towards.x * 1e4f, towards.y * 1e4f}) : engine::Vector2{0, 0};
    }
    // World units per screen pixel.
    static float unitsPerPixel() { return 1.f / camera()->pixelsPerUnit(); }
    // A finger pressed at `from` and moved by `by` in `steps` frames; `release` lifts it.
    void drag(engine::Vector2 from, engine::Vector2 by, int steps, bool release = true) {
        engine::Input::feedPointerDown(from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(steps);
            engine::Input::feedPointerMove({from.x + by.x * k, from.y + by.y * k});
            frames(1);
        }
        if (release) {
            engine::Input::feedPointerUp({from.x + by.x, from.y + by.y});
            frames(1);
        }
    }
    static engine::Vector2 screenMiddle() {
        return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f};
    }
    // The HUD's shown widgets (a veil over the whole screen is none).
    static std::vector<std::pair<std::string, engine::Rect>> hudWidgets() {
        std::vector<std::pair<std::string, engine::Rect>> out;
        engine::GameObject* hud = engine::GameObject::find("NightHud");
        EXPECT_NE(hud, nullptr);
        if (!hud) return out;
        const float screen = static_cast<float>(engine::Screen::width() * engine::Screen::height());
        for (engine::Image* image : hud->getComponentsInChildren<engine::Image>()) {
            if (!image->gameObject()->activeInHierarchy() || image->color().a < 0.05f) continue;
            const engine::Rect w = gallery::screenRect(image->gameObject());
            if (w.width * w.height > 0.5f * screen) continue;
            out.emplace_back(image->gameObject()->name(), w);
        }
        return out;
    }
};

// A drag moves the world under the finger by as much as the finger moved, on every device.
TEST_F(NightCameraTest, ADragMovesTheWorldWithTheFingerOneToOne) {
    for (const char* device : DEVICES) {
        SCOPED_TRACE(device);
        ASSERT_NE(nightInBed(device), nullptr);
        camera()->transform()->setPosition({0, 0, camera()->transform()->position().z});
        frames(1);
        const engine::Vector2 start = screenMiddle();
        const engine::Vector3 under = camera()->screenToWorldPoint({start.x, start.y, 0});
        const engine::Vector2 by{-120.f, 90.f};
        drag(start, by, 12, false);
        // The world point first under the finger is under it still.
        const engine::Vector3 nowAt = camera()->worldToScreenPoint(under);
        EXPECT_NEAR(nowAt.x, start.x + by.x, 1.5f);
        EXPECT_NEAR(nowAt.y, start.y + by.y, 1.5f);
        engine::Input::feedPointerUp({start.x + by.x, start.y + by.y});
        frames(1);
        const engine::Vector2 released = cameraAt();
        frames(20);
        EXPECT_EQ(cameraAt().x, released.x) << "the camera glides on after the finger is lifted";
        EXPECT_EQ(cameraAt().y, released.y);
    }
}

// Past a limit the camera rests at the limit, and the moment the finger turns back it moves back
// with it, by the finger's own steps: no jump anywhere, whichever way the camera got to the edge.
TEST_F(NightCameraTest, AtItsLimitsTheCameraStopsAndTurnsBackWithoutAJump) {
    for (const char* device : DEVICES) {
        SCOPED_TRACE(device);
        ASSERT_NE(nightInBed(device), nullptr);
        const engine::Vector2 lim = farthest({1.f, 1.f});
        ASSERT_GT(lim.x, 0.f);
        ASSERT_GT(lim.y, 0.f);
        const float z = camera()->transform()->position().z;
        camera()->transform()->setPosition({0, 0, z});
        frames(1);
        const float step = 20.f;                                                // pixels a frame
        const float maxJump = std::sqrt(2.f) * step * unitsPerPixel() + 1e-3f;  // a diagonal step
        const engine::Vector2 start = screenMiddle();
        engine::Input::feedPointerDown(start);
        frames(1);
        engine::Vector2 finger = start, last = cameraAt();
        float biggest = 0.f;
        // Far to the left and down (the camera goes right and up to its corner), then back.
        for (int i = 0; i < 300; ++i) {
            finger = {finger.x - step, finger.y - step};
            engine::Input::feedPointerMove(finger);
            frames(1);
            biggest = std::max(biggest, std::hypot(cameraAt().x - last.x, cameraAt().y - last.y));
            last = cameraAt();
        }
        EXPECT_NEAR(cameraAt().x, lim.x, 1e-3f);
        EXPECT_NEAR(cameraAt().y, lim.y, 1e-3f);
        engine::Input::feedPointerMove({finger.x + step, finger.y + step});
        frames(1);
        EXPECT_LT(cameraAt().x, lim.x) << "turning back moves the camera back at once";
        EXPECT_NEAR(cameraAt().x, lim.x - step * unitsPerPixel(), 1e-3f);
        engine::Input::feedPointerUp(finger);
        frames(1);
        EXPECT_LE(biggest, maxJump) << "the camera jumped";

        // A shortcut to a survivor beyond a limit keeps the camera inside: the next drag goes on
        // from it.
        auto* list = engine::GameObject::find("PlayerShortcut")->getComponent<UiDirectorPlayerShortcut>();
        ASSERT_NE(list, nullptr);
        for (engine::Transform* child : list->transform()->children()) {
            auto* item = child->gameObject()->getComponent<ILvPlayerShortcut>();
            if (!item || !item->player) continue;
            item->onClick();
            frames(40);
            const engine::Vector2 there = cameraAt();
            const engine::Vector2 low = farthest({-1.f, -1.f});
            EXPECT_TRUE(there.x >= low.x - 1e-3f && there.x <= lim.x + 1e-3f && there.y >= low.y - 1e-3f && there.y <= lim.y + 1e-3f)
                << "the shortcut took the camera past its limits";
            drag(screenMiddle(), {4.f, 0.f}, 1);
            EXPECT_NEAR(cameraAt().x, there.x - 4.f * unitsPerPixel(), 1e-3f) << "the drag after a shortcut jumped";
            EXPECT_NEAR(cameraAt().y, there.y, 1e-3f);
        }
    }
}

// A tap on a survivor's shortcut carries the camera to that survivor over a short glide that a
// player can follow (not a cut), ends with the survivor on the screen, and a finger on the map
// takes over.
TEST_F(NightCameraTest, AShortcutCarriesTheCameraToItsSurvivorInAGlide) {
    for (const char* device : DEVICES) {
        SCOPED_TRACE(device);
        VessimCitadelController* night = nightInBed(device);
        ASSERT_NE(night, nullptr);
        ILvPlayerShortcut* item = nightlook::botShortcut();
        ASSERT_NE(item, nullptr);
        // Start the camera far from the bot.
        const engine::Vector3 bot = item->player->transform()->position();
        const auto* limiter = camera()->getComponent<CameraAreaLimiter>();
        ASSERT_NE(limiter, nullptr);
        const float z = camera()->transform()->position().z;
        const engine::Vector2 away = farthest({bot.x > 0 ? -1.f : 1.f, bot.y > 0 ? -1.f : 1.f});
        camera()->transform()->setPosition({away.x, away.y, z});
        frames(1);
        const engine::Vector2 from = cameraAt();
        const engine::Vector3 tapped = item->player->transform()->position();  // it may walk on meanwhile
        item->onClick();
        frames(1);
        const engine::Vector2 first = cameraAt();
        const engine::Vector2 target = limiter->clampPoint({tapped.x, tapped.y});
        const float whole = std::hypot(target.x - from.x, target.y - from.y);
        ASSERT_GT(whole, 1.f);
        EXPECT_LT(std::hypot(first.x - from.x, first.y - from.y), 0.5f * whole) << "the move is a cut";
        frames(60);
        const engine::Vector3 seen = camera()->worldToScreenPoint(item->player->transform()->position());
        EXPECT_TRUE(seen.x > 0 && seen.y > 0 && seen.x < engine::Screen::width() && seen.y < engine::Screen::height())
            << "the survivor is not on the screen after its shortcut";
        EXPECT_NEAR(cameraAt().x, target.x, 1e-3f);
        EXPECT_NEAR(cameraAt().y, target.y, 1e-3f);

        // A drag during a glide takes the camera from where it is.
        camera()->transform()->setPosition({from.x, from.y, z});
        item->onClick();
        frames(5);
        const engine::Vector2 mid = cameraAt();
        drag(screenMiddle(), {0.f, 0.f}, 1, false);
        engine::Input::feedPointerMove({screenMiddle().x + 10.f, screenMiddle().y});
        frames(1);
        const engine::Vector2 held = cameraAt();
        frames(30);
        EXPECT_EQ(cameraAt().x, held.x) << "the glide fights the finger";
        EXPECT_NE(held.x, mid.x);
        engine::Input::feedPointerUp(screenMiddle());
        frames(1);
    }
}

// Each door's HP bar, with the camera as near its door as the limits let it (where a drag or the
// room's shortcut brings it), lies whole on the screen and under no HUD widget, on every device.
TEST_F(NightCameraTest, EachDoorsBarLiesOnTheScreenClearOfTheHud) {
    for (const int32_t map : {1, 8, 20}) {
        for (const char* device : DEVICES) {
            SCOPED_TRACE(std::string(device) + " map " + std::to_string(map));
            RunEntry::nightMapId = map;
            ASSERT_NE(nightInBed(device), nullptr);
            const float z = camera()->transform()->position().z;
            const auto* limiter = camera()->getComponent<CameraAreaLimiter>();
            ASSERT_NE(limiter, nullptr);
            int bars = 0;
            for (const engine::Ref<Room>& room : VessimCitadelController::gameplayMap()->listRoom) {
                if (!room || !room->door || !room->door->hpBar) continue;
                room->door->takeDamage(1.0);  // a door shows its bar once it is hit
                const engine::Vector3 at = room->door->transform()->position();
                const engine::Vector2 view = limiter->clampPoint({at.x, at.y});
                camera()->transform()->setPosition({view.x, view.y, z});
                frames(1);
                const auto widgets = hudWidgets();
                for (engine::SpriteRenderer* r : room->door->hpBar->gameObject()->getComponentsInChildren<engine::SpriteRenderer>()) {
                    if (!r->gameObject()->activeInHierarchy()) continue;
                    ++bars;
                    const engine::Rect b = screenRect(r);
                    SCOPED_TRACE(room->gameObject()->name() + "/" + r->gameObject()->name());
                    EXPECT_GE(b.xMin(), 0.f);
                    EXPECT_GE(b.yMin(), 0.f);
                    EXPECT_LE(b.xMax(), static_cast<float>(engine::Screen::width()));
                    EXPECT_LE(b.yMax(), static_cast<float>(engine::Screen::height()));
                    for (const auto& [name, w] : widgets) EXPECT_FALSE(overlap(b, w)) << "the door's bar lies under " << name;
                }
            }
            EXPECT_GT(bars, 0) << "no door shows a bar";
        }
    }
}

// With every bed taken and the camera at each of its limits, the map's edges the camera was pushed
// to, and the survivors' names and the beds' level marks of the rooms there, show clear of the HUD
// widgets along those sides of the screen (the prop buttons at the right, the survivor list at the
// left, the top row), on every device.
TEST_F(NightCameraTest, AtEachLimitTheEdgeRoomsNamesAndBedMarksAreClearOfTheHud) {
    RunEntry::nightBotPlayerIds = {1, 2, 3, 4, 6, 7, 8, 1, 2};
    for (const int32_t map : {1, 8, 20}) {
        for (const char* device : DEVICES) {
            SCOPED_TRACE(std::string(device) + " map " + std::to_string(map));
            RunEntry::nightMapId = map;
            VessimCitadelController* night = nightInBed(device);
            ASSERT_NE(night, nullptr);
            const auto& rooms = VessimCitadelController::gameplayMap()->listRoom;
            // Every survivor into a bed of its own.
            std::vector<RoomBed*> free;
            for (const engine::Ref<Room>& room : rooms)
                for (const auto& tile : room->listTileBed)
                    if (auto* bed = tile ? dynamic_cast<RoomBed*>(tile->item.get()) : nullptr; bed && !bed->player) free.push_back(bed);
            for (const engine::Ref<Player>& p : night->listPlayer()) {
                if (!p || p.get() == Player::main() || free.empty()) continue;
                p->onReachBed(free.back());
                free.pop_back();
            }
            frames(3);
            // The map spans its size around the world's centre; an edge room lies within a room's
            // depth of an edge.
            const MapCell size = VessimCitadelController::gameplayMap()->mapSize;
            const float halfW = static_cast<float>(size.x) * 0.5f, halfH = static_cast<float>(size.y) * 0.5f;
            constexpr float ROOM_DEPTH = 5.f;
            const auto* limiter = camera()->getComponent<CameraAreaLimiter>();
            ASSERT_NE(limiter, nullptr);
            const float z = camera()->transform()->position().z;
            int checked = 0;
            for (const float sx : {-1.f, 0.f, 1.f})
                for (const float sy : {-1.f, 0.f, 1.f}) {
                    if (sx == 0.f && sy == 0.f) continue;
                    SCOPED_TRACE("limit " + std::to_string(static_cast<int>(sx)) + "," + std::to_string(static_cast<int>(sy)));
                    // As far as a drag takes the camera that way.
                    camera()->transform()->setPosition({sx * 1000.f, sy * 1000.f, z});
                    const engine::Vector2 edge = limiter->clampPoint({sx * 1000.f, sy * 1000.f});
                    camera()->transform()->setPosition({edge.x, edge.y, z});
                    frames(1);
                    // The widgets along the sides pushed against: those nearest that edge of the
                    // screen.
                    std::vector<std::pair<std::string, engine::Rect>> widgets;
                    for (const auto& [name, w] : hudWidgets()) {
                        // Its side: the nearest edge; in a corner, a wide widget is the top's or
                        // bottom's.
                        const engine::Rect safe = engine::Screen::safeArea();  // the HUD keeps inside it
                        const float left = w.xMin() - safe.xMin(), right = safe.xMax() - w.xMax(), bottom = w.yMin() - safe.yMin(),
                                    top = safe.yMax() - w.yMax();
                        const float across = std::min(left, right), along = std::min(bottom, top);
                        const bool onSide = across + 2.f < along || (across <= along + 2.f && w.height > w.width);
                        const bool here = onSide ? (sx > 0 && right < left) || (sx < 0 && left <= right)
                                                 : (sy > 0 && top < bottom) || (sy < 0 && bottom <= top);
                        if (here) widgets.emplace_back(name, w);
                    }
                    // The map's edge there shows beside those widgets, not under them.
                    const engine::Vector3 lo = camera()->worldToScreenPoint({-halfW, -halfH, 0.f});
                    const engine::Vector3 hi = camera()->worldToScreenPoint({halfW, halfH, 0.f});
                    const engine::Rect mapOnScreen{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
                    for (const auto& [name, w] : widgets) EXPECT_FALSE(overlap(mapOnScreen, w)) << "the map's edge lies under " << name;
                    // And so do the names and bed marks of the rooms along that edge.
                    const auto nearEdge = [&](engine::Vector3 p) {
                        return (sx > 0 && p.x > halfW - ROOM_DEPTH) || (sx < 0 && p.x < -halfW + ROOM_DEPTH) ||
                               (sy > 0 && p.y > halfH - ROOM_DEPTH) || (sy < 0 && p.y < -halfH + ROOM_DEPTH);
                    };
                    std::vector<std::pair<std::string, engine::Rect>> labels;
                    for (const engine::Ref<Player>& p : night->listPlayer())
                        if (engine::Transform* t = p ? p->transform()->find("NameLabel") : nullptr)
                            if (auto* text = t->gameObject()->getComponent<engine::TextRenderer>();
                                text && t->gameObject()->activeInHierarchy() && nearEdge(t->position()))
                                labels.emplace_back("the name " + text->text(), screenRect(text));
                    for (const engine::Ref<Room>& room : rooms)
                        for (const auto& tile : room->listTileBed)
                            if (engine::Transform* mark = tile && tile->item ? tile->item->transform()->find("Level") : nullptr)
                                if (auto* r = mark->gameObject()->getComponent<engine::SpriteRenderer>();
                                    r && mark->gameObject()->activeInHierarchy() && nearEdge(mark->position()))
                                    labels.emplace_back("a bed's level mark", screenRect(r));
                    for (const auto& [what, rect] : labels) {
                        ++checked;
                        for (const auto& [name, w] : widgets) EXPECT_FALSE(overlap(rect, w)) << what << " lies under " << name;
                    }
                }
            EXPECT_GT(checked, 0);
        }
    }
}

}  // namespace
