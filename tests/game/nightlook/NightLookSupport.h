#pragma once
// Small helpers the night's look and HUD tests share: a returning player's night set up, running
// frames until something shows, laying the user's survivor down, and where a UI element or a world
// drawing lands on the screen.
#include <algorithm>
#include <cmath>
#include <functional>

#include "../gallery/WidgetRects.h"
#include "../ui/WindowRequests.h"
#include "App/GameContent.h"
#include "Game/Night/Hud/ILvPlayerShortcut.h"
#include "Game/Night/Hud/UiDirectorPlayerShortcut.h"
#include "Game/Night/Player.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomBed.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/TutorialVessimMeta.h"
#include "Game/Night/VessimMap.h"
#include "Helper/BossHelper.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Prefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace nightlook {

// What a night test starts from: the game's content, the global canvas, a returning player (no
// first-night overlay), the session and sound objects the scene expects, and the first stage with
// the user's hero 5 and two bots.
inline void prepareNight() {
    vessim::registerGameContent();
    windowtest::placeGlobalCanvas();
    engine::Prefs::setInt(TutorialVessimMeta::RESOURCE_NAME, 1);
    engine::GameObject* session = engine::GameObject::create("Session");
    session->addComponent<SessionRecorder>();
    engine::dontDestroyOnLoad(session);
    engine::dontDestroyOnLoad(SoundManager::build(nullptr));
    engine::Audio::useRecordingBackend();
    RunEntry::nightMapId = 1;
    RunEntry::nightMainPlayerId = 5;
    RunEntry::nightBotPlayerIds = {1, 2};
}

// The night scene of `mode` as the entries start it (the reaper night steers the current monster
// against three bots); none when it did not load.
inline VessimCitadelController* loadNight(PlayMode mode) {
    RunEntry::nightPlayMode = mode;
    if (mode == PlayMode::Reaper) {
        RunEntry::nightMainPlayerId = BossHelper::currentBossId();
        RunEntry::nightBotPlayerIds = {1, 2, 3};
    }
    if (!engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_NIGHT)) return nullptr;
    return VessimCitadelController::instance();
}

// Frames until `done` (at most `limit` seconds at 60 frames a second); false when it never came.
inline bool runUntil(const std::function<bool()>& done, float limit) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
        if (done()) return true;
        engine::Engine::runFrames(1);
    }
    return done();
}

// The user's survivor lies down in the first free bed of the map; its room, or none.
inline Room* bedUser() {
    auto* user = dynamic_cast<PlayerMain*>(Player::main());
    if (!user) return nullptr;
    for (const engine::Ref<Room>& room : VessimCitadelController::gameplayMap()->listRoom) {
        if (!room) continue;
        for (const auto& tile : room->listTileBed) {
            auto* bed = tile ? dynamic_cast<RoomBed*>(tile->item.get()) : nullptr;
            if (bed && !bed->player) {
                user->onReachBed(bed);
                return user->room.get();
            }
        }
    }
    return nullptr;
}

// The survivor list's item of a bot (the last one listed), or none.
inline ILvPlayerShortcut* botShortcut() {
    engine::GameObject* go = engine::GameObject::find("PlayerShortcut");
    auto* list = go ? go->getComponent<UiDirectorPlayerShortcut>() : nullptr;
    ILvPlayerShortcut* item = nullptr;
    if (list)
        for (engine::Transform* child : list->transform()->children())
            if (auto* i = child->gameObject()->getComponent<ILvPlayerShortcut>(); i && i->player && i->player.get() != Player::main())
                item = i;
    return item;
}

// A UI element's rectangle on the screen.
using gallery::screenRect;

// A world renderer's rectangle on the screen, in the same pixels as a UI element's.
inline engine::Rect screenRect(const engine::SpriteRenderer* r) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Rect local = r->localBounds();
    const engine::Vector3 lo = r->transform()->transformPoint({local.x, local.y, 0.f});
    const engine::Vector3 hi = r->transform()->transformPoint({local.xMax(), local.yMax(), 0.f});
    const engine::Vector3 a = camera->worldToScreenPoint(lo);
    const engine::Vector3 b = camera->worldToScreenPoint(hi);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Where a world text's letters land on the screen (it is drawn centred on its point).
inline engine::Rect screenRect(const engine::TextRenderer* t) {
    const engine::Camera* camera = engine::Camera::main();
    const float px =
        t->fontSize() * engine::TextRenderer::kWorldUnitsPerPoint * std::fabs(t->transform()->lossyScale().y) * camera->pixelsPerUnit();
    const engine::Vector2 extent = engine::TextMetrics::current().measure(t->text(), px, t->bold());
    const engine::Vector3 at = camera->worldToScreenPoint(t->transform()->position());
    return {at.x - extent.x / 2, at.y - extent.y / 2, extent.x, extent.y};
}

// Two rectangles share more than a pixel's rounding.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > 1.f &&
           std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > 1.f;
}

}  // namespace nightlook
