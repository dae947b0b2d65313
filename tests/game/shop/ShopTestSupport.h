#pragma once
// What the night room's and the tower-defence room's shop fixtures share, over each mode's own run
// fixture: the sound manager heard through the recording backend, the newest live window of a
// class, the button a row shows and a tap on it through the real pointer path; and the pictures
// the screen tests write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Helper/GameSetting.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/RoomItemRowBase.h"
#include "engine/audio/Audio.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Button.h"
#include "support/Pictures.h"

namespace shoptest {

// RunFixture: the mode's fixture (with `global`, `tap` and `seconds`); AdRow: its ad row class.
template <class RunFixture, class AdRow>
class ShopTaps : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        GameSetting::init();
        SoundManager::build();
        engine::Audio::useRecordingBackend();
    }

    static size_t played(const std::string& clip) { return engine::Audio::recorder()->plays(clip).size(); }

    // The live window of class W under the global canvas (the newest), or none.
    template <class W>
    W* window() const {
        const auto all = this->global->canvasTransform->gameObject()->template getComponentsInChildren<W>();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (!(*it)->gameObject()->isDestroying()) return *it;
        return nullptr;
    }

    // The button a row shows for its price (or its ad / removal button).
    static engine::Button* shownButton(const RoomItemRowBase* row) {
        if (!row) return nullptr;
        if (const auto* ad = dynamic_cast<const AdRow*>(row); ad && ad->buttonWatchAd &&
                                                               ad->buttonWatchAd->gameObject()->activeSelf())
            return ad->buttonWatchAd.get();
        ButtonItemPrice* price = row->priceButton(row->shownPriceButton());
        return price ? price->button.get() : nullptr;
    }
    // Taps a button through the pointer path when it is on screen and takes taps; false when not.
    bool tapButton(engine::Button* button) {
        if (!button || !button->gameObject()->activeInHierarchy() || !button->isInteractable()) return false;
        this->tap(button->gameObject());
        return true;
    }
};

// Draws the screen into `name` under the pictures' folder.
inline void shoot(const std::string& name) { ASSERT_TRUE(vessim::test::drawPicture(name, 2)); }

}  // namespace shoptest
