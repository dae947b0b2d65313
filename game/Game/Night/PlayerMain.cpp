/*
 * Runs a per-frame routine that turns the stick's direction into animation, run sound and
 * velocity, and extends the wallet and bed calls of Player with airdrops. The spending checks
 * compare a cost with the balance, so they run before the base class changes it. Every spawn
 * restarts one shared interval, whichever path asked for it.
 */
#include "Game/Night/PlayerMain.h"

#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/WindowJoystick.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Meta/Airdrop.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

void PlayerMain::awake() {
    main_ = engine::Ref<Player>(this);
    HudPlayer::setMain(ControlledMode::VessimCitadel, this);
    RunRewardReceiver::setMain(ControlledMode::VessimCitadel, this);
    Player::awake();
}

void PlayerMain::start() {
    VessimCitadelController* night = VessimCitadelController::instance();
    if (night && night->joystick) night->joystick->gameObject()->setActive(true);
    if (!joystickSource) joystickSource = std::make_shared<WindowJoystick>(night ? night->joystick.get() : nullptr);
    startRoutine(updateMovement(engine::Ref<PlayerMain>(this)));
    startFacing();
}

int32_t PlayerMain::rewardBedLevel() const { return tileBed ? tileBed->level : 0; }

// Goes through the overrides below; a positive amount leaves their spending checks at once, so a
// reward spawns no airdrop.
void PlayerMain::receiveRewardCurrency(bool gold, int32_t amount) {
    if (gold) updateGold(amount);
    else updateEnergy(amount);
}

std::string PlayerMain::rewardTurretPreview(int32_t level) const {
    const RoomItemAssetPtr asset = VessimCitadelController::getItemAsset(RoomItemType::Turret, level);
    return asset ? asset->preview : std::string();
}

void PlayerMain::initGemBuff() { gemBuff = GameplayHelper::buildGemBuffIngameNight(); }

// ---- movement ---------------------------------------------------------------------------------

engine::Routine PlayerMain::updateMovement(engine::Ref<PlayerMain> self) {
    // The pointer is fetched anew each frame, because the player may be destroyed while the
    // routine is suspended.
    while (PlayerMain* p = self.get()) {
        p->applyDirection(p->joystickSource ? p->joystickSource->direction() : engine::Vector2{});
        co_await engine::nextFrame();
    }
}

void PlayerMain::applyDirection(engine::Vector2 direction) {
    const float length = direction.magnitude();
    // Any real push becomes length 1, so a light push moves as fast as a full one: (0.3, 0.4) has
    // length 0.5, becomes (0.6, 0.8) and gives a velocity of (1.5, 2.0). A push near zero counts
    // as none, which avoids dividing by zero.
    const engine::Vector2 d = length > 0.00001f ? engine::Vector2{direction.x / length, direction.y / length}
                                                 : engine::Vector2{0.f, 0.f};
    updateAnimation(d);
    move(d);
}

void PlayerMain::updateAnimation(engine::Vector2 direction) {
    if (animationState != AnimationState::Run && direction.x != 0.f && direction.y != 0.f) {
        showMovementAnimation();
        animationState = AnimationState::Run;
        setRunSound(true);
    } else if (direction.x == 0.f && direction.y == 0.f && animationState != AnimationState::Idle) {
        showIdleAnimation();
        animationState = AnimationState::Idle;
        setRunSound(false);
    }
}

void PlayerMain::move(engine::Vector2 direction) {
    if (rb) rb->setVelocity({direction.x * MOVE_SPEED, direction.y * MOVE_SPEED});
}

void PlayerMain::setRunSound(bool on) {
    // The held source tells whether the clip was started, so repeated calls with the same value do
    // nothing.
    if (on && !runSound) {
        if (SoundManager* sound = SoundManager::instance().get())
            runSound = engine::Ref<engine::AudioSource>(sound->playClipStoppable(sound->playerRun));
    } else if (!on && runSound) {
        runSound->stop();
        runSound = {};
    }
}

// ---- the bed ----------------------------------------------------------------------------------

