/*
 * Builds the day panel's widgets in code and runs its three sections, of which at most one shows
 * at a time. build() makes the director buttons, the hidden sections and the empty grid rows; once
 * started, the buildGrid() routine puts the skill items into those rows and then opens the magic
 * book. onClickButtonDirector() changes the shown section, and setRamparts() falls back on it when
 * the rampart button goes away. started_, gridBuilt_ and nextItem_ let the build resume after the
 * panel was hidden.
 */
#include "Game/Home/PanelTalentDay.h"

#include <cstddef>

#include "Game/Home/ItemMagicBook.h"
#include "Game/Home/ShopTemplates.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Popup/EntryFrame.h"
#include "Popup/PopupKit.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

bool PanelTalentDay::hasNotification() {
    return TimedRewardHelper::getRewardSnapshot(TimedRewardId::MagicScrollFree).availableCount >= 1;
}

void PanelTalentDay::start() {
    started_ = true;
    startRoutine(buildGrid());
}

// A mode switch hides the panel and stops its routine; the build goes on where it stopped.
void PanelTalentDay::onEnable() {
    // An enable before start() launches nothing, because start() launches the first build itself;
    // after that the routine is launched again only while the grid is unfinished.
    if (started_ && !gridBuilt_) startRoutine(buildGrid());
}

engine::Routine PanelTalentDay::buildGrid() {
    // A copy: the database may be replaced while the grid builds.
    const std::vector<std::shared_ptr<SkillAsset>> skills = PersistenceAsset::instance().listSkill;
    while (nextItem_ < skills.size()) {
        // The index moves on before the item is made and before the wait, so a build stopped at
        // the co_await goes on with the next skill and makes no item twice.
        const size_t i = nextItem_++;
        // Index 7 gives row 7 / 3 = 2, the third row. The rows were counted in build(), so a list
        // that has grown since can point past them; such a skill gets no item.
        const size_t row = i / 3;
        engine::Transform* parent = row < listGridLayout.size() ? listGridLayout[row].get() : nullptr;
        if (parent)
            if (engine::GameObject* go = engine::Resources::instantiate(prefabItemMagicBook, parent->gameObject()))
                if (auto* item = go->getComponent<ItemMagicBook>()) item->setData(skills[i]);
        co_await engine::nextFrame();
    }
    gridBuilt_ = true;
    onClickButtonDirector(buttonMagicBook.get());
}

// Null clears the selection and hides all three groups; the `button &&` tests keep null from
// matching an empty button Ref.
void PanelTalentDay::onClickButtonDirector(ButtonDirectorCastlePanel* button) {
    // The old frame goes dark first: when the selected button is pressed again, both are the same
    // button, and the reverse order would leave it unlit.
    if (ButtonDirectorCastlePanel* previous = selectedButton.get()) previous->setFrameActive(false);
    selectedButton = button;
    if (button) button->setFrameActive(true);
    if (engine::GameObject* g = groupMagicBook.get()) g->setActive(button && button == buttonMagicBook.get());
    if (engine::GameObject* g = groupBestiary.get()) g->setActive(button && button == buttonBestiary.get());
    if (engine::GameObject* g = groupRampart.get()) g->setActive(button && button == buttonRampart.get());
}

