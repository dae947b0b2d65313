/*
 * Shows one monster out of a list, with arrows to step through it. setData and both arrows only
 * set the index and leave the drawing to updateUi, which replaces the model, the texts and the
 * arrows together. The selected mode, day or night, decides both where MonsterPreview::show looks
 * the monster up and which container receives the model. Day models are built from a template
 * registered the first time an id is asked for, while night models come from a path that may be
 * absent.
 */
#include "Popup/PopupMonsterInfo.h"

#include "Kestrum/Utility/FirstCall.h"
#include "Records/EnemyAsset.h"
#include "Records/EnemyDatabase.h"
#include "Helper/BossHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/NightPreviewTemplates.h"
#include "Popup/PopupKit.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"

// ---- One monster shown ----

namespace {

// The id names both the object and the picture: id 12 gives "MonsterPreviewDay12" and
// "day/enemy/12". The ground is added first so that the figure is drawn over it.
engine::GameObject* buildDayModel(engine::GameObject* parent, int32_t id) {
    engine::GameObject* root = UiBuild::element("MonsterPreviewDay" + std::to_string(id), parent, {200, 200});
    PopupKit::picture("Ground", root, "day-windows/Monster", {200, 200}, {0, 0});
    PopupKit::picture("Figure", root, "day/enemy/" + std::to_string(id), {140, 140}, {0, 5});
    return root;
}

}  // namespace

// Registers the template on the first request for an id and afterwards only returns its path. The
// builder captures the id by value because it runs after this call has returned.
std::string MonsterPreview::dayModelPath(int32_t id) {
    const std::string path = ResourceLoader::pathOf(ResourceLoader::FOLDER_MONSTER_PREVIEW_DAY, id);
    if (!engine::Resources::hasTemplate(path))
        engine::Resources::registerTemplate(path, [id](engine::GameObject* parent) { return buildDayModel(parent, id); });
    return path;
}

// Fills the texts first, so they are set even when no model can be made. Returns null without a
// container or a path; otherwise the caller keeps the new object and has to destroy it before
// showing another.
engine::GameObject* MonsterPreview::show(int32_t id, bool isDay, const engine::Ref<engine::Text>& name,
                                         const engine::Ref<engine::Text>& description, engine::Transform* container) {
    std::string path;
    if (isDay) {
        const EnemyAsset* enemy = EnemyDatabase::find(id);
        // An unknown id empties both texts, so nothing of the previous monster remains. The day
        // name is shown as stored, while the description goes through localization.
        PopupKit::setText(name, enemy ? enemy->displayName : std::string());
        PopupKit::setText(description, enemy && !enemy->description.empty()
                                           ? PopupKit::localizedOr(enemy->description, enemy->description)
                                           : std::string());
        path = dayModelPath(id);
    } else {
        const SoulReaperAsset* reaper = BossHelper::getBossAsset(id);
        // The stored name serves as both key and fallback, so a name with no translation appears
        // as it is.
        PopupKit::setText(name, reaper ? PopupKit::localizedOr(reaper->displayName, reaper->displayName) : std::string());
        PopupKit::setText(description, reaper && !reaper->description.empty()
                                           ? PopupKit::localizedOr(reaper->description, reaper->description)
                                           : std::string());
        // A missing night template turns into an empty path, which the check below answers with
        // null.
        path = NightPreviewTemplates::getMonsterPreviewNight(id).value_or(std::string());
    }
    if (!container || path.empty()) return nullptr;
    return engine::Resources::instantiate(path, container->gameObject());
}

// ---- The card ----

void PopupMonsterInfo::setData(std::vector<int32_t> list, int32_t index) {
    // The index is taken unchecked here; updateUi brings it into range.
    listMonsterId = std::move(list);
    selectingIndex = index;
    updateUi();
}

