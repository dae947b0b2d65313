/*
 * Shows one enhancement of a skill as a row with its text, its lock state and a link to an
 * upgrade. setData stores the enhancement, the skill and the unlock level and writes the text, but
 * the frame, colour and lock plate change in updateUi, which has to be called afterwards and again
 * when the book's level changes. A tapped link is looked up among the skill's upgrades and opens
 * their detail window.
 */
#include "Game/Home/Windows/ItemMagicBookEnhancement.h"

#include <algorithm>
#include <utility>

#include "Helper/MagicBookHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/TextLinkHandler.h"
#include "Popup/EntryFrame.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupSkillUpgradeSingle.h"

// Nests the texts from the last key outwards: the last one is localized alone, and each result
// becomes the argument of the key before it. Keys A, B, C give A filled with (B filled with C). An
// empty list gives an empty text, which also protects the back() call.
std::string ItemMagicBookEnhancement::buildText(const std::vector<std::string>& listKey) {
    if (listKey.empty()) return {};
    std::string text = LocalizationHelper::getLocalizedText(listKey.back());
    // The test comes before the decrement, so the unsigned index can't wrap inside the body. With
    // three keys i starts at 2 and the body sees 1, then 0; with one key it doesn't run.
    for (size_t i = listKey.size() - 1; i-- > 0;) text = LocalizationHelper::getLocalizedText(listKey[i], {text});
    return text;
}

ItemMagicBookEnhancement* ItemMagicBookEnhancement::setData(const SkillEnhancementAsset& asset, int32_t index,
                                                           std::shared_ptr<const SkillAsset> skill) {
    enhancementAsset = asset;
    skillAsset = std::move(skill);
    // A negative index is treated like one past the end. With five levels in the table, index 4
    // gets the last level, while 5 and -1 get INT32_MAX.
    const auto& table = MagicBookHelper::enhancementUnlockLevels;
    // Rows past the table never unlock.
    levelToUnlock_ = index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : INT32_MAX;
    PopupKit::setText(textEffect, buildText(asset.listKey));
    if (engine::Text* t = textEffect.get()) {
        TextLinkHandler* handler = t->getComponent<TextLinkHandler>();
        // An existing handler is reused, so calling setData again on the same row doesn't pile up
        // components.
        if (!handler) {
            handler = t->gameObject()->addComponent<TextLinkHandler>();
            handler->uiText = t;
        }
        engine::Ref<ItemMagicBookEnhancement> self(this);
        handler->setOnClickLinkCallback([self](engine::Vector3 p) {
            if (ItemMagicBookEnhancement* row = self.get()) row->onClickLink(p);
        });
    }
    // Returning the row lets a caller chain the updateUi that should follow.
    return this;
}

bool ItemMagicBookEnhancement::isLocked() const {
    // A row without a skill counts as locked, and that test must come first because the id is read
    // through the pointer. Reaching the level is enough: with an unlock level of 5, book level 4
    // is locked and 5 is open.
    return !skillAsset || MagicBookHelper::getMagicBookLevel(skillAsset->skillId) < levelToUnlock_;
}

void ItemMagicBookEnhancement::updateUi() {
    const bool locked = isLocked();
    if (engine::Image* f = frame.get()) f->setSprite(std::string(EntryFrame::of(locked)));
    if (engine::Text* t = textEffect.get()) t->setColor(locked ? COLOR_LOCKED : COLOR_UNLOCKED);
    if (engine::GameObject* g = groupUnlockedLevel.get()) g->setActive(locked);
    // The number is written just for locked rows, as the group that holds it is hidden otherwise.
    if (locked) PopupKit::setText(textUnlockedLevel, std::to_string(levelToUnlock_));
}

void ItemMagicBookEnhancement::onClickLink(engine::Vector3 clickPosition) {
    // An id of 0 means there is no upgrade to show. The list is a pointer that is dereferenced
    // below, so it is tested here along with the skill.
    if (enhancementAsset.refUpgradeAssetId == 0 || !skillAsset || !skillAsset->listUpgradeAsset) return;
    const auto& upgrades = *skillAsset->listUpgradeAsset;
    const auto it = std::find_if(upgrades.begin(), upgrades.end(), [this](const std::shared_ptr<SkillUpgradeAsset>& u) {
        // Empty entries in the list are passed over before their id is read.
        return u && u->id == enhancementAsset.refUpgradeAssetId;
    });
    if (it == upgrades.end()) return;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    // The opener returns the base Popup, so the concrete component is fetched from it before the
    // upgrade and the tap position can be handed over.
    if (Popup* window = canvas->showPopupSkillUpgradeSingle())
        if (auto* single = window->getComponent<PopupSkillUpgradeSingle>()) single->setData(*it, clickPosition);
}

ItemMagicBookEnhancement* ItemMagicBookEnhancement::build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemMagicBookEnhancement", parent, {860, 96});
    auto* row = root->addComponent<ItemMagicBookEnhancement>();
    row->frame = UiBuild::image(root, EntryFrame::ACTIVE);
    UiBuild::LabelStyle body;
    body.size = 34;
    body.color = COLOR_UNLOCKED;
    body.alignment = engine::TextAnchor::MiddleLeft;
    row->textEffect = UiBuild::label("TextEffect", root, "", {640, 90}, {-90, 0}, body);
    // The text has to be a raycast target for taps on its links to arrive; the lock plate below is
    // taken out of raycasts instead.
    row->textEffect->setRaycastTarget(true);
    // The group spans x 240 to 420, and the text box ends at -90 + 320 = 230, so a long text stays
    // clear of the lock and its level.
    engine::GameObject* group = UiBuild::element("GroupUnlockedLevel", root, {180, 80}, {330, 0});
    UiBuild::image(group, "Popup/MagicBook/LockPlate")->setRaycastTarget(false);
    PopupKit::picture("IconLock", group, "Home/Castle/Lock", {44, 44}, {-55, 0});
    row->textUnlockedLevel = PopupKit::text("TextLevel", group, "", {110, 80}, {25, 0}, 36, UiBuild::textDimColor(), true);
    row->groupUnlockedLevel = group;
    return row;
}
