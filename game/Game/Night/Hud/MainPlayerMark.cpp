/*
 * Builds the ring and the arrow as children of one root, then each frame moves that root onto the
 * user's survivor and places the arrow within it, above the head or below the feet.
 */
#include "Game/Night/Hud/MainPlayerMark.h"

#include <cmath>

#include "Game/Night/Player.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {

engine::GameObject* drawnChild(const char* name, engine::GameObject* parent, std::string_view sprite, float y, int order) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->transform()->setLocalPosition({0.f, y, 0.f});
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite(sprite);
    r->setSortingOrder(order);
    return go;
}

}  // namespace

MainPlayerMark* MainPlayerMark::create(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::create("MainPlayerMark", parent);
    auto* mark = root->addComponent<MainPlayerMark>();
    mark->ring = engine::Ref<engine::GameObject>(drawnChild("Ring", root, SPRITE_RING, RING_Y, ORDER_RING));
    mark->arrow = engine::Ref<engine::GameObject>(drawnChild("Arrow", root, SPRITE_ARROW, ARROW_Y, ORDER_ARROW));
    return mark;
}

void MainPlayerMark::lateUpdate() {
    const Player* user = Player::main();
    const bool shown = user != nullptr;
    // The children are switched, not the root: an inactive root would get no lateUpdate and could
    // not show itself again.
    if (engine::GameObject* r = ring.get(); r && r->activeSelf() != shown) r->setActive(shown);
    if (engine::GameObject* a = arrow.get(); a && a->activeSelf() != shown) a->setActive(shown);
    if (!user) return;
    const engine::Vector3 at = user->transform()->position();
    transform()->setPosition({at.x, at.y, 0.f});
    engine::GameObject* a = arrow.get();
    if (!a) return;
    // The bob: up and back in BOB_SECONDS each way, eased at both ends.
    const float t = engine::Time::time() / BOB_SECONDS;
    // Starts at 0, reaches 0.06 after 0.3 seconds and the full 0.12 after 0.6, then returns.
    const float bob = BOB_HEIGHT * 0.5f * (1.f - std::cos(t * 3.14159265f));
    // Over the head, unless that is under the HUD's top row: then under the feet, pointing up.
    const engine::Camera* camera = engine::Camera::main();
    // The arrow's highest tip, 0.95 + 0.12 + 0.24 = 1.31 above the survivor. Using the full bob,
    // not the current one, keeps the arrow from flipping sides as it bobs.
    const float top = at.y + ARROW_Y + BOB_HEIGHT + ARROW_HALF_HEIGHT;
    const bool below = camera && camera->worldToViewportPoint({at.x, top, 0.f}).y > TOP_BAND;
    // Below, y runs from -0.90 to -1.02, so the bob leads away from the body on both sides.
    a->transform()->setLocalPosition({0.f, below ? RING_Y - ARROW_Y_BELOW - bob : ARROW_Y + bob, 0.f});
    a->transform()->setLocalScale({1.f, below ? -1.f : 1.f, 1.f});
}
