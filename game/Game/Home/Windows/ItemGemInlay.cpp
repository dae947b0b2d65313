/*
 * Builds a gem card and runs its buttons. buildCard makes the widgets and two button pairs, and
 * setData fills them for a gem and picks which button of each pair shows. The lock state isn't
 * stored in the card but asked from GemHelper by the gem's rawData. Inlaying is passed to the
 * inlay window, and removing to a callback that the card's owner sets.
 */
#include "Game/Home/Windows/ItemGemInlay.h"

#include "Popup/GemItems.h"
#include "Helper/GemHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Game/Home/Windows/PopupGearInfo.h"
#include "Game/Home/Windows/PopupInlayGem.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Button.h"

void ItemGemInlay::setData(const GemData& gem) {
    gemData_ = gem;
    const GemGradeInfo& info = gem.gradeInfo ? *gem.gradeInfo : GemLook::emptyGradeInfo();
    GemLook::paint(icon, info.icon, engine::Color::white());
    GemLook::paintEffect(iconEffect, gem.gemId);
    if (engine::Text* t = textName.get()) {
        t->setText(GemHelper::buildGemName(gem.gemId));
        t->setColor(GemLook::gradeColor(gem.gemId.grade));
    }
    if (engine::Text* t = textEffect.get()) t->setText(GemHelper::getGemDescription(StageHelper::selectingGameMode(), {gem.gemId}));
    // An existing gear window means the remove button, none means the inlay button. The choice is
    // made here and not followed up, so a card filled before the gear window appears keeps its
    // side until the next setData.
    if (ItemNode* node = nodeButtonInlay_Remove.get()) node->setPositive(!PopupGearInfo::instance());
    updateLockNode();
}

void ItemGemInlay::updateLockNode() {
    // For a locked gem isGemLocked is true, the node turns negative, and the unlock button shows.
    if (ItemNode* node = nodeLockUnlocked.get()) node->setPositive(!GemHelper::isGemLocked(gemData_.rawData));
}

void ItemGemInlay::onClickButtonToLockGem() {
    // The list has to change before updateLockNode, which reads the state back from it. The lock
    // goes by rawData and not by card, so another card showing the same gem keeps its old button
    // until it is refreshed itself.
    GemHelper::addToListLockedGem(gemData_.rawData);
    updateLockNode();
}

void ItemGemInlay::onClickButtonToUnlockGem() {
    GemHelper::removeFromListLockedGem(gemData_.rawData);
    updateLockNode();
}

void ItemGemInlay::onClickButtonRemove() {
    if (onRemoveCallback) {
        // The local copy keeps the callable and its captures alive until action() returns, even if
        // the member is destroyed along with the card. Nothing after the call may touch the card.
        const std::function<void()> action = onRemoveCallback;  // the action may destroy this card
        action();
    }
}

void ItemGemInlay::onClickButtonInlay() {
    // No gem is passed along: inlayGem takes no argument, so the window works from its own state.
    if (PopupInlayGem* inlay = PopupInlayGem::instance().get()) inlay->inlayGem();
}