void PanelTalentDay::setRamparts(const std::vector<RampartAsset>& ramparts) {
    // The old rows are destroyed at once, so the column never holds them beside the new ones.
    for (const engine::Ref<ItemRampartAsset>& item : listItemRampart)
        if (item) engine::destroyImmediate(item->gameObject());
    listItemRampart.clear();
    if (engine::Transform* rows = rampartRows.get())
        for (const RampartAsset& rampart : ramparts) {
            ItemRampartAsset* item = ItemRampartAsset::build(rows->gameObject());
            item->setData(rampart);
            listItemRampart.emplace_back(item);
        }
    const bool any = !listItemRampart.empty();
    if (ButtonDirectorCastlePanel* rampart = buttonRampart.get()) rampart->gameObject()->setActive(any);
    // The shown buttons stand 340 apart, centred on the panel.
    const float step = 340.f;
    // Three buttons stand at -340, 0 and 340, two at -170 and 170. slot counts only the shown
    // ones, so a hidden button leaves no gap.
    const float first = any ? -340.f : -170.f;
    int slot = 0;
    for (ButtonDirectorCastlePanel* button : {buttonMagicBook.get(), buttonBestiary.get(), buttonRampart.get()}) {
        // activeSelf() reads the button's own flag, which holds even while the whole panel is
        // inactive, as it is during build().
        if (!button || !button->gameObject()->activeSelf()) continue;
        if (auto* rt = engine::RectTransform::cast(button->transform())) rt->setAnchoredPosition({first + step * static_cast<float>(slot++), -10});
    }
    // The open section must not outlive its button, so the magic book takes over when the ramparts
    // are emptied while shown.
    if (!any && selectedButton && selectedButton.get() == buttonRampart.get()) onClickButtonDirector(buttonMagicBook.get());
}

void PanelTalentDay::onClickButtonResearch() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupResearchMagicBook();
}

namespace {

constexpr float kDirectorHeight = 130;

ButtonDirectorCastlePanel* directorButton(engine::GameObject* parent, const std::string& name, const std::string& label, float x) {
    engine::GameObject* root = UiBuild::element(name, parent, {320, kDirectorHeight}, {x, -10}, {0.5f, 1.f});  // pivot on its top edge
    auto* button = root->addComponent<ButtonDirectorCastlePanel>();
    engine::GameObject* on = UiBuild::stretched("FrameActive", root);
    UiBuild::image(on, "Home/Castle/DirectorOn")->setRaycastTarget(false);
    engine::GameObject* off = UiBuild::stretched("FrameInactive", root);
    UiBuild::image(off, "Home/Castle/DirectorOff")->setRaycastTarget(false);
    auto* node = root->addComponent<ItemNode>();
    node->itemPositive = on;
    node->itemNegative = off;
    node->setPositive(false);
    button->nodeFrameActive = node;
    PopupKit::staticText("Text", root, label, {300, kDirectorHeight}, {0, 0}, 42, UiBuild::titleColor(), true);
    engine::GameObject* alarm = UiBuild::element("IconAlarm", root, {40, 40}, {145, 50});
    UiBuild::image(alarm, "UI/Badge", engine::Color::white(), false)->setRaycastTarget(false);
    alarm->setActive(false);
    button->iconAlarm = alarm;
    // The frames and the badge ignore raycasts, so this transparent image is the surface that
    // takes the taps.
    UiBuild::image(root, "", engine::Color(0, 0, 0, 0), false);
    engine::Ref<ButtonDirectorCastlePanel> ref(button);
    root->addComponent<engine::Button>()->onClick().add([ref] {
        if (ButtonDirectorCastlePanel* b = ref.get()) b->onClick();
    });
    return button;
}

// A section below the director buttons, filling the rest of the panel.
engine::GameObject* section(engine::GameObject* panel, const std::string& name) {
    engine::GameObject* group = UiBuild::stretched(name, panel);
    auto* rt = engine::RectTransform::cast(group->transform());
    // Taking 160 off the height and moving down by 80, half of that, keeps the bottom edge in
    // place and frees the 130 of the buttons plus a gap of 30 at the top.
    rt->setSizeDelta({0, -(kDirectorHeight + 30)});
    rt->setAnchoredPosition({0, -(kDirectorHeight + 30) / 2});
    group->setActive(false);
    return group;
}

}  // namespace

