#include "Game/Brakkan/Windows/PopupTalentSurvivor.h"

#include <cmath>
#include <sstream>

#include "Game/Brakkan/Skill/SkillTemplates.h"
#include "Helper/SkillHelperSurvivor.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/CurrencyType.h"
#include "Helper/DiamondHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/SaturatingCast.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/TransformX.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace {
std::string floatText(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string wholeText(float v) { return std::to_string(std::isfinite(v) ? truncateToInt32(v) : 0); }
std::string suffix(const std::string& value) { return TUtils::FormatString(TalentBinder::FORMAT_SUFFIX, value); }
}  // namespace

void ILvTalentBinder::setTextContent(const std::string& content) {
    if (engine::Text* t = textContent.get()) t->setText(content);
}

void ILvTalentSurvivor::setData(SvvUpgradeType type, const std::string& iconSprite) {
    skillType_ = type;
    if (engine::Text* t = textName.get()) t->setText(SkillHelperSurvivor::getUpgradingTitle(type));
    // A talent without a picture of its own shows its kind's, as the level-up offer does.
    if (engine::Image* i = icon.get())
        i->setSprite(iconSprite.empty() ? std::string(SvvSkillTemplates::iconOf(static_cast<int32_t>(type))) : iconSprite);
    updateLevelText();
}

void ILvTalentSurvivor::updateLevelText() {
    const int32_t level = TalentHelperSvv::getCurrentTalentLevel(skillType_);
    if (engine::Text* t = textLevel.get())
        t->setText(level == 1 ? LocalizationHelper::getLocalizedText("new") : TUtils::FormatString(FORMAT_LEVEL, level));
}

void ILvTalentSurvivor::onClick() {
    if (PopupTalentSurvivor* popup = PopupTalentSurvivor::instance()) popup->onClickItem(this);
    if (ILvTalentSurvivor* previous = selectedItem.get())
        if (engine::GameObject* f = previous->frameSelected.get()) f->setActive(false);
    if (engine::GameObject* f = frameSelected.get()) f->setActive(true);
    selectedItem = this;
}

std::vector<std::string> TalentBinder::rowTexts() const {
    std::vector<std::string> out;
    if (const engine::Transform* content = layoutContent.get())
        for (engine::Transform* child : content->children())
            if (const ILvTalentBinder* row = child->gameObject()->getComponent<ILvTalentBinder>(); row && !row->isDestroying())
                if (const engine::Text* t = row->textContent.get()) out.push_back(t->text());
    return out;
}

void TalentBinder::setVisible(bool visible) {
    if (engine::GameObject* r = root.get()) r->setActive(visible);
}

void TalentBinder::addRow(const std::string& text) {
    engine::Transform* content = layoutContent.get();
    if (!content) return;
    engine::GameObject* go = UiBuild::element("Row", content->gameObject(), {700, 60});
    auto* row = go->addComponent<ILvTalentBinder>();
    UiBuild::LabelStyle style;
    style.size = 36;
    style.color = UiBuild::textColor();
    row->textContent = UiBuild::label("TextContent", go, "", {700, 60}, {0, 0}, style);
    row->setTextContent(text);
}

void TalentBinder::bindItem(ILvTalentSurvivor* item) {
    item_ = item;
    if (!item) return;
    const SvvUpgradeType type = item->skillType();
    if (engine::Text* t = textName.get())
        if (const engine::Text* n = item->textName.get()) t->setText(n->text());
    if (engine::Image* i = icon.get())
        if (const engine::Image* src = item->icon.get()) i->setSprite(src->sprite());
    itemMaxed_ = TalentHelperSvv::isMaxed(type);
    if (ItemNode* node = nodeBuyable.get()) node->setPositive(!itemMaxed_);
    itemLevel_ = TalentHelperSvv::getCurrentTalentLevel(type);
    if (!itemMaxed_)
        if (engine::Text* t = textPrice.get()) t->setText(TUtils::FormatString(FORMAT_PRICE, TalentHelperSvv::diamondPriceForLevel(itemLevel_)));
    // Rows removed now, not at the end of the frame, so the rebuilt list is the only one.
    if (engine::Transform* content = layoutContent.get())
        for (engine::Transform* child : std::vector<engine::Transform*>(content->children())) engine::destroyImmediate(child->gameObject());
    const UpgradeSingleTypeAsset* track = TalentHelperSvv::findTrack(type);
    if (!track) return;
    const int32_t owned = std::min<int32_t>(TalentHelperSvv::getNextTalentIndex(type), int32_t(track->listStep.size()));
    if (SkillHelperSurvivor::isSkill(type)) bindSkillRows(track, owned);
    else bindStatRows(track, owned);
}

