/*
 * Handles the tap on one offered item, and draws which choices of an offer cost an ad. The visible
 * ad marker is itself the state: markAd switches it, and needsAd reads it back at the tap.
 */
#include "Popup/RandomItemChoice.h"

#include "Helper/AdHelper.h"
#include "Kestrum/Utility/CollectionX.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A choice without a marker counts as free.
bool RandomItemChoice::needsAd() const {
    const engine::GameObject* marker = iconAd.get();
    return marker && marker->activeSelf();
}

void RandomItemChoice::onClick() {
    if (!hasItem()) return;
    if (!needsAd()) {
        takeItem();
        return;
    }
    // The ad can outlast this choice, so the callback holds a Ref and takes nothing if the choice
    // is gone.
    engine::Ref<RandomItemChoice> self(this);
    AdHelper::showRewardedVideoValidated(adPlacement(),
                                         [self] {
                                             if (RandomItemChoice* choice = self.get()) choice->takeItem();
                                         },
                                         nullptr);
}

// For example, 0.7 gives {true, true, false} and 0.3 gives {true, false, false}.
std::vector<bool> RandomItemChoice::adFlags(float v) { return {true, v >= 0.6f, false}; }

std::vector<bool> RandomItemChoice::drawAdFlags() {
    std::vector<bool> flags = adFlags(engine::Random::value());
    CollectionX::shuffle(flags);
    return flags;
}

void RandomItemChoice::showItem(const std::string& sprite, const std::string& name) {
    if (engine::Image* i = icon.get()) i->setSprite(sprite);
    if (engine::Text* t = textName.get()) t->setText(name);
}

void RandomItemChoice::markAd(bool isAdItem) {
    if (engine::GameObject* marker = iconAd.get()) marker->setActive(isAdItem);
}