void PopupMonsterInfo::updateUi() {
    const int32_t count = static_cast<int32_t>(listMonsterId.size());
    // Has to come before the clamp: with no entries the upper bound would be -1, below the lower
    // bound of 0, which std::clamp does not allow. An empty list leaves the card as it was.
    if (count == 0) return;
    // A caller's index outside the list shows the nearest end rather than reading past it.
    selectingIndex = std::clamp(selectingIndex, 0, count - 1);
    const int32_t id = listMonsterId[static_cast<size_t>(selectingIndex)];
    // Read on each update, so the layout, the lookup and the container always agree on one mode.
    const bool isDay = StageHelper::isModeDaySelected(false);
    if (engine::Transform* day = layoutDay.get()) day->gameObject()->setActive(isDay);
    if (engine::Transform* night = layoutNight.get()) night->gameObject()->setActive(!isDay);
    // The old model must go before the reference is overwritten, or it would stay in its container
    // with nothing pointing to it.
    if (engine::GameObject* old = model.get()) engine::destroy(old);
    model = MonsterPreview::show(id, isDay, textTitle, textDesc, isDay ? layoutDay.get() : layoutNight.get());
    shownId_ = id;
    // Each arrow shows only if there is a monster on its side: of three, the first has just the
    // right arrow and the last just the left. A single monster has neither.
    if (engine::GameObject* right = buttonArrowRight.get()) right->setActive(selectingIndex < count - 1);
    if (engine::GameObject* left = buttonArrowLeft.get()) left->setActive(selectingIndex > 0);
}

void PopupMonsterInfo::onClickButtonRight() {
    // The size is made signed before 1 is taken off, so an empty list gives -1 and returns here;
    // unsigned arithmetic would wrap to a huge number.
    if (selectingIndex >= static_cast<int32_t>(listMonsterId.size()) - 1) return;
    ++selectingIndex;
    updateUi();
}

void PopupMonsterInfo::onClickButtonLeft() {
    if (selectingIndex <= 0) return;
    --selectingIndex;
    updateUi();
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{900, 1200};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupMonsterInfo>(parent, SIZE, PopupKit::localizedOr("monster_info_title", "Monster"), &root);
    window->preventCaching = true;
    // Both containers take the same place and size, since updateUi shows only one of them at a
    // time.
    window->layoutDay = UiBuild::element("LayoutDay", root, {420, 420}, {0, 220})->transform();
    window->layoutNight = UiBuild::element("LayoutNight", root, {420, 420}, {0, 220})->transform();
    window->textTitle = PopupKit::text("TextTitle", root, "", {780, 90}, {0, -60}, 56, UiBuild::titleColor(), true);
    window->textDesc = PopupKit::text("TextDesc", root, "", {760, 300}, {0, -260}, 38, UiBuild::textDimColor());
    // Arrow names and actions come from the class's constants, and registerTemplate binds the
    // handlers to the same action constants.
    ButtonText* right = PopupKit::button(std::string(PopupMonsterInfo::BUTTON_RIGHT), root, "day-windows/ArrowRight", "",
                                         {120, 160}, {370, 220}, PopupMonsterInfo::ACTION_RIGHT);
    ButtonText* left = PopupKit::button(std::string(PopupMonsterInfo::BUTTON_LEFT), root, "day-windows/ArrowLeft", "",
                                        {120, 160}, {-370, 220}, PopupMonsterInfo::ACTION_LEFT);
    window->buttonArrowRight = right->gameObject();
    window->buttonArrowLeft = left->gameObject();
    return root;
}

}  // namespace

void PopupMonsterInfo::registerTemplate() {
    // The check is keyed to this very function, so a later call returns before registering
    // anything twice.
    if (!firstCall<&PopupMonsterInfo::registerTemplate>()) return;
    PopupKit::registerWindow<PopupMonsterInfo>(build);
    PopupKit::registerClick<PopupMonsterInfo, &PopupMonsterInfo::onClickButtonRight>(ACTION_RIGHT);
    PopupKit::registerClick<PopupMonsterInfo, &PopupMonsterInfo::onClickButtonLeft>(ACTION_LEFT);
}
