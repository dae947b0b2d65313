/*
 * Sells one or ten gem chests and passes the drawn gems on to the opening window. The template
 * builder makes the window with blank price and title labels; setData then picks the chest kind
 * and fills in prices, chances and countdown, and has to run before buy, which reads the kind and
 * price it stored. buy checks the balance, takes the diamonds in memory and calls openAndCredit,
 * whose single save makes payment and gems permanent together. The balance display, the opening
 * window and the notifications follow only after that save.
 */
#include "Popup/PopupGemSupplyBox.h"

#include <string>

#include "Popup/GemItems.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupKit.h"
#include "Popup/RewardIcon.h"
#include "engine/core/Prefs.h"
#include "engine/render/Palette.h"

std::vector<PackageItem> PopupGemSupplyBox::openAndCredit(GemSupplyType type, int32_t count) {
    // Drawn and credited in memory, then written in one save together with what the caller took
    // for them: a kill keeps all of it or none.
    const std::vector<PackageItem> items = GemSupplyBoxHelper::getGemRewardForBox(type, count, false);
    // The list may hold the same gem more than once; each entry is credited on its own, so
    // duplicates add up.
    for (const PackageItem& gem : items) GemHelper::addGemToAllInventories(gem.itemId, true, false);
    engine::Prefs::save();
    return items;
}

void PopupGemSupplyBox::setData(GemSupplyType type) {
    gemSupplyType = type;
    // Filling the window makes it ready for one purchase again.
    bought_ = false;
    const bool sparkling = type == GemSupplyType::Sparkling;
    PopupKit::setText(textTitle, sparkling ? PopupKit::localizedOr("gem_supply_sparkling", "Sparkling gem chest")
                                           : PopupKit::localizedOr("gem_supply_common", "Common gem chest"));
    price = sparkling ? PRICE_SPARKLING : PRICE_COMMON;
    gradeWeights = GemSupplyBoxHelper::gradeWeights(type);
    countLeft = GemSupplyBoxHelper::getCountLeftToFeature(type);
    // Both nodes hold the Common object as positive and the Sparkling one as negative, so the same
    // flag switches the picture and the countdown line together.
    if (ItemNode* n = nodeChestCommon_Sparkling.get()) n->setPositive(!sparkling);
    if (ItemNode* n = nodeTextCountLeft.get()) n->setPositive(!sparkling);
    if (ButtonText* b = buttonBuy1Time.get()) b->setText(std::to_string(price));
    // Ten chests carry no discount: this is the same product that buy charges, and the two have to
    // change together or the button would show a wrong price.
    if (ButtonText* b = buttonBuy10Time.get()) b->setText(std::to_string(10 * price));
    // Both labels are filled although one is hidden. Each label's own text is the format, so the
    // first fill uses up its {0}: with 7 left, the Common line reads "7 more chests to a sure Rare
    // gem".
    for (engine::Text* t : {textCountLeftCommon.get(), textCountLeftSparkling.get()})
        if (t) t->setText(TUtils::FormatString(t->text(), countLeft));
    ItemResourceGemRainbow::fillGradeLines(listTextGrade, gradeWeights);
}

void PopupGemSupplyBox::buy(int32_t count) {
    // One purchase per window: the window closes with it.
    if (bought_ || count <= 0) return;
    // Multiplying in 64 bits keeps a large count from overflowing before the comparison, which
    // then bounds the cost by the balance before it is narrowed to 32 bits.
    const int64_t cost = int64_t{count} * price;
    if (cost > DiamondHelper::value()) {
        DiamondHelper::showInsufficientToast();
        return;
    }
    // Set after the balance check, so a refused attempt leaves the window usable, and before the
    // spending, so a second click while the window closes cannot charge again.
    bought_ = true;
    // The diamonds leave in memory; the chest's save writes them with its gems and its counter.
    DiamondHelper::update(static_cast<int32_t>(-cost), false);
    const std::vector<PackageItem> items = openAndCredit(gemSupplyType, count);
    DiamondHelper::refreshUi();
    // The opening window receives gems that are already saved, so with no canvas the purchase
    // still stands and only the show is skipped.
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupOpenGemChest(gemSupplyType, items);
    Close();
    CheckNotificationEvent::trigger();
}

// ---- template ----

namespace {

constexpr engine::Vector2 kPanel{960, 1500};

// Builds the template and stores on the window the labels, nodes and buttons that setData later
// fills. The title and both button labels start empty for that reason.
engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupGemSupplyBox>(parent, kPanel, &root);
    PopupKit::closeButton(root, kPanel);
    window->textTitle = PopupKit::text("TextTitle", root, "", {780, 110}, {0, kPanel.y / 2 - 80}, 60, UiBuild::titleColor(), true);