PanelTalentDay* PanelTalentDay::build(engine::GameObject* parent) {
    ShopTemplates::registerAll();
    engine::GameObject* root = UiBuild::stretched("PanelTalentDay", parent, 20);
    root->setActive(false);  // the page shows the panel of the selected mode
    auto* panel = root->addComponent<PanelTalentDay>();
    panel->prefabItemMagicBook = std::string(ShopTemplates::PATH_MAGIC_BOOK);
    panel->spriteFrameActive = std::string(EntryFrame::ACTIVE);
    panel->spriteFrameInactive = std::string(EntryFrame::INACTIVE);
    panel->buttonMagicBook = directorButton(root, "ButtonMagicBook", "Magic book", -340);
    panel->buttonBestiary = directorButton(root, "ButtonBestiary", "Bestiary", 0);
    panel->buttonRampart = directorButton(root, "ButtonRampart", "Rampart", 340);

    // The magic book: the grid in a scroll view, the research button below it.
    engine::GameObject* book = section(root, "GroupMagicBook");
    panel->groupMagicBook = book;
    engine::GameObject* view = UiBuild::stretched("Viewport", book);
    auto* viewRect = engine::RectTransform::cast(view->transform());
    // The viewport is 170 shorter and sits 85 higher, which frees that strip at the bottom for the
    // research button.
    viewRect->setSizeDelta({0, -170});
    viewRect->setAnchoredPosition({0, 85});
    UiBuild::image(view, "", engine::Color(0, 0, 0, 0), false);
    view->addComponent<engine::RectMask2D>();
    engine::GameObject* content = UiBuild::scrollColumn("Content", view, {960, 0}, 20);
    const size_t skills = PersistenceAsset::instance().listSkill.size();
    // Rounds up: 7 skills need (7 + 2) / 3 = 3 rows, and no skills need none. The items come later
    // from buildGrid(), which finds its rows by index in listGridLayout.
    for (size_t r = 0; r < (skills + 2) / 3; ++r) {
        engine::GameObject* row = UiBuild::element("Row" + std::to_string(r), content, {960, 360});
        auto* line = row->addComponent<engine::HorizontalLayoutGroup>();
        line->setSpacing(24);
        // Left alignment keeps a last row of one or two items under the first columns.
        line->setChildAlignment(engine::TextAnchor::MiddleLeft);
        line->setChildControlWidth(false);
        line->setChildControlHeight(false);
        line->setChildForceExpandWidth(false);
        line->setChildForceExpandHeight(false);
        line->setPadding({18, 0, 0, 0});
        panel->listGridLayout.emplace_back(row->transform());
    }
    UiBuild::verticalScroll(view, content);
    ButtonText* research = UiBuild::textButton("ButtonResearch", book, "UI/ButtonOrange", "Research", {460, 130}, {0, 0});
    PopupKit::localize(research->uiText());
    if (auto* rt = engine::RectTransform::cast(research->transform())) {
        rt->setAnchors({0.5f, 0.f}, {0.5f, 0.f});
        rt->setAnchoredPosition({0, 75});
    }
    engine::Ref<PanelTalentDay> ref(panel);
    research->onClick().add([ref] {
        if (PanelTalentDay* p = ref.get()) p->onClickButtonResearch();
    });

    engine::GameObject* bestiary = section(root, "GroupBestiary");
    panel->groupBestiary = bestiary;
    PopupKit::staticText("Title", bestiary, "Bestiary", {900, 90}, {0, 300}, 52, UiBuild::titleColor(), true);

    engine::GameObject* rampart = section(root, "GroupRampart");
    panel->groupRampart = rampart;
    PopupKit::staticText("Title", rampart, "Rampart", {900, 90}, {0, 300}, 52, UiBuild::titleColor(), true);
    // setRamparts() puts its rows in this column; without it the list stays empty and the rampart
    // button hidden.
    panel->rampartRows = PopupKit::column(rampart, "Rows", {920, 560}, {0, -60}, 900, 16, false)->transform();
    // No rampart level is authored yet: the section stays out of the way until one is.
    panel->setRamparts({});
    return panel;
}
