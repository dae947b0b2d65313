#pragma once
// The user's survivor: steered by a direction source (the on-screen stick or the keys in the
// window, a script in tests and headless runs) until it lies on a bed. It refreshes the HUD on its
// income ticks and drops supply airdrops: one free when it reaches its bed, and another when a
// purchase takes more than 90 % of its gold or energy.
#include <cstdint>
#include <memory>
#include <string>

#include "Game/Night/IJoystick.h"
#include "Game/Night/Player.h"
#include "Helper/AirdropKind.h"
#include "Popup/RunRewardReceiver.h"

class PlayerMain : public Player, public RunRewardReceiver {
public:
    static constexpr float MOVE_SPEED = 2.5f;
    // A purchase spawns an airdrop when it is more than this share of the balance.
    static constexpr float AIRDROP_SPEND_SHARE = 0.9f;
    static constexpr int32_t AIRDROP_MAX_CLAIMS = 4;   // more claims than this: no more airdrops
    static constexpr int32_t AIRDROP_MAX_BED_LEVEL = 8;  // a bed above this level: no more airdrops
    static constexpr float AIRDROP_INTERVAL = 5.f;     // least engine seconds between two airdrops

    float lastAirdropTime = 0.f;  // engine time of the last airdrop spawned
    int32_t claimedAirdropCount = 0;
    engine::Ref<engine::AudioSource> runSound;
    // What steers the survivor; when none is set at start, the night's stick and the keyboard.
    std::shared_ptr<IJoystick> joystickSource;

    static PlayerMain* mainPlayer() { return dynamic_cast<PlayerMain*>(Player::main()); }

    void updateGold(int64_t amount) override;
    void updateGoldEnergy(int64_t goldAmount, int32_t energyAmount) override;
    void updateEnergy(int32_t amount) override;
    void onResourceUpdated() override;
    bool isMain() const override { return true; }
    void onReachBed(RoomBed* bed) override;
    void die() override;

    void countClaimedAirdrop() { ++claimedAirdropCount; }
    // A turret of `level` on a random empty tile of the room, for this survivor; nothing when the
    // room has no empty tile.
    void buildTurretOnRandomTile(int32_t level);

    // What the airdrop and claim windows pay and place through.
    int32_t rewardBedLevel() const override;
    void receiveRewardCurrency(bool gold, int32_t amount) override;
    void countRewardAirdrop() override { countClaimedAirdrop(); }
    void buildRewardTurret(int32_t level) override { buildTurretOnRandomTile(level); }
    std::string rewardTurretPreview(int32_t level) const override;
    void showRewardCollected(bool gold, int32_t amount) override { showWalletCollected(gold, amount); }

    void checkAirdropOnGoldSpend(int64_t amount);
    void checkAirdropOnEnergySpend(int64_t amount);
    bool canSpawnAirdrop() const;
    // The preferred kind with 60 %, the other in-run currency with 30 %, a turret with 10 %.
    static AirdropKind randomAirdropType(AirdropKind preferred);
    void spawnAirdrop(AirdropKind kind, bool free);

    // One movement step with `direction` (normalised here): animation, run sound and velocity.
    void applyDirection(engine::Vector2 direction);
    void setRunSound(bool on);

    const char* typeName() const override { return "PlayerMain"; }

protected:
    void awake() override;
    void start() override;
    void initGemBuff() override;

private:
    void updateAnimation(engine::Vector2 direction);
    void move(engine::Vector2 direction);
    static engine::Routine updateMovement(engine::Ref<PlayerMain> self);
};
