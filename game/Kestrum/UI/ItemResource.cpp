/*
 * Wires a tap on the tile's button to the description box, which is placed, shrunk to nothing,
 * activated and grown back to full size, after which its layout is rebuilt. The amount label is
 * optional.
 */
#include "Kestrum/UI/ItemResource.h"

#include <string>

#include "Kestrum/Utility/TransformX.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

void ItemResource::awake() {
    if (auto* button = getComponent<engine::Button>()) {
        engine::Ref<ItemResource> self(this);
        // Goes through the virtual onClick, so a derived tile's override runs.
        button->onClick().add([self] {
            if (self) self->onClick();
        });
    }
}

void ItemResource::setCount(int32_t amount) {
    if (engine::Text* text = textAmount.get()) text->setText(std::to_string(amount));
}

void ItemResource::hideTextAmount() {
    if (engine::Text* text = textAmount.get()) text->gameObject()->setActive(false);
}

void ItemResource::onClick() {
    engine::GameObject* box = groupDescription.get();
    if (!box) return;
    if (alwaysAlignCenter) {
        if (const engine::Canvas* canvas = gameObject()->getComponentInParent<engine::Canvas>()) {
            const float cx = canvas->transform()->position().x;
            const float ix = transform()->position().x;
            // With the canvas centre at x 540 and the tile at 900, the box lands at 660, a third
            // of the 360 between them.
            TransformX::setPositionX(box->transform(), (2.f * cx + ix) / 3.f);
        }
    }
    engine::Transform* t = box->transform();
    t->setLocalScale({0, 0, 0});
    // A second tap during the pop would otherwise leave two scale tweens driving the same box.
    engine::Tween::kill(t);
    engine::Ref<ItemResource> self(this);
    engine::Tween::scale(t, 1, POP_SECONDS).setEase(engine::Ease::OutBack).setLink(gameObject()).onComplete([self] {
        if (self) self->rebuildDescriptionLayout();
    });
    box->setActive(true);
}

void ItemResource::rebuildDescriptionLayout() {
    engine::GameObject* box = groupDescription.get();
    if (engine::RectTransform* rt = box ? engine::RectTransform::cast(box->transform()) : nullptr)
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(rt);
}
