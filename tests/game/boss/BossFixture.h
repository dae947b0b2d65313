#pragma once
// A night of rooms (see RoomFixture) in which the stage's own monsters never come: the tests place
// theirs, from a reaper record they shape.
#include "../night/RoomFixture.h"
#include "Game/Night/Boss.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"

#include <vector>

namespace bosstest {

// Every event of type E posted while it lives, in order.
template <class E>
class Heard : public EventListener<E> {
public:
    Heard() { EventManager::AddListener<E>(this); }
    ~Heard() override { EventManager::RemoveListener<E>(this); }
    void OnEvent(E e) override { heard.push_back(e); }
    std::vector<E> heard;
};

class BossFixture : public roomtest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        night->spawnCheck = nullptr;
        for (const engine::Ref<Boss>& b : night->listBossAlive())
            if (b) engine::destroyImmediate(b->gameObject());
        night->listBossAlive().clear();
        night->mapBossCounter().clear();
        asset.id = 1;
        asset.amplifier = 1.f;
        asset.stat.movementSpeed = 2.f;
    }

    SoulReaperAsset asset;
};

}  // namespace bosstest
