/*
 * Runs the hero page and builds its whole object tree in code. buildHeroPage creates the page and
 * its main panel, then four helpers fill them and store references in PageHero, TabGemHero and
 * PanelLobbyHero. Objects that belong to one tab are put in that tab's list in TabGemHero, which
 * is how they come and go with it. At run time the formation buttons write the choice to
 * GemHelper, and updateUi reads it back to redraw the panels and buttons. Handlers hold references
 * and test them, since page parts may be gone when they run.
 */
#include "Game/Home/PageHero.h"

#include <string>

#include "Game/Home/HeroTexts.h"
#include "Game/Home/HomePages.h"
#include "Game/Home/PanelLobbyHero.h"
#include "Game/Home/UiHeroPowerPoint.h"
#include "Helper/GearType.h"
#include "Helper/GemHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/ItemSprite.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/TUtils.h"
#include "Game/Home/Windows/PopupInlayGem.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"

// ---- Page ----

engine::Ref<PageHero> PageHero::instance_;

// The page starts on the gem tab. The tab must be linked before the page wakes, or this choice is
// skipped.
void PageHero::awake() {
    instance_ = this;
    if (TabGemHero* tab = tabGemHero.get()) tab->setTabGemEnabled(true);
}

void PageHero::onDestroy() {
    // Cleared only when it still names this page, so that an old page destroyed late does not wipe
    // out the entry of a newer one.
    if (instance_.get() == this) instance_ = nullptr;
}

void PageHero::onEnable() { updateUiDelayed(); }

void PageHero::updateUiDelayed() {
    // The callback can outlive the page, so it holds a reference that is tested when it runs
    // rather than a bare this.
    engine::Ref<PageHero> self(this);
    TUtils::scheduledCallback(0.f, [self] {
        if (PageHero* page = self.get()) page->updateUi();
    });
}

// Can be called at any time: parts that are not linked are passed over. With formation 1 current,
// the button at position 1 gets its positive look and the others their negative one, so the
// vector's order must match the formation indexes.
void PageHero::updateUi() {
    if (PanelLobbyInventory* inventory = panelInventory.get()) inventory->updateUiGemInventory();
    if (PanelLobbyGear* gear = panelGear.get()) gear->updateUiGear();
    const int32_t current = GemHelper::currentFormationIndex();
    for (size_t i = 0; i < listNodeButtonFormation.size(); ++i)
        if (ItemNode* node = listNodeButtonFormation[i].get()) node->setPositive(static_cast<int32_t>(i) == current);
}

void PageHero::onClickButtonFormation(int32_t index) {
    // Stored first, because updateUi takes the current formation from GemHelper and not from the
    // argument. The redraw is immediate here, unlike the one in onEnable.
    GemHelper::setFormationIndex(index);
    updateUi();
}

void PageHero::onClickButtonAttribute() {
    // The gear cards show the inlaid gems of the current formation; the store holds the same lists.
    bool anyInlaid = false;
    // Walks the gear types by number, so Hood to Necklace must stay an unbroken run in the enum,
    // and a type added outside it would not be looked at. A gem id of 0 is an empty place. The
    // loop ends after the first gear that holds a gem.
    for (int32_t g = static_cast<int32_t>(GearType::Hood); g <= static_cast<int32_t>(GearType::Necklace) && !anyInlaid; ++g)
        for (int32_t gem : GemHelper::getInlaidGemInGearCurrentFormation(static_cast<GearType>(g)))
            if (gem != 0) anyInlaid = true;
    // With nothing inlaid there are no effects to sum, and the tap does nothing.
    if (!anyInlaid) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupAttribute();
}

void PageHero::onTouchBg() {
    // The window may not exist, may be moving or may be closed already; in each of these cases the
    // touch is ignored.
    PopupInlayGem* inlay = PopupInlayGem::instance().get();
    if (inlay && !inlay->isAnimating() && inlay->gameObject()->activeSelf()) inlay->Close();
}

// ---- Template ----

