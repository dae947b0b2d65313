/*
 * Moves a screen's local x between 0 and one matched width to either side. The four public slides
 * pick a sign and pass it to slideIn or slideOut, which share slideTo for the tween. Sliding in
 * also activates the object and starts music; sliding out leaves it active, so hiding or
 * destroying it is up to the caller.
 */
#include "Game/Shared/ControllerFader.h"

#include "Helper/Device.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/tween/Tween.h"

void ControllerFader::fadeInFromRight(std::function<void()> onComplete) { slideIn(1.f, std::move(onComplete)); }
void ControllerFader::fadeInFromLeft(std::function<void()> onComplete) { slideIn(-1.f, std::move(onComplete)); }
void ControllerFader::fadeOutToRight(std::function<void()> onComplete) { slideOut(1.f, std::move(onComplete)); }
void ControllerFader::fadeOutToLeft(std::function<void()> onComplete) { slideOut(-1.f, std::move(onComplete)); }

void ControllerFader::slideIn(float side, std::function<void()> onComplete) {
    // The running slide ends first, so that its end does not move the screen off its new side.
    engine::Tween::kill(transform(), true);
    // Placed before it is activated, so it does not appear at its old spot: with a width of 1000,
    // side 1 starts at x 1000 and side -1 at -1000.
    transform()->setLocalPosition({side * Device::matchedHeightWidth, 0, 0});
    activate();
    slideTo(0, std::move(onComplete));
    fadeInBgm();
}

void ControllerFader::slideOut(float side, std::function<void()> onComplete) {
    engine::Tween::kill(transform(), true);
    slideTo(side * Device::matchedHeightWidth, std::move(onComplete));
}

void ControllerFader::slideTo(float x, std::function<void()> onComplete) {
    auto t = engine::Tween::localMoveX(transform(), x, SLIDE_SECONDS).setEase(engine::Ease::InOutQuart).setLink(gameObject());
    if (onComplete) t.onComplete(std::move(onComplete));
}

void ControllerFader::fadeInBgm() {
    SoundManager* sound = SoundManager::instance().get();
    if (!sound) return;
    // Checked before sampling, because an empty list has no track to pick.
    if (listBgm.empty()) {
        engine::Log::warning("ControllerFader '" + gameObject()->name() + "' has no music to play");
        return;
    }
    sound->playMusic(CollectionX::sampleOne(listBgm));
    sound->fadeInMusic(MUSIC_FADE_SECONDS);
}

void ControllerFader::activate() { gameObject()->setActive(true); }
void ControllerFader::inactivate() { gameObject()->setActive(false); }
void ControllerFader::destroy() { engine::destroy(gameObject()); }
