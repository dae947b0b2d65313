// The endless night's waves and the buffs its user picks between them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Game/Night/Boss.h"
#include "Records/EndlessBuffAsset.h"
#include "Game/Night/EndlessBuffRules.h"
#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"

// ---- the waves ------------------------------------------------------------------------------------

WaveAsset VessimCitadelController::getWaveAssetEndlessMode(const StageAssetNightEndless& table, int32_t index) {
    const auto authored = static_cast<int32_t>(table.listWave.size());
    if (index >= 0 && index < authored) return table.listWave[static_cast<size_t>(index)];
    // Two generated waves per level step, up to the last step.
    const int32_t step = std::max(index - authored, 0) / 2;
    const int32_t level = std::min(step, GENERATED_WAVE_MAX_STEPS) + GENERATED_WAVE_BASE_LEVEL;
    WaveAsset wave;
    wave.duration = GENERATED_WAVE_SECONDS;
    for (const int32_t id : GENERATED_WAVE_IDS) wave.listBoss.emplace_back(id, level);
    return wave;
}

WaveAsset VessimCitadelController::getWaveAssetEndlessMode(int32_t index) const {
    return getWaveAssetEndlessMode(endlessAsset_ ? *endlessAsset_ : StageAssetNightEndless{}, index);
}

void VessimCitadelController::checkEndlessWaves() {
    if (!isModeEndless()) return;
    // A wave is due once its second has come, not only on that very second: a clock step of more
    // than a second must not jump over it (and with it over every later wave). A long step that
    // passes several waves' seconds brings each of them.
    const auto second = static_cast<int32_t>(std::floor(elapsedTime_));
    while (second >= nextWaveTime_) {
        const WaveAsset wave = getWaveAssetEndlessMode(bossWaveIndex_);
        for (const WaveBoss& entry : wave.listBoss) spawnBoss(entry.id, entry.level);
        ++bossWaveIndex_;
        // The table refuses waves of 0 s; a wave that still lasts nothing must not spin here.
        nextWaveTime_ += std::max(wave.duration, 1);
    }
    const int32_t remaining = nextWaveTime_ - second;
    if (remaining <= ENDLESS_BUFF_MARK_SECONDS && buffOfferedBefore_ != bossWaveIndex_ &&
        GameplayHelper::isWarningWaveEndless(bossWaveIndex_)) {
        buffOfferedBefore_ = bossWaveIndex_;
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupEndlessBuff();
    }
}

// ---- the buffs ------------------------------------------------------------------------------------

void VessimCitadelController::giveEndlessBuff(const EndlessBuffAsset& buffAsset) {
    Player* user = Player::main();
    // Without a room that stands, the room buffs have nothing to act on (the window does not offer
    // them then); the others act on the user's survivor or on the monsters.
    if (!EndlessBuffRules::canApply(buffAsset.buffType)) return;
    Room* room = user ? user->room.get() : nullptr;
    switch (buffAsset.buffType) {
        case EndlessBuffType::BedLevel:
            if (RoomTile* bed = user ? user->tileBed.get() : nullptr) bed->upgradeItem();
            break;
        case EndlessBuffType::SleepRevX3:
            if (user) startRoutine(user->setGoldRevMultiply(ENDLESS_INCOME_MULTIPLY, ENDLESS_INCOME_SECONDS));
            break;
        case EndlessBuffType::ReduceBossAtkSpeed:
            // Left out of the authored offers: the monsters keep their speed.
            break;
        case EndlessBuffType::PowerGenX3:
            if (user) startRoutine(user->setEnergyRevMultiply(ENDLESS_INCOME_MULTIPLY, ENDLESS_INCOME_SECONDS));
            break;
        case EndlessBuffType::TurretDamage:
            if (user) user->updateBuffPercentTurret(1, 0.f, 0.f, ENDLESS_TURRET_DAMAGE_SECONDS);
            break;
        case EndlessBuffType::TurretAtkSpeed:
            if (user) user->updateBuffPercentTurret(0, 1.f, 0.f, ENDLESS_TURRET_SPEED_SECONDS);
            break;
        case EndlessBuffType::RecoverDoorHp:
            startRoutine(Room::recoverDoorHp(engine::Ref<Room>(room), ENDLESS_DOOR_RECOVER_SPEED, ENDLESS_DOOR_RECOVER_SECONDS));
            break;
        case EndlessBuffType::RecoverDoorHpSuper:
            startRoutine(Room::recoverDoorHp(engine::Ref<Room>(room), ENDLESS_DOOR_RECOVER_SUPER_SPEED,
                                             ENDLESS_DOOR_RECOVER_SUPER_SECONDS));
            break;
        case EndlessBuffType::AllBuildingLevelup:
            if (room) room->upgradeAllBuildings();
            break;
        case EndlessBuffType::StunBossDelayed: {
            const engine::Ref<VessimCitadelController> self(this);
            // The monsters alive when the wait ends, those spawned during it included.
            invokeDelayed(ENDLESS_STUN_DELAY_SECONDS, [self] {
                if (!self) return;
                const std::vector<engine::Ref<Boss>> alive = self->listBossAlive_;
                for (const engine::Ref<Boss>& boss : alive)
                    if (boss && boss->isAlive()) boss->applyEffectStun(StunSource::EndlessBuff, ENDLESS_STUN_SECONDS);
            });
            break;
        }
    }
}