namespace {

using Click = void (ItemGemInlay::*)();

// Makes one button and ties it to a member function of the card, so the four handlers share this
// wiring. The Ref is tested on each click, which makes a click after the card's end do nothing.
ButtonText* cardButton(engine::GameObject* parent, const std::string& name, std::string_view sprite, const std::string& label,
                       engine::Vector2 size, engine::Vector2 pos, ItemGemInlay* card, Click click) {
    ButtonText* b = UiBuild::textButton(name, parent, sprite, label, size, pos, 40);
    engine::Ref<ItemGemInlay> self(card);
    b->onClick().add([self, click] {
        if (self) (self.get()->*click)();
    });
    return b;
}

// Two buttons at one place as the two sides of a node.
ItemNode* buttonNode(engine::GameObject* parent, const std::string& name, engine::Vector2 size, engine::Vector2 pos,
                     ItemGemInlay* card, std::string_view spriteA, const std::string& labelA, Click clickA,
                     std::string_view spriteB, const std::string& labelB, Click clickB) {
    engine::GameObject* holder = UiBuild::element(name, parent, size, pos);
    // Both buttons fill the holder at the same position, so they cover each other and one of them
    // has to be hidden. The A arguments belong to the positive side, the B arguments to the
    // negative one.
    ButtonText* a = cardButton(holder, name + "Positive", spriteA, labelA, size, {0, 0}, card, clickA);
    ButtonText* b = cardButton(holder, name + "Negative", spriteB, labelB, size, {0, 0}, card, clickB);
    auto* node = holder->addComponent<ItemNode>();
    node->itemPositive = a->gameObject();
    node->itemNegative = b->gameObject();
    // Settles which side shows before setData has run for the first time.
    node->setPositive(true);
    return node;
}

engine::GameObject* buildCard(engine::GameObject* parent) {
    const engine::Vector2 size = ItemGemInlay::SIZE;
    engine::GameObject* root = UiBuild::element("ItemGemInlay", parent, size);
    UiBuild::image(root, "UI/PanelLight");
    auto* card = root->addComponent<ItemGemInlay>();
    constexpr float gem = 150;
    // The gem's centre is at -320 + 75 + 24 = -221, so its right edge is at -146. Both labels are
    // 640 - 150 - 70 = 420 wide around x 95 and start at -115, beside the gem.
    GemLook::buildGemIcon(root, gem, {-size.x / 2 + gem / 2 + 24, 50}, card->icon, card->iconEffect);
    UiBuild::LabelStyle nameStyle;
    nameStyle.size = 42;
    nameStyle.bold = true;
    nameStyle.alignment = engine::TextAnchor::MiddleLeft;
    card->textName = UiBuild::label("TextName", root, "", {size.x - gem - 70, 60}, {gem / 2 + 20, 100}, nameStyle);
    UiBuild::LabelStyle effectStyle;
    effectStyle.size = 34;
    effectStyle.alignment = engine::TextAnchor::UpperLeft;
    // This box reaches from y 65 down to -45. The buttons are centred at -165 + 70 = -95 and 100
    // high, so their top is at -45 too: a taller box would run into them.
    card->textEffect = UiBuild::label("TextEffect", root, "", {size.x - gem - 70, 110}, {gem / 2 + 20, 10}, effectStyle);
    card->textEffect->setWrapping(true);
    // The button texts are fetched once, while the card is built; setData doesn't renew them.
    const std::string lock = PopupKit::localizedOr("gem_lock", "Lock");
    const std::string unlock = PopupKit::localizedOr("gem_unlock", "Unlock");
    const std::string inlay = PopupKit::localizedOr("gem_inlay", "Inlay");
    const std::string remove = PopupKit::localizedOr("gem_remove", "Remove");
    card->nodeLockUnlocked = buttonNode(root, "NodeLockUnlocked", {260, 100}, {-150, -size.y / 2 + 70}, card, "UI/ButtonGrey", lock,
                                        &ItemGemInlay::onClickButtonToLockGem, "UI/ButtonOrange", unlock,
                                        &ItemGemInlay::onClickButtonToUnlockGem);
    // Inlay must stay the first pair, since setData turns this node positive when no gear window
    // exists. Swapping the pairs would swap the buttons' meaning there.
    card->nodeButtonInlay_Remove = buttonNode(root, "NodeButtonInlayRemove", {260, 100}, {150, -size.y / 2 + 70}, card,
                                              "UI/ButtonGreen", inlay, &ItemGemInlay::onClickButtonInlay, "UI/ButtonRed",
                                              remove, &ItemGemInlay::onClickButtonRemove);
    return root;
}

}  // namespace

void ItemGemInlay::registerTemplate() {
    if (!engine::Resources::hasTemplate(std::string(TEMPLATE))) engine::Resources::registerTemplate(std::string(TEMPLATE), buildCard);
}
