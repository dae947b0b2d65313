/*
 * Offers one fixed amount of diamonds for a rewarded ad: awake writes the amount, the button
 * starts the ad, and the ad's callback closes the window and opens the reward list.
 */
#include "Popup/PopupFreeDiamond.h"

#include "Helper/AdHelper.h"
#include "Records/PackageRewardType.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"

PopupFreeDiamond* PopupFreeDiamond::show() { return PopupKit::placeWindow<PopupFreeDiamond>(); }

void PopupFreeDiamond::awake() {
    Popup::awake();
    // The same constant is granted below, so the text and the reward cannot differ.
    PopupKit::setText(textAmount, PopupKit::amountText(AMOUNT));
}

void PopupFreeDiamond::onClickButtonGet() {
    engine::Ref<PopupFreeDiamond> self(this);
    AdHelper::showRewardedVideoValidated(
        AD_PLACEMENT,
        [self] {
            // Only the closing depends on the window. The reward stands outside this test, so a
            // watched ad pays even if the window has gone meanwhile.
            if (PopupFreeDiamond* window = self.get()) window->Close();
            PopupListPackageReward::show(PackageRewardType::Diamond, AMOUNT,
                                         PopupKit::localizedOr("free_diamond_desc", "Free diamonds"), true);
        },
        nullptr);
}

// ---- Template ----

namespace {

// The amount text is built empty and gets its value in awake.
engine::GameObject* buildDiamond(engine::GameObject* parent) {
    constexpr engine::Vector2 panel{760, 760};
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupFreeDiamond>(parent, panel, PopupKit::localizedOr("free_diamond_title", "Free diamonds"), &root);
    RewardIcon::picture("Icon", root, PackageRewardType::Diamond, {200, 200}, {0, 80});
    window->textAmount = PopupKit::text("TextAmount", root, "", {300, 80}, {0, -70}, 56, UiBuild::titleColor(), true);
    ButtonText* get = PopupKit::button("ButtonGet", root, "UI/ButtonOrange", "Watch ad", {380, 130}, {0, -250},
                                       PopupFreeDiamond::ACTION_GET);
    PopupKit::picture("IconAd", get->gameObject(), "UI/Ad", {60, 60}, {-130, 0});
    return root;
}

}  // namespace

void PopupFreeDiamond::registerTemplate() {
    // Later calls return here, so the window and its click action are registered once.
    if (!firstCall<&PopupFreeDiamond::registerTemplate>()) return;
    PopupListPackageReward::registerTemplates();
    PopupKit::registerWindow<PopupFreeDiamond>(buildDiamond);
    PopupKit::registerClick<PopupFreeDiamond, &PopupFreeDiamond::onClickButtonGet>(ACTION_GET);
}