void TalentBinder::bindStatRows(const UpgradeSingleTypeAsset* track, int32_t owned) {
    float sum = 0;
    for (int32_t i = 0; i < owned; ++i) sum += track->listStep[size_t(i)].numberValue;
    std::string text = SkillHelperSurvivor::getNonstakableTalentDescription(track->type, sum);
    if (!itemMaxed_ && owned < int32_t(track->listStep.size()))
        text += suffix(floatText(track->listStep[size_t(owned)].numberValue) + std::string(UNIT));
    addRow(text);
}

void TalentBinder::bindSkillRows(const UpgradeSingleTypeAsset* track, int32_t owned) {
    SkillUpgrade have;
    for (int32_t i = 0; i < owned; ++i) have.stack(track->listStep[size_t(i)].skillValue);
    const bool hasNext = !itemMaxed_ && owned < int32_t(track->listStep.size());
    const SkillUpgrade next = hasNext ? track->listStep[size_t(owned)].skillValue : SkillUpgrade{};
    const SvvUpgradeType t = track->type;
    using H = SkillHelperSurvivor;
    auto row = [this](bool show, std::string line, bool withNext, const std::string& nextText) {
        if (!show) return;
        addRow(withNext ? line + suffix(nextText) : line);
    };
    const std::string unit(UNIT), seconds(UNIT_SECONDS);
    row(have.count != 0 || next.count != 0, H::getUpgradeDescriptionCountTalent(t, float(have.count)), next.count != 0, std::to_string(next.count));
    row(have.damage != 0 || next.damage != 0, H::getUpgradeDescriptionDamage(t, have.damage), next.damage != 0, floatText(next.damage));
    row(have.interval != 0 || next.interval != 0, H::getUpgradeDescriptionInterval(t, have.interval), next.interval != 0, floatText(next.interval) + seconds);
    row(have.duration != 0 || next.duration != 0, H::getUpgradeDescriptionDuration(t, have.duration), next.duration != 0, wholeText(next.duration) + unit);
    row(have.range != 0 || next.range != 0, H::getUpgradeDescriptionRange(t, have.range), next.range != 0, wholeText(next.range) + unit);
    row(have.speed != 0 || next.speed != 0, H::getUpgradeDescriptionSpeed(t, have.speed), next.speed != 0, wholeText(next.speed) + unit);
    row(have.goThroughCount != 0 || next.goThroughCount != 0, H::getUpgradeDescriptionGoThroughCount(t, float(have.goThroughCount)),
        next.goThroughCount != 0, std::to_string(next.goThroughCount));
}

void TalentBinder::onClickButtonUnlock() {
    ILvTalentSurvivor* shown = item_.get();
    if (!shown || itemMaxed_) return;
    const SvvUpgradeType type = shown->skillType();
    const int32_t price = TalentHelperSvv::diamondPriceForLevel(itemLevel_);
    if (!DiamondHelper::tryToConsume(price)) return;
    TalentHelperSvv::increaseTalentLevel(type);
    shown->refresh();
    bindItem(shown);
    // The reached difficulty minus one, held inside the difficulty values.
    const int32_t difficulty = std::clamp(SvvDifficultyHelper::reached() - 1, 0, 2);
    AnalyticHelper::logEventUpgradeTalent("Survivor", enumName(static_cast<SvvDifficulty>(difficulty)), enumName(type));
    AnalyticHelper::logEventResourceFlowTypeSink(enumName(CurrencyType::Diamond), price, ITEM_TYPE, enumName(type));
}

