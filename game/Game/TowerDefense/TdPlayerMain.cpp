/*
 * Adds airdrops and rewards to the ordinary player. A spend is compared with the balance before
 * the base class applies it, and a large enough one may spawn an airdrop if the count, bed level
 * and time gap allow. Reward windows pay through the same update methods, and positive amounts
 * offer nothing.
 */
#include "Game/TowerDefense/TdPlayerMain.h"

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Meta/Airdrop.h"

namespace {
TdController* controller() { return TdController::instance().get(); }
}  // namespace

void TdPlayerMain::reachBed(TdRoomTile* bed) {
    // The base call comes first because it sets the bed and room that the following steps may
    // read.
    TdPlayer::reachBed(bed);
    // This opening airdrop skips canOfferAirdrop, yet it still starts the time gap for later ones.
    spawnAirdrop(pickAirdropType(0), true);
    if (TdController* c = controller()) c->onMainPlayerReachedBed();
    if (persistentBuff().buildingAtStart)
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGetRandomTdItem();
}

bool TdPlayerMain::spendOffersAirdrop(int64_t held, int64_t amount) {
    // Income fails the first test. Holding 100, a spend of 95 passes since 90 < 95, while a spend
    // of 80 does not.
    return amount < 0 && static_cast<float>(held) * SPEND_SHARE < static_cast<float>(-amount);
}

int32_t TdPlayerMain::rewardBedLevel() const {
    const TdRoomTile* bed = tileBed();
    return bed ? bed->level : 0;
}

void TdPlayerMain::receiveRewardCurrency(bool gold, int32_t amount) {
    if (gold) updateGold(amount);
    else updateEnergy(amount);
}

void TdPlayerMain::buildRewardTurret(int32_t level) {
    if (TdRoom* own = room()) own->buildTurretOnRandomTile(level);
}

std::string TdPlayerMain::rewardTurretPreview(int32_t level) const {
    const TdController* td = TdController::instance().get();
    const auto asset = td ? td->getItemAsset(TdRoomItemType::Turret, level) : nullptr;
    return asset ? asset->preview : std::string();
}

TdPlayer* TdPlayerMain::updateGold(int64_t amount) {
    // Must run before the base call: afterwards gold_ would already be reduced and the share would
    // be taken of the wrong balance.
    if (spendOffersAirdrop(gold_, amount) && canOfferAirdrop()) spawnAirdrop(pickAirdropType(0), false);
    return TdPlayer::updateGold(amount);
}

TdPlayer* TdPlayerMain::updateEnergy(int32_t amount) {
    if (spendOffersAirdrop(energy_, amount) && canOfferAirdrop()) spawnAirdrop(pickAirdropType(1), false);
    return TdPlayer::updateEnergy(amount);
}

TdPlayer* TdPlayerMain::updateGoldEnergy(int64_t goldAmount, int32_t energyAmount) {
    if (spendOffersAirdrop(gold_, goldAmount) && canOfferAirdrop()) spawnAirdrop(pickAirdropType(0), false);
    return TdPlayer::updateGoldEnergy(goldAmount, energyAmount);
}

void TdPlayerMain::onResourceUpdated() { PlayerResourceUpdatedEvent::trigger(); }

int32_t TdPlayerMain::pickAirdropType(int32_t preferred) {
    // A draw in [0, 1): the shared generator's value may reach 1, which counts as the top band.
    const float r = GameRandom::value();
    if (r < 0.6f) return preferred;
    // Swaps the two currencies: with energy preferred, a draw of 0.7 gives gold, and 0.95 falls
    // through to the turret.
    if (r < 0.9f) return preferred == 0 ? 1 : 0;
    return 2;
}

bool TdPlayerMain::canOfferAirdrop() const {
    const TdRoomTile* bed = tileBed();
    // Both limits are inclusive: 4 received or a bed at level 8 still allows an offer, 5 or level
    // 9 does not. Having no bed does not block it.
    if (airdropReceivedCount_ > MAX_AIRDROPS || (bed && bed->level > MAX_BED_LEVEL)) return false;
    return engine::Time::time() > lastAirdropTime_ + AIRDROP_GAP;
}

void TdPlayerMain::spawnAirdrop(int32_t type, bool willGetFree) {
    const auto path = ResourceLoader::getAirdrop();
    engine::Transform* parent = CanvasGlobal::instanceTransform();
    engine::GameObject* go = path && parent ? engine::Resources::instantiate(*path, parent->gameObject()) : nullptr;
    Airdrop* airdrop = go ? go->getComponent<Airdrop>() : nullptr;
    // A failed spawn leaves the last airdrop time alone, so the next large spend can try again at
    // once.
    if (!airdrop) return;
    airdrop->setData(static_cast<AirdropKind>(type), willGetFree);
    // Remembered so that two airdrops come at least five seconds apart.
    lastAirdropTime_ = engine::Time::time();
}