void PlayerMain::onReachBed(RoomBed* bed) {
    if (!bed || isSleeping) return;
    Player::onReachBed(bed);
    // Still awake here means the base class did not take the bed, so nothing below may happen.
    if (!isSleeping) return;
    // Skips canSpawnAirdrop, so the free crate comes whatever the interval says, but it still
    // delays the next one.
    spawnAirdrop(randomAirdropType(AirdropKind::IngameGold), true);
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->onMainPlayerReachedBed();
    if (persistentBuff.buildingAtStart)
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGetRandomItem();
    setRunSound(false);
}

void PlayerMain::buildTurretOnRandomTile(int32_t level) {
    if (Room* r = room.get()) r->addTurretOnRandomTile(level);
}

// ---- wallet and airdrops ----------------------------------------------------------------------

void PlayerMain::updateGold(int64_t amount) {
    checkAirdropOnGoldSpend(amount);
    Player::updateGold(amount);
}

void PlayerMain::updateGoldEnergy(int64_t goldAmount, int32_t energyAmount) {
    // The energy part of a combined price is not weighed here.
    checkAirdropOnGoldSpend(goldAmount);
    Player::updateGoldEnergy(goldAmount, energyAmount);
}

void PlayerMain::updateEnergy(int32_t amount) {
    checkAirdropOnEnergySpend(amount);
    Player::updateEnergy(amount);
}

void PlayerMain::onResourceUpdated() { PlayerResourceUpdatedEvent::trigger(); }

void PlayerMain::checkAirdropOnGoldSpend(int64_t amount) {
    if (amount >= 0 || !canSpawnAirdrop()) return;
    // Spending is negative, hence the minus: with 100 gold, a change of -95 spawns an airdrop and
    // -80 does not.
    if (static_cast<float>(gold) * AIRDROP_SPEND_SHARE < -static_cast<float>(amount))
        spawnAirdrop(randomAirdropType(AirdropKind::IngameGold), false);
}

void PlayerMain::checkAirdropOnEnergySpend(int64_t amount) {
    if (amount >= 0 || !canSpawnAirdrop()) return;
    if (static_cast<float>(energy) * AIRDROP_SPEND_SHARE < -static_cast<float>(amount))
        spawnAirdrop(randomAirdropType(AirdropKind::IngameEnergy), false);
}

bool PlayerMain::canSpawnAirdrop() const {
    // Both limits are inclusive: 4 claims or a level 8 bed still allow an airdrop, 5 claims or
    // level 9 do not. Spawning does not raise the claim count.
    if (claimedAirdropCount > AIRDROP_MAX_CLAIMS) return false;
    if (tileBed && tileBed->level > AIRDROP_MAX_BED_LEVEL) return false;
    return engine::Time::time() > lastAirdropTime + AIRDROP_INTERVAL;
}

AirdropKind PlayerMain::randomAirdropType(AirdropKind preferred) {
    // One draw decides among all three outcomes: with gold preferred, 0.5 gives gold, 0.75 energy
    // and 0.95 a turret.
    const float r = engine::Random::value();
    if (r < 0.6f) return preferred;
    if (r < 0.9f) return preferred == AirdropKind::IngameGold ? AirdropKind::IngameEnergy : AirdropKind::IngameGold;
    return AirdropKind::Turret;
}

void PlayerMain::spawnAirdrop(AirdropKind kind, bool free) {
    // Stamped before the early returns, so an attempt that finds no path or canvas still uses up
    // the interval.
    lastAirdropTime = engine::Time::time();
    const std::optional<std::string> path = ResourceLoader::getAirdrop();
    engine::Transform* root = CanvasGlobal::instanceTransform();
    if (!path || !root) return;
    engine::GameObject* go = engine::Resources::instantiate(*path, root->gameObject());
    if (!go) return;
    if (auto* crate = go->getComponent<Airdrop>()) crate->setData(kind, free);
}

void PlayerMain::die() {
    // The run sound is held by this class, so it is stopped here before the base class handles the
    // death.
    setRunSound(false);
    Player::die();
}
