/*
 * Keeps the enabled restrictors in one shared list, which a single late-update system walks to
 * turn their world z rotation back to 0. Enabling an object adds it once and hooks the system on
 * first use; disabling it takes it out again.
 */
#include "Kestrum/UI/RotationRestrictor.h"

#include <algorithm>
#include <vector>

namespace {

// After the tweens (order 0 of the late-update phase), before the UI's own late step.
constexpr int kStepOrder = 50;

struct Registry {
    std::vector<engine::Ref<RotationRestrictor>> items;
    bool hooked = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

void ensureStep() {
    Registry& r = registry();
    if (r.hooked) return;
    r.hooked = true;
    engine::Engine::addSystem(engine::Phase::LateUpdate, [] { RotationRestrictor::restrictAll(); }, kStepOrder);
    // The flag is cleared along with the list, so the next onEnable after a shutdown registers the
    // system again.
    engine::Engine::onShutdown([] {
        registry().hooked = false;
        registry().items.clear();
    });
}

}  // namespace

void RotationRestrictor::onEnable() {
    ensureStep();
    auto& items = registry().items;
    if (std::find(items.begin(), items.end(), engine::Ref<RotationRestrictor>(this)) == items.end()) items.emplace_back(this);
}

void RotationRestrictor::onDisable() {
    auto& items = registry().items;
    std::erase_if(items, [this](const engine::Ref<RotationRestrictor>& r) { return !r || r.get() == this; });
}

void RotationRestrictor::restrictAll() {
    auto& items = registry().items;
    // Dead refs go first, because the loop below dereferences each entry without a check.
    std::erase_if(items, [](const engine::Ref<RotationRestrictor>& r) { return !r; });
    for (const auto& r : items)
        if (r->isRestricted && r->isActiveAndEnabled() && r->transform()->rotationZ() != 0.f) r->transform()->setRotationZ(0.f);
}
