#pragma once
// The user's own tower-defence hero: besides what every player does, it posts the resource notice,
// sometimes drops an airdrop when most of a currency is spent, and is what the airdrop and claim
// windows pay and place through.
#include <cstdint>
#include <string>

#include "Game/TowerDefense/TdPlayer.h"
#include "Popup/RunRewardReceiver.h"

class TdRoomTile;

class TdPlayerMain : public TdPlayer, public RunRewardReceiver {
public:
    static constexpr int32_t MAX_AIRDROPS = 4;    // more than this received: no more offers
    static constexpr int32_t MAX_BED_LEVEL = 8;   // a bed above this level: no more offers
    static constexpr float AIRDROP_GAP = 5.f;     // seconds between two airdrops
    static constexpr float SPEND_SHARE = 0.9f;

    float lastAirdropTime() const { return lastAirdropTime_; }
    int32_t airdropReceivedCount() const { return airdropReceivedCount_; }
    void countAirdropReceived() { ++airdropReceivedCount_; }

    void reachBed(TdRoomTile* bed) override;
    TdPlayer* updateGold(int64_t amount) override;
    TdPlayer* updateEnergy(int32_t amount) override;
    TdPlayer* updateGoldEnergy(int64_t goldAmount, int32_t energyAmount) override;
    void onResourceUpdated() override;
    bool isMain() const override { return true; }
    // 0 gold, 1 energy, 2 turret: the preferred kind 60 %, the other currency 30 %, a turret 10 %.
    static int32_t pickAirdropType(int32_t preferred);
    bool canOfferAirdrop() const;
    // Whether a spend of `amount` (negative) out of `held` offers an airdrop.
    static bool spendOffersAirdrop(int64_t held, int64_t amount);
    void spawnAirdrop(int32_t type, bool willGetFree);

    // What the airdrop and claim windows pay and place through.
    int32_t rewardBedLevel() const override;
    void receiveRewardCurrency(bool gold, int32_t amount) override;
    void countRewardAirdrop() override { countAirdropReceived(); }
    void buildRewardTurret(int32_t level) override;
    std::string rewardTurretPreview(int32_t level) const override;
    void showRewardCollected(bool gold, int32_t amount) override { showWalletCollected(gold, amount); }

    const char* typeName() const override { return "TdPlayerMain"; }

protected:
    void awake() override {
        main_ = this;
        HudPlayer::setMain(ControlledMode::TowerDefense, this);
        RunRewardReceiver::setMain(ControlledMode::TowerDefense, this);
    }

private:
    float lastAirdropTime_ = 0;
    int32_t airdropReceivedCount_ = 0;
};
