/*
 * Builds the dialog that confirms a magic book upgrade and shows what it costs in gold and runes.
 * The builder leaves two empty icon holders and two "0" texts; setPrice fills both pairs once the
 * dialog is open. The prices are only displayed, not checked or spent.
 */
#include "Popup/DialogConfirmUpgradeMagicBook.h"

#include <string>
#include <vector>

#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "Popup/RewardIcon.h"

// May be called again on the same dialog: the old icons are removed first, otherwise new ones
// would pile up on them.
DialogConfirmUpgradeMagicBook* DialogConfirmUpgradeMagicBook::setPrice(int32_t priceGold, int32_t priceRune, HeroSkillId skillId) {
    PopupKit::setText(textPriceGold, std::to_string(priceGold));
    PopupKit::setText(textPriceRune, std::to_string(priceRune));
    for (engine::Transform* holder : {iconHolderGold.get(), iconHolderRune.get()}) {
        if (!holder) continue;
        // The loop walks its own copy of the list, so destroying a child cannot disturb it.
        const std::vector<engine::Transform*> old = holder->children();
        for (engine::Transform* c : old) engine::destroy(c->gameObject());
    }
    // The amount 0 is never meant to be read: the price has its own text, so the icon's number is
    // hidden. No icon, nothing to hide.
    if (ItemResource* gold = RewardIcon::place(iconHolderGold.get(), PackageRewardType::Gold, 0)) gold->hideTextAmount();
    // Unlike gold, the rune icon also takes the skill id as a number.
    if (ItemResource* rune = RewardIcon::place(iconHolderRune.get(), PackageRewardType::MagicRune, 0, static_cast<int32_t>(skillId)))
        rune->hideTextAmount();
    return this;
}

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    constexpr engine::Vector2 panel{900, 700};
    engine::GameObject* root = nullptr;
    auto* dialog = PopupKit::windowRoot<DialogConfirmUpgradeMagicBook>(parent, panel, &root);
    dialog->textTitle = PopupKit::title(root, PopupKit::localizedOr("magic_book_confirm_title", "Upgrade"), 260, 820);
    dialog->textContent = PopupKit::text("Content", root, PopupKit::localizedOr("magic_book_confirm_content", "Raise the book level for"),
                                         {780, 100}, {0, 140}, 44);
    // Gold is the upper row and rune the lower, 110 apart, which leaves 20 between holders 90
    // high.
    const float ys[2] = {30, -80};
    // Pointers to the dialog's own fields let the loop fill them: i = 1 makes "IconHolderRune" and
    // "TextPriceRune" and stores them in iconHolderRune and textPriceRune.
    engine::Ref<engine::Transform>* holders[2] = {&dialog->iconHolderGold, &dialog->iconHolderRune};
    engine::Ref<engine::Text>* texts[2] = {&dialog->textPriceGold, &dialog->textPriceRune};
    const char* names[2] = {"Gold", "Rune"};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* holder = UiBuild::element(std::string("IconHolder") + names[i], root, {90, 90}, {-110, ys[i]});
        // Icons placed inside later inherit this scale and appear at half size.
        holder->transform()->setLocalScale({0.5f, 0.5f, 1});
        *holders[i] = holder->transform();
        *texts[i] = PopupKit::text(std::string("TextPrice") + names[i], root, "0", {280, 90}, {80, ys[i]}, 50, UiBuild::titleColor(), true);
    }
    ButtonText* left = PopupKit::button("ButtonLeft", root, "UI/ButtonGrey", "Cancel", {360, 130}, {-205, -250},
                                        UiConstants::ACTION_DIALOG_LEFT);
    ButtonText* right = PopupKit::button("ButtonRight", root, "UI/ButtonGreen", "Upgrade", {360, 130}, {205, -250},
                                         UiConstants::ACTION_DIALOG_RIGHT);
    dialog->textButtonLeft = left->uiText();
    dialog->textButtonRight = right->uiText();
    return root;
}

}  // namespace

void DialogConfirmUpgradeMagicBook::registerTemplate() {
    // Repeated calls end here, so the builder is registered once.
    if (!firstCall<&DialogConfirmUpgradeMagicBook::registerTemplate>()) return;
    PopupKit::registerWindow<DialogConfirmUpgradeMagicBook>(build);
}
