/*
 * Ties one item of the survivor list to its survivor. setPlayer binds the survivor and resets the
 * marks; from then on room attacks and deaths arrive as events, which the item filters down to its
 * own survivor. The hit marker is shown through its alpha, the other marks by switching their
 * objects.
 */
#include "Game/Night/Hud/ILvPlayerShortcut.h"

#include "Game/Night/CameraGlide.h"
#include "Game/Night/Room.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"

namespace {
void setAlpha(engine::Image* image, float alpha) {
    engine::Color c = image->color();
    c.a = alpha;
    image->setColor(c);
}
}  // namespace

void ILvPlayerShortcut::awake() {
    if (auto* button = getComponent<engine::Button>()) {
        // The button's handler may outlive this component, so it holds a Ref and checks it before
        // the call.
        const engine::Ref<ILvPlayerShortcut> self(this);
        button->onClick().add([self] {
            if (self) self->onClick();
        });
    }
}

void ILvPlayerShortcut::onEnable() {
    EventManager::AddListener<OnBossInteractRoomEvent>(this);
    EventManager::AddListener<OnPlayerDie>(this);
}

void ILvPlayerShortcut::onDisable() {
    EventManager::RemoveListener<OnBossInteractRoomEvent>(this);
    EventManager::RemoveListener<OnPlayerDie>(this);
}

void ILvPlayerShortcut::setPlayer(Player* survivor) {
    player = survivor;
    if (mainPlayerMarker) mainPlayerMarker->setActive(survivor && survivor->isMain());
    if (engine::Image* hit = hitMarker.get()) {
        setAlpha(hit, 0.f);
        hit->gameObject()->setActive(true);
    }
    if (engine::Image* icon = iconPlayer.get(); icon && survivor) {
        if (auto sprite = ResourceLoader::getPlayerShortcutIcon(survivor->playerInfo.id)) icon->setSprite(*sprite);
    }
    if (killedMarker) killedMarker->setActive(false);
}

void ILvPlayerShortcut::OnEvent(OnBossInteractRoomEvent interaction) {
    if (!player) {
        stopBlinking();
        return;
    }
    // The null check comes first: without it, an event with no room would match a survivor that
    // has none.
    if (!interaction.room || interaction.room.get() != player->room.get()) return;
    if (interaction.amountLeft >= 1) startBlinking();
    else stopBlinking();
}

void ILvPlayerShortcut::OnEvent(OnPlayerDie death) {
    if (!player || death.player.get() != player.get()) return;
    stopBlinking();
    if (killedMarker) killedMarker->setActive(true);
}

void ILvPlayerShortcut::startBlinking() {
    // Further attack events leave a running blink alone; restarting it each time would hold the
    // marker near alpha 0.
    if (isBlinking) return;
    isBlinking = true;
    engine::Image* hit = hitMarker.get();
    if (!hit) return;
    engine::Tween::kill(hit);
    setAlpha(hit, 0.f);
    // Fades in over 0.7 seconds and out over the next 0.7, without end, so only a kill stops it.
    engine::UiTween::fade(hit, 1.f, BLINK_SECONDS).setEase(engine::Ease::OutSine).setLoops(-1, engine::LoopType::Yoyo);
}

void ILvPlayerShortcut::stopBlinking() {
    isBlinking = false;
    engine::Image* hit = hitMarker.get();
    if (!hit) return;
    // The kill comes before the alpha, or the fade would overwrite the 0.
    engine::Tween::kill(hit);
    setAlpha(hit, 0.f);
}

void ILvPlayerShortcut::onClick() {
    if (!player) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 at = player->transform()->position();
    CameraGlide::glideTo(*camera, {at.x, at.y});
}