void PopupTalentSurvivor::start() {
    engine::Transform* parent = layout.get();
    for (const UpgradeSingleTypeAsset& track : TalentHelperSvv::listTalentSvv()) {
        if (!parent) break;
        engine::GameObject* go = UiBuild::element("Item" + enumName(track.type), parent->gameObject(), {240, 260});
        UiBuild::image(go, "UI/PanelLight");
        auto* item = go->addComponent<ILvTalentSurvivor>();
        engine::GameObject* frame = UiBuild::stretched("FrameSelected", go, -6);
        UiBuild::image(frame, "UI/White", {1, 0.85f, 0.3f, 0.5f}, false)->setRaycastTarget(false);
        frame->setActive(false);
        item->frameSelected = frame;
        engine::GameObject* iconGo = UiBuild::element("Icon", go, {120, 120}, {0, 40});
        item->icon = UiBuild::image(iconGo, "UI/Button", engine::Color::white(), false);
        item->icon.get()->setRaycastTarget(false);
        UiBuild::LabelStyle style;
        style.size = 30;
        style.color = UiBuild::textColor();
        item->textName = UiBuild::label("TextName", go, "", {230, 50}, {0, -50}, style);
        item->textLevel = UiBuild::label("TextLevel", go, "", {230, 50}, {0, -100}, style);
        auto* b = go->addComponent<engine::Button>();
        engine::Ref<ILvTalentSurvivor> ref(item);
        b->onClick().add([ref] {
            if (ILvTalentSurvivor* i = ref.get()) i->onClick();
        });
        item->setData(track.type, track.icon);
        items.emplace_back(item);
    }
    if (TalentBinder* binder = talentBinder.get()) binder->setVisible(false);
}

void PopupTalentSurvivor::onClickItem(ILvTalentSurvivor* item) {
    TalentBinder* binder = talentBinder.get();
    if (!binder) return;
    binder->bindItem(item);
    binder->setVisible(true);
}

// ---- Template ----

namespace {
engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element(std::string(PopupTalentSurvivor::TYPE_NAME), parent, {1000, 1600});
    UiBuild::image(go, "UI/Panel");
    go->addComponent<engine::CanvasGroup>();
    auto* popup = go->addComponent<PopupTalentSurvivor>();
    UiBuild::LabelStyle title;
    title.size = 70;
    title.bold = true;
    title.color = UiBuild::titleColor();
    UiBuild::label("Title", go, "Talents", {800, 110}, {0, 720}, title);
    PopupKit::closeButton(go, {1000, 1600});  // the other windows close by a tap too, not only by the back key
    engine::GameObject* grid = UiBuild::element("Layout", go, {940, 560}, {0, 360});
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize({240, 260});
    layout->setSpacing({20, 20});
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    popup->layout = grid->transform();

    engine::GameObject* panel = UiBuild::element("TalentBinder", go, {940, 640}, {-0, -380});
    auto* binder = panel->addComponent<TalentBinder>();
    engine::GameObject* rootGo = UiBuild::stretched("Root", panel);
    UiBuild::image(rootGo, "UI/PanelLight");
    binder->root = rootGo;
    engine::GameObject* iconGo = UiBuild::element("Icon", rootGo, {140, 140}, {-360, 220});
    binder->icon = UiBuild::image(iconGo, "UI/Button", engine::Color::white(), false);
    UiBuild::LabelStyle name;
    name.size = 48;
    name.bold = true;
    name.color = UiBuild::textColor();
    binder->textName = UiBuild::label("TextName", rootGo, "", {600, 80}, {60, 220}, name);
    engine::GameObject* rows = UiBuild::element("LayoutContent", rootGo, {760, 300}, {0, 20});
    rows->addComponent<engine::VerticalLayoutGroup>();
    binder->layoutContent = rows->transform();
    auto* node = rootGo->addComponent<ItemNode>();
    ButtonText* unlock = UiBuild::textButton("ButtonUnlock", rootGo, "UI/ButtonGreen", "", {360, 120}, {0, -240});
    engine::Ref<TalentBinder> ref(binder);
    unlock->onClick().add([ref] {
        if (TalentBinder* b = ref.get()) b->onClickButtonUnlock();
    });
    binder->textPrice = unlock->gameObject()->getComponentInChildren<engine::Text>();
    node->itemPositive = unlock->gameObject();
    UiBuild::LabelStyle maxed;
    maxed.size = 48;
    maxed.bold = true;
    maxed.color = UiBuild::textDimColor();
    node->itemNegative = UiBuild::label("TextMaxed", rootGo, "MAX", {360, 120}, {0, -240}, maxed)->gameObject();
    binder->nodeBuyable = node;
    popup->talentBinder = binder;
    UiBuild::applyPopupRecord(popup, PopupTalentSurvivor::TYPE_NAME);
    return go;
}
}  // namespace

void PopupTalentSurvivor::registerTemplate() {
    if (!firstCall<&PopupTalentSurvivor::registerTemplate>()) return;
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<PopupTalentSurvivor>(), build);
}
