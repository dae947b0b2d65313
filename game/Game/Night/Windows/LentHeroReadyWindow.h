#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Popup/ILvCharacterReady.h"
#include "Game/Night/Windows/ReadyWindow.h"

// A ready window that lends a hero for the night: one second after it opens it offers another hero
// (PopupTryCharacter) for a rewarded ad, and ready does nothing until that offer has been answered
// either way. With no other hero in the database there is no offer and ready works at once.
class LentHeroReadyWindow : public ReadyWindow {
public:
    static constexpr float OFFER_DELAY_SECONDS = 1.f;

    engine::Ref<ILvCharacterReady> itemMainCharacter;
    bool isCharacterFromAd = false;

protected:
    using ReadyWindow::ReadyWindow;

    void start() override;
    bool characterFromAd() const override { return isCharacterFromAd; }
    // The user's own entry (itemMainCharacter) with the current hero, the night's main player until
    // a lent hero takes its place.
    void placeOwnSurvivor();

private:
    static engine::Routine tryCharacterOffer(engine::Ref<LentHeroReadyWindow> self);
    void offerTryCharacter();
};
