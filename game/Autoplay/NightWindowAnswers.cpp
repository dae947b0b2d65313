#include "Autoplay/NightWindowAnswers.h"

#include "Autoplay/EndlessNightPlay.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/DiamondHelper.h"
#include "Meta/Airdrop.h"
#include "Popup/PopupAirdrop.h"
#include "Popup/PopupClaimReward.h"
#include "Game/Night/Windows/PopupGetRandomItem.h"
#include "Popup/PopupReviveDoor.h"

namespace vessim {
namespace {

constexpr int kTapAirdropFrames = 45;  // a person needs a moment to tap a drifting crate

}  // namespace

void NightWindowAnswers::answer(EndlessNightPlay& endless) {
    VessimCitadelController* night = VessimCitadelController::instance();
    if (play_.pointer.busy()) return;
    // The revive offer first: it pauses the night and opens over any window already up (a buff
    // window among them), so a tap meant for the window below would land on it.
    if (auto* revive = NightPlayContext::shown<PopupReviveDoor>(); revive && revive != answered_.get()) {
        if (!play_.reading.readFor(revive->gameObject(), kNightAnswerFrames)) return;
        answered_ = engine::Ref<engine::Behaviour>(revive);
        const bool pay = DiamondHelper::value() >= PopupReviveDoor::DIAMOND_PRICE;
        if (night) play_.event(*night, "reviveOffer", {{"accepted", pay}, {"diamonds", DiamondHelper::value()}});
        const int32_t diamonds = DiamondHelper::value();
        if (pay) revive->onClickButtonReviveDiamond();
        else revive->onClickButtonClose();
        // Counted as paid at the tap, where the diamonds go, even when the night moves on before the door is raised.
        if (DiamondHelper::value() < diamonds) play_.report->revives = ++revivesPaid_;
        return;
    }
    if (endless.answerEndlessBuff(night)) return;
    if (auto* claim = NightPlayContext::shown<PopupClaimReward>(); claim && claim != answered_.get()) {
        if (!play_.reading.readFor(claim->gameObject(), kNightAnswerFrames)) return;
        answered_ = engine::Ref<engine::Behaviour>(claim);
        if (night) play_.event(*night, "claim", {{"reward", enumName(claim->rewardType)}, {"amount", claim->amount}});
        claim->onClick();
        return;
    }
    if (auto* window = NightPlayContext::shown<PopupAirdrop>(); window && window != answered_.get()) {
        if (!play_.reading.readFor(window->gameObject(), kNightAnswerFrames)) return;
        answered_ = engine::Ref<engine::Behaviour>(window);
        const bool free = window->nodeButtonReceive && window->nodeButtonReceive->isPositive();
        if (night) play_.event(*night, "airdropClaim", {{"reward", enumName(window->reward)}, {"free", free}});
        ++play_.report->airdrops;
        if (free) window->onClickButtonReceive();
        else window->onClickButtonReceiveAd();
        return;
    }
    if (auto* offer = NightPlayContext::shown<PopupGetRandomItem>(); offer && offer != answered_.get()) {
        if (!play_.reading.readFor(offer->gameObject(), kNightAnswerFrames)) return;
        answered_ = engine::Ref<engine::Behaviour>(offer);
        ILvGetRandomItem* first = offer->listUiItem.empty() ? nullptr : offer->listUiItem.front().get();
        if (night) play_.event(*night, "randomItem", {{"item", first ? enumName(first->itemType) : "None"}});
        if (first) first->onClick();
        return;
    }
    if (Airdrop* crate = Airdrop::instance(); crate && crate->gameObject()->activeInHierarchy() && crate != answered_.get()) {
        if (!play_.reading.readFor(crate->gameObject(), kTapAirdropFrames)) return;
        answered_ = engine::Ref<engine::Behaviour>(crate);
        if (night) play_.event(*night, "airdrop", {{"reward", enumName(crate->reward)}, {"free", crate->willGetFree}});
        crate->onClick();
        return;
    }
    play_.reading.forget();
}

}  // namespace vessim
