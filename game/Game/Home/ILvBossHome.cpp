/*
 * Builds the row of reaper entries and keeps each one's mark in step with the current reaper.
 * placeAll registers the template, instantiates it once per record and hands over the record, from
 * which the entry keeps only the id. The mark is recomputed from BossHelper on enabling, on
 * setData and after a card closes, so the entries hold no selection of their own.
 */
#include "Game/Home/ILvBossHome.h"

#include <string>

#include "Kestrum/Utility/FirstCall.h"
#include "Records/SoulReaperAsset.h"
#include "Helper/BossHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"

const SoulReaperAsset* ILvBossHome::bossInfo() const { return bossId_ == 0 ? nullptr : BossHelper::getBossAsset(bossId_); }

// An entry can be enabled before setData has given it an id; it then waits for setData to do the
// first update.
void ILvBossHome::onEnable() {
    if (bossId_ != 0) updateUi();
}

void ILvBossHome::setData(const SoulReaperAsset& info) {
    bossId_ = info.id;
    if (engine::Image* image = imageBoss.get())
        if (auto icon = ResourceLoader::getBossIcon(info.id)) image->setSprite(*icon);
    updateUi();
}

void ILvBossHome::updateUi() {
    // The zero test keeps an entry without data unmarked even if the current id is 0 too.
    if (ItemNode* node = nodeActive.get()) node->setPositive(bossId_ != 0 && bossId_ == BossHelper::currentBossId());
}

void ILvBossHome::onClick() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Popup* card = canvas ? canvas->showPopupBossInfo(bossId_) : nullptr;
    if (!card) return;
    // The callback holds a Ref to the row, not a raw pointer, because the row may be destroyed
    // while the card is open. The whole row is refreshed since a new choice changes two marks: the
    // old one and the new one.
    engine::Ref<engine::Transform> row(transform()->parent());
    card->setOnClosedListener([row] {
        engine::Transform* r = row.get();
        if (!r) return;
        for (ILvBossHome* entry : r->gameObject()->getComponentsInChildren<ILvBossHome>()) entry->updateUi();
    });
}

// ---- Template ----

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    const engine::Vector2 size = ILvBossHome::SIZE;
    engine::GameObject* go = UiBuild::element("ILvBossHome", parent, size);
    UiBuild::image(go, "", engine::Color(0, 0, 0, 0), false);  // the tap area
    auto* entry = go->addComponent<ILvBossHome>();
    engine::Ref<ILvBossHome> ref(entry);
    go->addComponent<engine::Button>()->onClick().add([ref] {
        if (ref) ref->onClick();
    });
    // The node is 232 by 262 around a tile of 220 by 250, which leaves a rim of 6 on each side. It
    // has to be created before Back, as later siblings draw on top.
    engine::GameObject* nodeGo = UiBuild::element("NodeActive", go, {size.x + 12, size.y + 12});
    auto* node = nodeGo->addComponent<ItemNode>();
    engine::GameObject* on = UiBuild::element("Active", nodeGo, {size.x + 12, size.y + 12});
    UiBuild::image(on, "Heroes/FrameSelected")->setRaycastTarget(false);
    engine::GameObject* off = UiBuild::element("Inactive", nodeGo, {size.x, size.y});
    node->itemPositive = on;
    node->itemNegative = off;
    entry->nodeActive = node;
    // Drawn after the mark, so the mark shows as a rim around the tile.
    UiBuild::image(UiBuild::element("Back", go, size), "Heroes/Tile")->setRaycastTarget(false);
    engine::GameObject* icon = UiBuild::element("ImageBoss", go, {170, 170}, {0, 15});
    entry->imageBoss = UiBuild::image(icon, "Icons/Boss/1", engine::Color::white(), false);
    entry->imageBoss.get()->setRaycastTarget(false);
    return go;
}

}  // namespace

void ILvBossHome::registerTemplate() {
    if (!firstCall<&ILvBossHome::registerTemplate>()) return;
    engine::Resources::registerTemplate(std::string(TEMPLATE), build);
}

void ILvBossHome::placeAll(engine::GameObject* parent) {
    if (!parent) return;
    // Instantiating by name needs the template registered first; repeated calls are harmless
    // through the firstCall guard.
    registerTemplate();
    auto* layout = parent->getComponent<engine::HorizontalLayoutGroup>();
    if (!layout) layout = parent->addComponent<engine::HorizontalLayoutGroup>();
    layout->setSpacing(24);
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    // With size control and expansion off, the entries keep the size the template gave them.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    for (const SoulReaperAsset& reaper : PersistenceAsset::instance().listSoulReaper) {
        engine::GameObject* go = engine::Resources::instantiate(std::string(TEMPLATE), parent);
        if (auto* entry = go ? go->getComponent<ILvBossHome>() : nullptr) entry->setData(reaper);
    }
}
