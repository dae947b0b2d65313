/*
 * Writes the amount and starts a fresh rise from wherever the object stands, so a caller has to
 * place it before calling show.
 */
#include "Game/TowerDefense/TdFloatText.h"

#include "engine/tween/Tween.h"

void TdFloatText::show(int64_t amount) {
    if (engine::TextRenderer* t = text.get()) t->setText("+" + std::to_string(amount));
    engine::Transform* tr = transform();
    engine::Tween::kill(tr);
    const engine::Vector3 start = tr->position();
    const engine::Ref<engine::GameObject> go(gameObject());
    engine::Tween::move(tr, {start.x, start.y + RISE, start.z}, SECONDS).setLink(gameObject()).onComplete([go] {
        if (go) go->setActive(false);
    });
}