    engine::GameObject* chest = UiBuild::element("Chest", root, {340, 340}, {0, 420});
    engine::Image* common = PopupKit::picture("ChestCommon", chest, "Gems/ChestCommon", {340, 340}, {0, 0});
    engine::Image* sparkling = PopupKit::picture("ChestSparkling", chest, "Gems/ChestSparkling", {340, 340}, {0, 0});
    auto* chestNode = chest->addComponent<ItemNode>();
    chestNode->itemPositive = common->gameObject();
    chestNode->itemNegative = sparkling->gameObject();
    window->nodeChestCommon_Sparkling = chestNode;

    engine::GameObject* counts = UiBuild::element("CountLeft", root, {860, 70}, {0, 210});
    window->textCountLeftCommon = PopupKit::text("TextCountLeftCommon", counts,
                                                 PopupKit::localizedOr("gem_supply_left_common", "{0} more chests to a sure Rare gem"),
                                                 {860, 70}, {0, 0}, 40, engine::Palette::get("info"), true);
    window->textCountLeftSparkling = PopupKit::text("TextCountLeftSparkling", counts,
                                                    PopupKit::localizedOr("gem_supply_left_sparkling", "{0} more chests to a sure Epic gem"),
                                                    {860, 70}, {0, 0}, 40, engine::Palette::get("crystal"), true);
    auto* countNode = counts->addComponent<ItemNode>();
    countNode->itemPositive = window->textCountLeftCommon->gameObject();
    countNode->itemNegative = window->textCountLeftSparkling->gameObject();
    window->nodeTextCountLeft = countNode;

    // One chance line per grade, Common first, each with its grade's gem.
    PopupKit::text("TextChances", root, PopupKit::localizedOr("gem_supply_chances", "Chances"), {600, 60}, {0, 130}, 40,
                   UiBuild::textDimColor());
    for (int32_t g = GEM_GRADE_LOWEST; g <= GEM_GRADE_HIGHEST; ++g) {
        const auto grade = static_cast<GemGrade>(g);
        // Lines step down by 78: grade 1 sits at y 60, grade 2 at -18, grade 3 at -96. The {0} in
        // the text stays until setData fills in the chances.
        const float y = 60.f - 78.f * static_cast<float>(g - 1);
        // The gem rides on its line, so the line shows and hides as a whole.
        engine::Text* text = PopupKit::text("TextGrade" + enumName(grade), root, enumName(grade) + "  {0}%", {560, 70}, {40, y}, 40,
                                            GemLook::gradeColor(grade), true);
        text->setAlignment(engine::TextAnchor::MiddleLeft);
        RewardIcon::picture("Gem", text->gameObject(), ProductPackageHelper::gemGradeToRewardType(grade), {60, 60}, {-330, 0});
        window->listTextGrade.emplace_back(text);
    }

    // The click handlers keep a Ref rather than a bare pointer and test it first, so a click that
    // outlives the window does nothing.
    engine::Ref<PopupGemSupplyBox> self(window);
    ButtonText* one = UiBuild::textButton("ButtonBuy1Time", root, "UI/ButtonGreen", "", {380, 130}, {-210, -kPanel.y / 2 + 120});
    one->onClick().add([self] {
        if (self) self->onClickButtonBuy1Time();
    });
    RewardIcon::picture("IconDiamond", one->gameObject(), PackageRewardType::Diamond, {64, 64}, {-120, 0});
    PopupKit::text("TextTimes", one->gameObject(), "x1", {100, 50}, {140, 40}, 32);
    // The buttons are 380 wide and centred at -210 and 210, which leaves a gap of 40 between them.
    ButtonText* ten = UiBuild::textButton("ButtonBuy10Time", root, "UI/ButtonOrange", "", {380, 130}, {210, -kPanel.y / 2 + 120});
    ten->onClick().add([self] {
        if (self) self->onClickButtonBuy10Time();
    });
    RewardIcon::picture("IconDiamond", ten->gameObject(), PackageRewardType::Diamond, {64, 64}, {-120, 0});
    PopupKit::text("TextTimes", ten->gameObject(), "x10", {100, 50}, {140, 40}, 32);
    window->buttonBuy1Time = one;
    window->buttonBuy10Time = ten;
    return root;
}

}  // namespace

void PopupGemSupplyBox::registerTemplate() {
    if (!firstCall<&PopupGemSupplyBox::registerTemplate>()) return;
    PopupKit::registerWindow<PopupGemSupplyBox>(build);
}
