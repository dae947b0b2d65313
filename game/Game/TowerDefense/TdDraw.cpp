/*
 * Creates child objects to draw the scene with. Both box and text make a child of the parent,
 * shift it by a local x/y offset at z 0 and return the renderer they attach. On top of them, bar
 * stacks two boxes under one root object and hands the front one to the HpBarNc it returns.
 */
#include "Game/TowerDefense/TdDraw.h"

#include "Game/Shared/HpBarNc.h"

namespace TdDraw {

engine::SpriteRenderer* box(engine::GameObject* parent, const std::string& name, std::string_view sprite,
                            engine::Vector2 size, int order, engine::Vector2 offset) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->transform()->setLocalPosition({offset.x, offset.y, 0});
    auto* renderer = go->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(sprite);
    renderer->setDrawMode(engine::SpriteDrawMode::Sliced);
    renderer->setSize(size);
    renderer->setSortingOrder(order);
    return renderer;
}

engine::TextRenderer* text(engine::GameObject* parent, const std::string& name, const std::string& value, float size,
                           engine::Vector2 offset, int order) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->transform()->setLocalPosition({offset.x, offset.y, 0});
    auto* t = go->addComponent<engine::TextRenderer>();
    t->setText(value);
    t->setFontSize(size);
    t->setBold(true);
    t->setShadow(true);
    t->setSortingOrder(order);
    return t;
}

HpBarNc* bar(engine::GameObject* parent, float width, float y, std::string_view fillSprite) {
    engine::GameObject* root = engine::GameObject::create("HpBar", parent);
    root->transform()->setLocalPosition({0, y, 0});
    // The bar sprites are pivoted at their left end.
    box(root, "Back", "World/Bar/Back", {width, 0.14f}, ORDER_BAR, {-width * 0.5f, 0});
    auto* hpBar = root->addComponent<HpBarNc>();
    // One order above the back, so the fill covers it. Shifting by half the width centres a
    // left-pivoted sprite: a width of 1.2 runs from x -0.6 to 0.6.
    engine::SpriteRenderer* fill = box(root, "Fill", fillSprite, {width, 0.14f}, ORDER_BAR + 1, {-width * 0.5f, 0});
    hpBar->barFill = fill;
    hpBar->maxWidth = width;
    return hpBar;
}

}  // namespace TdDraw
