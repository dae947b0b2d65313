/*
 * Runs a crate that drifts from one screen side to another until it is tapped, its lifetime ends
 * or the run controller is gone. Waking places it near an edge and starts the first leg, and each
 * finished leg starts the next; currentSide and previousSide carry the route between legs. A tap
 * hands the values stored by setData to the popup, so they must be set before then.
 */
#include "Meta/Airdrop.h"

#include <string>
#include <vector>

#include "Helper/Device.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Meta/MetaServices.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

engine::Ref<Airdrop> Airdrop::instance_;

namespace {

constexpr const char* CRATE_SPRITE = "Icons/Reward/Airdrop";
constexpr const char* CRATE_CLICK_SOUND = "crateClick";
constexpr engine::Vector2 CRATE_SIZE{180, 180};

using S = AirdropSide;

float spread(float lo, float hi) { return GameRandom::range(lo, hi); }

}  // namespace

void Airdrop::awake() {
    instance_ = this;
    transform()->setAsFirstSibling();
    // The start edge must come first, because it sets the two sides that moveToNextSide excludes.
    placeOnStartEdge();
    moveToNextSide();
    engine::destroy(gameObject(), LIFETIME);
}

void Airdrop::onEnable() { startRoutine(checkIfGameQuitted()); }

void Airdrop::setData(AirdropKind kind, bool getFree) {
    reward = kind;
    willGetFree = getFree;
}

// One draw picks a side, a quarter of the range each. Coordinates count from the centre, so with a
// width of 1000 the left edge is at -500 and a left start falls between -600 and -300, outside or
// inside the view. previousSide gets a neighbouring side, which leaves the first leg two choices
// like the later ones.
void Airdrop::placeOnStartEdge() {
    const float w = Device::adaptiveWidth, h = Device::adaptiveHeight;
    const float r = GameRandom::value();
    engine::Vector3 at;
    if (r < 0.25f) {
        at.x = spread(-0.6f, -0.3f) * w;
        at.y = spread(-0.3f, 0.3f) * h;
        currentSide = S::Left;
        previousSide = S::Bottom;
    } else if (r < 0.5f) {
        at.x = spread(-0.3f, 0.3f) * w;
        at.y = spread(0.3f, 0.6f) * h;
        currentSide = S::Top;
        previousSide = S::Left;
    } else if (r < 0.75f) {
        at.x = spread(0.3f, 0.6f) * w;
        at.y = spread(-0.3f, 0.3f) * h;
        currentSide = S::Right;
        previousSide = S::Top;
    } else {
        at.x = spread(-0.3f, 0.3f) * w;
        at.y = spread(-0.6f, -0.3f) * h;
        currentSide = S::Bottom;
        previousSide = S::Right;
    }
    transform()->setLocalPosition(at);
}

void Airdrop::moveToNextSide() {
    // The two stored sides always differ, since the start sets different ones and a leg never
    // targets its current side. Two candidates therefore remain: Left after Bottom leaves Top and
    // Right.
    std::vector<S> candidates;
    for (S side : {S::Top, S::Bottom, S::Left, S::Right})
        if (side != currentSide && side != previousSide) candidates.push_back(side);
    const S next = CollectionX::sampleOne(candidates);

    // The crate's centre stops half a crate inside the edge, so the whole crate stays in view there.
    const float w = Device::adaptiveWidth, h = Device::adaptiveHeight;
    // Half of 180 is 90, so with a width of 1000 the right target has x = 500 - 90 = 410.
    const float insetX = CRATE_SIZE.x / 2, insetY = CRATE_SIZE.y / 2;
    switch (next) {
        case S::Top: target_ = {spread(-0.3f, 0.3f) * w, 0.5f * h - insetY, 0}; break;
        case S::Bottom: target_ = {spread(-0.3f, 0.3f) * w, -0.5f * h + insetY, 0}; break;
        case S::Left: target_ = {-0.5f * w + insetX, spread(-0.3f, 0.3f) * h, 0}; break;
        case S::Right: target_ = {0.5f * w - insetX, spread(-0.3f, 0.3f) * h, 0}; break;
    }
    const auto speed = static_cast<float>(GameRandom::range(MIN_SPEED, MAX_SPEED_EXCLUDED));
    engine::Ref<Airdrop> self(this);
    // The third argument is a speed because of setSpeedBased, so a longer leg takes more time.
    engine::Tween::localMove(transform(), target_, speed)
                .setSpeedBased()
                .setEase(engine::Ease::Linear)
                .setLink(gameObject())
                .onComplete([self] {
                    if (self) self->moveToNextSide();
                });
    // The sides advance as the leg starts, so currentSide already names the destination while the
    // crate is on its way.
    previousSide = currentSide;
    currentSide = next;
}

engine::Routine Airdrop::checkIfGameQuitted() {
    const auto wait = engine::seconds(QUIT_CHECK_INTERVAL);
    while (true) {
        // Waiting comes first, so a new crate gets one full interval before the first check.
        co_await wait;
        if (!MetaServices::isRunControllerAlive()) {
            engine::destroy(gameObject());
            co_return;
        }
    }
}

void Airdrop::onClick() {
    if (gameObject()->isDestroying()) return;  // a second tap in the frame of the first
    if (SoundManager* sound = SoundManager::instance().get()) sound->playClip(clickSound);
    // The fields are still read after this call, so it relies on destroy leaving the component
    // usable until this method returns.
    engine::destroy(gameObject());
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupAirdrop(reward, willGetFree);
}

engine::GameObject* Airdrop::buildTemplate(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("Airdrop", parent, CRATE_SIZE);
    engine::Image* picture = UiBuild::image(root, CRATE_SPRITE, engine::Color::white(), false);
    auto* button = root->addComponent<engine::Button>();
    button->setTargetGraphic(picture);
    auto* crate = root->addComponent<Airdrop>();
    crate->clickSound = engine::AudioClip::find(CRATE_CLICK_SOUND);
    engine::Ref<Airdrop> ref(crate);
    button->onClick().add([ref] {
        if (ref) ref->onClick();
    });
    return root;
}

void Airdrop::registerTemplate() {
    // The static initialiser runs once, so repeated calls register the template a single time.
    static const bool registered = [] {
        engine::Resources::registerTemplate(std::string(ResourceLoader::PATH_AIRDROP), &Airdrop::buildTemplate);
        return true;
    }();
    (void)registered;
}
