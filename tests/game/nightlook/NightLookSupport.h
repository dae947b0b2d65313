#pragma once
// Small helpers the night's look and HUD tests share: running frames until something shows, laying
// the user's survivor down, and where a UI element lands on the screen.
#include <algorithm>
#include <cmath>
#include <functional>

#include "../gallery/WidgetRects.h"
#include "Game/Night/Player.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomBed.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Helper/BossHelper.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace nightlook {

// The night scene of `mode` as the entries start it (the reaper night steers the current monster
// against three bots); none when it did not load.
inline VessimCitadelController* loadNight(PlayMode mode) {
    VessimCitadelController::playMode = mode;
    if (mode == PlayMode::Reaper) {
        VessimCitadelController::mainPlayerId = BossHelper::currentBossId();
        VessimCitadelController::listBotPlayerId = {1, 2, 3};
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

// A UI element's rectangle on the screen.
using gallery::screenRect;

}  // namespace nightlook
