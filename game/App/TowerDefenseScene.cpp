/*
 * Builds the tower-defence scene when the scene manager asks for it. The world comes first and
 * yields the controller, whose object then carries the touch ordering and the tutorial starter;
 * the HUD and the music follow. HUD widgets are made in code: each gets its component, and the
 * labels, bars and groups that component drives are stored in its fields straight away. While the
 * scene lives, a ranking of the colliders under a touch replaces the event system's own choice.
 */
#include <cmath>
#include <limits>
#include <utility>
#include <memory>

#include "App/GameContent.h"
#include "App/ModeScenes.h"
#include "App/TutorialTemplates.h"
#include "Game/Night/Hud/HudTemplates.h"
#include "Game/TowerDefense/AssetHolderTd.h"
#include "Game/TowerDefense/TdConstants.h"
#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdHud.h"
#include "Helper/TdLevelHelper.h"
#include "Game/TowerDefense/TdMap.h"
#include "Game/TowerDefense/TdMonster.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Game/TowerDefense/TdScene.h"
#include "Game/TowerDefense/TdTemplates.h"
#include "Game/TowerDefense/TutorialTdMeta.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/SafeArea.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "Kestrum/Utility/DragReceiver.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Popup/PopupReviveDoor.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace vessim {
namespace {

engine::GameObject* controllerObject(TdController* c) { return c->gameObject(); }


// A bar for display only: it takes no touches, and its slider runs from 0 to 1, so whoever drives
// it must set a share and not points. A door with 30 of 120 points is 0.25.
engine::Slider* bar(engine::GameObject* parent, const std::string& name, engine::Vector2 size, engine::Vector2 pos,
                    engine::Vector2 anchor, std::string_view fillSprite) {
    engine::GameObject* root = UiBuild::element(name, parent, size, pos, anchor);
    UiBuild::image(root, "td/ui/barBack")->setRaycastTarget(false);
    engine::GameObject* fill = UiBuild::stretched("Fill", root, 6);
    UiBuild::image(fill, fillSprite)->setRaycastTarget(false);
    auto* slider = root->addComponent<engine::Slider>();
    slider->setFillRect(fill->getComponent<engine::RectTransform>());
    slider->setMinValue(0);
    slider->setMaxValue(1);
    slider->setInteractable(false);
    // Full from the start, set without raising the change event. The range is set before it, so 1
    // is already the upper end.
    slider->setValueWithoutNotify(1);
    return slider;
}

// Positions are offsets from the anchor, where {0, 0} is the parent's bottom left and {1, 1} its
// top right. So {24, -24} at {0, 1} goes 24 right and 24 down from the top left corner, and
// widgets along the right edge need a negative x.
void buildHud(TdController* controller) {
    engine::GameObject* canvas = buildSceneCanvas();
    engine::GameObject* hud = UiBuild::stretched("HudTd", canvas);
    // Clear of a notch and rounded corners, as the night's HUD.
    hud->addComponent<SafeArea>()->Panel = engine::RectTransform::of(hud);
    // One canvas group covers the whole HUD and starts at alpha 0, so a widget added under it
    // stays invisible until that alpha is raised.
    auto* fader = hud->addComponent<GameStartUiFader>();
    fader->canvasGroup = hud->addComponent<engine::CanvasGroup>();
    fader->canvasGroup->setAlpha(0);
    UiBuild::LabelStyle big;
    big.size = 64;
    big.bold = true;
    big.color = UiBuild::titleColor();
    UiBuild::LabelStyle small;
    small.size = 34;
    small.color = UiBuild::textColor();

    // The next-wave timer, top centre, with its boss banner below it.
    engine::GameObject* timerGo = UiBuild::element("WaveTimer", hud, {340, 150}, {0, -24}, {0.5f, 1.f});
    UiBuild::image(timerGo, "UI/Panel")->setRaycastTarget(false);
    auto* timer = timerGo->addComponent<UiTdWaveTimer>();
    timer->textTime = UiBuild::label("Time", timerGo, "00:00", {340, 80}, {0, 20}, big);
    timer->textWave = UiBuild::label("Wave", timerGo, "0", {340, 50}, {0, -45}, small);
    // Where the timer grows to twice its size before a wave: the open ground below the room, clear of
    // the bed and the build tiles.
    timer->endingPoint = UiBuild::element("TimerEmphasis", hud, {10, 10}, {0, 640}, {0.5f, 0.f})->transform();
    engine::GameObject* banner = UiBuild::element("BossWarning", hud, {760, 120}, {0, -560}, {0.5f, 1.f});
    UiBuild::image(banner, "UI/Toast")->setRaycastTarget(false);
    UiBuild::LabelStyle warn = big;
    warn.color = engine::Palette::get("danger");
    UiBuild::label("Text", banner, std::string(TdHudTexts::TEXT_BOSS_WARNING), {740, 110}, {0, 0}, warn);
    // The group sits on the banner's root, so its backing and text share one alpha.
    timer->bannerWarning = banner->addComponent<engine::CanvasGroup>();

    // Monster and wave counters, top left.
    engine::GameObject* countGo = UiBuild::element("MonsterCount", hud, {330, 190}, {24, -24}, {0.f, 1.f});
    UiBuild::image(countGo, "UI/Panel")->setRaycastTarget(false);
    auto* counter = countGo->addComponent<UiMonsterQueuingCount>();
    counter->textWave = UiBuild::label("Waves", countGo, "", {310, 60}, {0, 55}, small);
    counter->textCount = UiBuild::label("Monsters", countGo, "", {310, 60}, {0, 0}, small);
    counter->sliderWave = bar(countGo, "WaveProgress", {290, 34}, {0, -58}, {0.5f, 0.5f}, "td/ui/waveFill");

    // The door's bar, top right, and the pause button in the corner.
    engine::GameObject* doorGo = UiBuild::element("DoorHp", hud, {330, 130}, {-24, -24}, {1.f, 1.f});
    UiBuild::image(doorGo, "UI/Panel")->setRaycastTarget(false);
    auto* doorHp = doorGo->addComponent<UiDirectorDoorHpTd>();
    doorHp->textPercent = UiBuild::label("Percent", doorGo, "", {300, 50}, {0, 28}, small);
    doorHp->progressBar = bar(doorGo, "Bar", {290, 36}, {0, -28}, {0.5f, 0.5f}, "td/ui/doorFill");
    ButtonText* pause = UiBuild::textButton("ButtonPauseTd", hud, "UI/Button", std::string(TdHudTexts::TEXT_PAUSE), {110, 110},
                                            {-90, -230}, 52);
    // The click listener holds a Ref and tests it before the call, so a click does nothing once
    // the Ref is empty. A raw pointer could not be tested that way.
    auto* pauseTd = pause->gameObject()->addComponent<UiButtonPauseTd>();
    const engine::Ref<UiButtonPauseTd> pauseRef(pauseTd);
    pause->onClick().add([pauseRef] {
        if (pauseRef) pauseRef->onClick();
    });
    // The button was made without an anchor, so it is pinned here. Equal minimum and maximum
    // anchors fix it to a point instead of stretching it, and its {-90, -230} then counts from the
    // top right corner.
    if (auto* rt = pause->gameObject()->getComponent<engine::RectTransform>()) {
        rt->setAnchorMin({1.f, 1.f});
        rt->setAnchorMax({1.f, 1.f});
    }

    // The wallet below the monster counters, the repair prop below the pause button.
    HudTemplates::buildGoldCounter(hud, {24, -236}, {0.f, 1.f});
    HudTemplates::buildEnergyCounter(hud, {24, -350}, {0.f, 1.f});
    HudTemplates::buildPropRepair(hud, {-24, -360}, {1.f, 1.f});

    // The preparation countdown, in the middle of the screen.
    engine::GameObject* countdown = UiBuild::element("FirstWaveCountdown", hud, {800, 120}, {0, 200});
    auto* first = countdown->addComponent<UiCountdownFirstWaveTd>();
    first->textCooldown = UiBuild::label("Text", countdown, "", {800, 120}, {0, 0}, big);
    first->cooldownSound = SoundBuilder(engine::AudioClip::find("countdownTick"));

    // The door effect stands on an object of its own, outside the canvas, so the HUD's alpha does
    // not reach it.
    engine::GameObject::create("FxTdRoomDoor")->addComponent<FxTdRoomDoor>();
    TdScene::frameField(hud);
    (void)controller;
}

// Of the world colliders under a touch, the one drawn on top takes it: a drawn object before an
// undrawn one, then the higher sorting layer and order. Without it the map's drag area, a collider
// under the whole map, could take the touches meant for the tiles' build and upgrade marks. It
// holds while the scene lives; the default comes back with it.
class TdTouchOrder : public engine::Behaviour {
public:
    const char* typeName() const override { return "TdTouchOrder"; }

protected:
    // This hook is shared by the whole event system, so only one such component should be alive at
    // a time: the first one destroyed clears it for both. The function is static and needs nothing
    // from this object.
    void awake() override { engine::EventSystem::setWorldRaycaster(topMostCollider); }
    void onDestroy() override { engine::EventSystem::setWorldRaycaster(nullptr); }

private:
    // Ranks each hit as the pair (sorting layer, order), compared layer first: (2, 0) beats (1,
    // 50). Gives null when there is no main camera or nothing lies under the touch.
    static engine::GameObject* topMostCollider(engine::Vector2 screen, engine::Vector3* worldPoint) {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return nullptr;
        const engine::Vector3 world = camera->screenToWorldPoint({screen.x, screen.y, 0});
        // The point is optional. With a camera it is filled in even when no collider is hit.
        if (worldPoint) *worldPoint = world;
        // The lowest layer number an int can hold, so a collider with nothing drawn loses to drawn
        // ones.
        constexpr std::pair<int, int> kUndrawn{std::numeric_limits<int>::min(), 0};
        engine::GameObject* best = nullptr;
        std::pair<int, int> bestRank = kUndrawn;
        for (engine::Collider2D* hit : engine::Physics2D::overlapPointAll({world.x, world.y})) {
            // The renderer may sit on a child of the collider's object. Where an object draws
            // several, the single one returned here decides its rank.
            const auto* drawn = hit->gameObject()->getComponentInChildren<engine::Renderer>();
            const std::pair<int, int> rank = drawn ? std::pair{drawn->sortingLayerIndex(), drawn->sortingOrder()} : kUndrawn;
            // The test for no best yet lets an undrawn collider win when it is alone, since its
            // rank equals the starting one and would fail the comparison. On equal ranks the
            // earlier hit stays.
            if (!best || rank > bestRank) {
                best = hit->gameObject();
                bestRank = rank;
            }
        }
        return best;
    }
};

void buildTowerDefense() {
    PopupReviveDoor::registerTemplate();
    // Must precede the steps below, which add their components to the returned controller's
    // object.
    TdController* c = TdScene::buildWorld(std::nullopt);
    controllerObject(c)->addComponent<TdTouchOrder>();
    TutorialTemplates::registerTowerDefense();
    controllerObject(c)->addComponent<TutorialTdMeta>();
    buildHud(c);
    buildSceneMusic({"musicTowerDefense"});
}

}  // namespace

// Nothing is built at this point. The popup's and the overlay's templates are registered only when
// the builder runs, not here.
void registerTowerDefenseScene() {
    engine::SceneManager::registerScene(SceneHelper::SCENE_TOWER_DEFENSE, [] { buildTowerDefense(); });
}

}  // namespace vessim