namespace HomeLobby {
namespace {

constexpr float kPageWidth = 1080.f;
constexpr engine::Vector2 kStageSize{300, 320};
// The gem and gear panels fill the gem tab below the stage and the formation buttons.
constexpr float kGemPanelTop = 600.f;

UiBuild::LabelStyle style(float size, engine::Color color, bool bold = true) {
    UiBuild::LabelStyle s;
    s.size = size;
    s.color = color;
    s.bold = bold;
    return s;
}

// A button on the object that runs `action` while the object lives.
engine::Button* onTap(engine::GameObject* go, std::function<void()> action) {
    // A button already on the object is reused. The action is added to those it has, so calling
    // this twice on one object makes a tap run both actions.
    auto* button = go->getComponent<engine::Button>();
    if (!button) button = go->addComponent<engine::Button>();
    button->onClick().add(std::move(action));
    return button;
}

// An element whose top edge lies `top` below the page's top edge (its pivot is at its top).
engine::GameObject* fromTop(const std::string& name, engine::GameObject* parent, engine::Vector2 size, float x, float top) {
    // y grows upwards, so a distance down from the top becomes a negative offset.
    return UiBuild::element(name, parent, size, {x, -top}, {0.5f, 1.f});
}

// A two-state button: the positive look, the negative look and a label over both.
ItemNode* twoStateButton(const std::string& name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos,
                         const char* positive, const char* negative, const std::string& text, engine::GameObject** out) {
    // The node gets both looks as children and shows one or the other through itemPositive and
    // itemNegative.
    engine::GameObject* go = UiBuild::element(name, parent, size, pos);
    auto* node = go->addComponent<ItemNode>();
    engine::GameObject* on = UiBuild::element("On", go, size);
    UiBuild::image(on, positive);
    engine::GameObject* off = UiBuild::element("Off", go, size);
    UiBuild::image(off, negative);
    // Added after both looks, so it is drawn over whichever is shown and need not be made twice.
    UiBuild::label("Text", go, text, size, {0, 0}, style(40, UiBuild::textColor()));
    node->itemPositive = on;
    node->itemNegative = off;
    *out = go;
    return node;
}

// Makes the two tab buttons and links the tab switcher to the page. It must run before buildGemTab
// and buildHeroTab, which take the switcher from hero->tabGemHero without testing it.
void buildTabs(engine::GameObject* page, PageHero* hero, PanelLobbyHero* panel) {
    engine::GameObject* tabGo = fromTop("TabGemHero", page, {640, 110}, 0, 25);
    auto* tab = tabGo->addComponent<TabGemHero>();
    hero->tabGemHero = tab;
    engine::Ref<TabGemHero> tabRef(tab);
    engine::Ref<PanelLobbyHero> panelRef(panel);
    struct Side {
        const char* name;
        const HomeTerm& term;
        float x;
        bool gem;
    };
    // At 300 wide and centred on -160 and 160, the buttons span -310 to -10 and 10 to 310 within
    // the 640-wide strip.
    for (const Side& side : {Side{"ButtonGem", HeroTexts::TAB_GEM, -160, true}, Side{"ButtonHero", HeroTexts::TAB_HERO, 160, false}}) {
        engine::GameObject* go = UiBuild::element(side.name, tabGo, {300, 100}, {side.x, 0});
        UiBuild::image(go, "Heroes/TabOff");
        // The lit face belongs to its own tab's objects, so the lit tab is the open one.
        engine::GameObject* lit = UiBuild::stretched("Lit", go);
        // Covers the whole button, so it must not take the taps meant for the button beneath.
        UiBuild::image(lit, "Heroes/TabOn")->setRaycastTarget(false);
        UiBuild::label("Text", go, HomeTexts::text(side.term), {300, 100}, {0, 0}, style(42, UiBuild::textColor()));
        (side.gem ? tab->listObjectGem : tab->listObjectHero).emplace_back(lit);
        // Copied out of side, which ends with the loop while the handler lives on.
        const bool gem = side.gem;
        onTap(go, [tabRef, panelRef, gem] {
            // The switcher changes the visible objects first, then the hero panel is told which
            // tab is open. A tap on the tab that is already open runs both calls again.
            if (TabGemHero* t = tabRef.get()) gem ? t->onClickButtonGem() : t->onClickButtonHero();
            if (PanelLobbyHero* p = panelRef.get()) p->onSwitchTabGemHero(gem);
        });
        // Only the hero tab has a red dot. Its node becomes a sub-node of the page's own, so that
        // one must be on the page before this runs.
        if (!gem) {
            engine::GameObject* dot = UiBuild::element("RedDot", go, {40, 40}, {-16, -16}, {1, 1});
            UiBuild::image(dot, "UI/Badge")->setRaycastTarget(false);
            dot->setActive(false);
            auto* node = tabGo->addComponent<NotificationNode>();
            node->iconAlarm = dot;
            if (auto* pageNode = page->getComponent<NotificationNode>()) pageNode->addSubNode(node);
        }
    }
}

// The hero stage both tabs share, with its two places, and the power figure that moves with it.
void buildStage(engine::GameObject* page, PanelLobbyHero* panel) {
    // These two empty objects only mark where the stage stands in each tab. The stage itself is
    // created at the gem tab's place, so a change to that place has to be made in both lines.
    engine::GameObject* pointGem = fromTop("PreviewPointGem", page, {kStageSize.x, kStageSize.y}, -340, 150);
    engine::GameObject* pointHero = fromTop("PreviewPointHero", page, {kStageSize.x, kStageSize.y}, -360, 160);
    panel->previewPointGem = pointGem->transform();
    panel->previewPointHero = pointHero->transform();
    engine::GameObject* stage = fromTop("HeroStage", page, kStageSize, -340, 150);
    engine::GameObject* floor = UiBuild::element("Floor", stage, {300, 70}, {0, -130});
    UiBuild::image(floor, "UI/Circle", engine::Palette::get("panelLight").withAlpha(0.6f), false)->setRaycastTarget(false);
    engine::GameObject* container = UiBuild::element("HeroPreviewContainer", stage, {260, 300}, {0, 10});
    panel->heroPreviewContainer = container->transform();
    // A child of the stage, so it moves along. The stage reaches 160 below its centre and this
    // figure spans 198 to 262 below it, which in the gem tab ends 572 below the page's top, just
    // clear of the gem panels at 600.
    UiHeroPowerPoint::build(stage, {230, 64}, {0, -230});
}

void buildGemTab(engine::GameObject* page, PageHero* hero) {
    TabGemHero* tab = hero->tabGemHero.get();
    engine::GameObject* formations = fromTop("Formations", page, {620, 100}, 210, 180);
    tab->listObjectGem.emplace_back(formations);
    engine::Ref<PageHero> heroRef(hero);
    for (int32_t i = 0; i < GemHelper::FORMATION_COUNT; ++i) {
        engine::GameObject* go = nullptr;
        // A step of 205 leaves 15 between buttons 190 wide. Indexes 0, 1 and 2 land at -205, 0 and
        // 205 and fill 600 of the strip's 620 units; a fourth would fall outside and off centre.
        const float x = -205.f + 205.f * static_cast<float>(i);
        ItemNode* node = twoStateButton("ButtonFormation" + std::to_string(i), formations, {190, 90}, {x, 0}, "Heroes/FormationOn",
                                        "Heroes/FormationOff", HomeTexts::text(HeroTexts::FORMATION, {std::to_string(i + 1)}), &go);
        hero->listNodeButtonFormation.emplace_back(node);
        // The handler passes the index counted from 0, while the button's label counts from 1.
        onTap(go, [heroRef, i] {
            if (PageHero* p = heroRef.get()) p->onClickButtonFormation(i);
        });
    }
    engine::GameObject* attribute = fromTop("ButtonAttribute", page, {300, 96}, 210, 320);
    UiBuild::image(attribute, "UI/Button");
    UiBuild::label("Text", attribute, HomeTexts::text(HeroTexts::ATTRIBUTE), {300, 96}, {0, 0}, style(40, UiBuild::textColor()));
    onTap(attribute, [heroRef] {
        if (PageHero* p = heroRef.get()) p->onClickButtonAttribute();
    });
    tab->listObjectGem.emplace_back(attribute);

    // The gem inventory and gear panels are placed in here.
    engine::GameObject* host = UiBuild::element("GemPanelHost", page, {kPageWidth, 0});
    auto* rt = engine::RectTransform::cast(host->transform());
    // Anchored to the parent's full height with the pivot at the bottom, so the size's y is a
    // difference and not a height. In a parent 1920 high the host is 1920 - 600 = 1320 high, and
    // its top edge stays 600 below the parent's top on any screen.
    rt->setAnchors({0.5f, 0.f}, {0.5f, 1.f});
    rt->setPivot({0.5f, 0.f});
    rt->setSizeDelta({kPageWidth, -kGemPanelTop});
    rt->setAnchoredPosition({0, 0});
    hero->gemPanelHost = host;
    tab->listObjectGem.emplace_back(host);

    // The gear panel at the host's top, the inventory below it down to the host's bottom, both at
    // full size: the shortest host (a tablet's, about 890 units) still shows two rows of gems.
    PanelLobbyGear* gear = GemPanels::buildGear(host);
    PanelLobbyInventory* inventory = GemPanels::buildInventory(host);
    if (auto* gearRect = gear ? engine::RectTransform::cast(gear->transform()) : nullptr) {
        gearRect->setAnchors({0.5f, 1.f}, {0.5f, 1.f});
        gearRect->setPivot({0.5f, 1.f});
        gearRect->setAnchoredPosition({0, 0});
    }
    if (auto* inventoryRect = inventory ? engine::RectTransform::cast(inventory->transform()) : nullptr) {
        constexpr float kGap = 16, kBottom = 10;
        inventoryRect->setAnchors({0.5f, 0.f}, {0.5f, 1.f});
        inventoryRect->setPivot({0.5f, 0.f});
        // The height is again the host's height less a fixed amount: the gear panel, the gap and
        // the bottom margin. Raised by kBottom, the inventory then ends 16 below the gear panel
        // whatever the host's height, so a taller screen gives all its extra room to the gems.
        inventoryRect->setSizeDelta({GemPanels::INVENTORY_SIZE.x, -(GemPanels::GEAR_SIZE.y + kGap + kBottom)});
        inventoryRect->setAnchoredPosition({0, kBottom});
    }
    hero->panelGear = gear;
    hero->panelInventory = inventory;
    if (auto* pageNode = page->getComponent<NotificationNode>())
        if (auto* node = inventory ? inventory->getComponent<NotificationNode>() : nullptr) pageNode->addSubNode(node);
}

// Makes the info panel beside the stage and the empty hero list below both, and hands them to the
// hero panel. Name, effect and price start as empty texts.
void buildHeroTab(engine::GameObject* page, PageHero* hero, PanelLobbyHero* panel) {
    TabGemHero* tab = hero->tabGemHero.get();
    engine::GameObject* infoGo = fromTop("PanelLobbyHeroInfo", page, {620, 420}, 190, 150);
    UiBuild::image(infoGo, "UI/PanelDark");
    auto* info = infoGo->addComponent<PanelLobbyHeroInfo>();
    // The panel's pivot is at its top edge; its contents are placed around the centre of this.
    engine::GameObject* body = UiBuild::stretched("Body", infoGo);
    info->textName = UiBuild::label("TextName", body, "", {580, 80}, {0, 150}, style(54, UiBuild::titleColor()));
    UiBuild::LabelStyle text = style(36, UiBuild::textColor(), false);
    info->textEffect = UiBuild::label("TextEffect", body, "", {560, 180}, {0, 20}, text);
    info->textEffect.get()->setWrapping(true);
    ButtonText* buy = UiBuild::textButton("ButtonDiamond", body, "UI/ButtonOrange", "", {340, 110}, {0, -140});
    info->buttonDiamond = buy->gameObject();
    info->textPriceDiamond = buy->uiText();
    // The price moves 30 to the right to make room for the diamond, which spans -140 to -80 on the
    // button.
    if (auto* priceRt = engine::RectTransform::cast(buy->uiText()->transform())) priceRt->setAnchoredPosition({30, 0});
    engine::GameObject* mark = UiBuild::element("IconDiamond", buy->gameObject(), {60, 60}, {-110, 0});
    ItemSprite::paint(UiBuild::image(mark, "", engine::Color::white(), false), PackageRewardType::Diamond)->setRaycastTarget(false);
    engine::Ref<PanelLobbyHeroInfo> infoRef(info);
    onTap(buy->gameObject(), [infoRef] {
        if (PanelLobbyHeroInfo* i = infoRef.get()) i->onClickButtonBuyWithDiamond();
    });
    // Hidden from the start, so no button without a price is seen before a hero is shown.
    buy->gameObject()->setActive(false);
    panel->panelHeroInfo = info;
    tab->listObjectHero.emplace_back(infoGo);

    engine::GameObject* list = fromTop("LayoutItemHero", page, {1000, 600}, 0, 620);
    auto* grid = list->addComponent<engine::GridLayoutGroup>();
    // Four columns with three gaps of 24 must fit the list's 1000 units, so a cell may be at most
    // (1000 - 72) / 4 = 232 wide. Further heroes add rows downwards.
    grid->setCellSize(ILvPanelCharacterVc::SIZE);
    grid->setSpacing({24, 24});
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(4);
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    panel->layoutItemHero = list->transform();
    tab->listObjectHero.emplace_back(list);
}

}  // namespace

MenuPageView* buildHeroPage(engine::GameObject* page) {
    // The hero cell's template is registered before any part of the page that could ask for it
    // exists.
    ILvPanelCharacterVc::registerTemplate();
    auto* hero = page->addComponent<PageHero>();
    page->addComponent<NotificationNode>();
    engine::GameObject* bg = UiBuild::stretched("Bg", page);
    // Fully transparent, yet still there to catch touches. As the page's first child it lies under
    // everything else and gets only the touches that nothing above it takes.
    UiBuild::image(bg, "", engine::Color(0, 0, 0, 0), false);
    engine::Ref<PageHero> heroRef(hero);
    onTap(bg, [heroRef] {
        if (PageHero* p = heroRef.get()) p->onTouchBg();
    });

    // The panel's fields are set before it first wakes (with the page).
    engine::GameObject* panelGo = UiBuild::stretched("PanelLobbyHero", page);
    auto* panel = panelGo->addComponent<PanelLobbyHero>();
    // The tabs hang on the page itself, after the panel, so they are drawn over it; the other
    // three parts go inside the panel.
    buildTabs(page, hero, panel);
    buildStage(panelGo, panel);
    buildGemTab(panelGo, hero);
    buildHeroTab(panelGo, hero, panel);
    return hero;
}

}  // namespace HomeLobby
