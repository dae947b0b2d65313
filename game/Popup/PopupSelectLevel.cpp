/*
 * Keeps a scrolling level list and a slider in step, and builds the parts that level windows
 * share. A slider move scrolls the list, and a list move sets the slider silently, so the two
 * never chase each other. Both run from 0 to 1 in opposite directions, hence the 1 - x in each
 * handler. The shared builder takes a function that adds the item component, so another kind of
 * list can reuse the same layout.
 */
#include "Popup/PopupSelectLevel.h"

#include <string>

#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

void PopupSelectLevel::start() {
    // Both listeners capture a reference to the window, so a notice that comes after it is
    // destroyed is ignored.
    engine::Ref<PopupSelectLevel> self(this);
    if (engine::Slider* s = slider.get())
        s->onValueChanged().add([self](float value) {
            if (PopupSelectLevel* w = self.get()) w->onSlide(value);
        });
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->onValueChanged().add([self](engine::Vector2 position) {
            if (PopupSelectLevel* w = self.get()) w->onScroll(position);
        });
        // Sets the slider once from the list's present position, since no change notice has been
        // raised yet.
        onScroll(scroll->normalizedPosition());
    }
}

void PopupSelectLevel::onSlide(float value) {
    // A slider at 0.25, a quarter of the way down, puts the list at 0.75, as the list counts from
    // its bottom.
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->setVerticalNormalizedPosition(1.f - value);
}

void PopupSelectLevel::onScroll(engine::Vector2 position) {
    // A notifying setter here would call onSlide, which would move the list again in the middle of
    // its own scroll.
    if (engine::Slider* s = slider.get()) s->setValueWithoutNotify(1.f - position.y);
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 kPanel{900, 1500};
constexpr engine::Vector2 kView{640, 1180};
constexpr engine::Vector2 kItem{600, 150};
constexpr float kSpacing = 24;

}  // namespace

// Expects the window component to exist already and stores the scroll view and slider in it;
// start() later connects the two. AddItem is a plain function pointer, so a lambda passed here
// cannot capture anything.
void LevelListTemplate::fill(engine::GameObject* root, PopupSelectLevel* window, AddItem addItem) {
    engine::GameObject* view = UiBuild::element("ScrollView", root, kView, {-50, -50});
    UiBuild::image(view, "UI/PanelLight");
    view->addComponent<engine::RectMask2D>();
    engine::GameObject* content = UiBuild::scrollColumn("Content", view, {kItem.x, kView.y}, kSpacing, {0, 0, 24, 24});
    engine::ScrollRect* scroll = UiBuild::verticalScroll(view, content);
    window->scrollRect = scroll;

    const UiBuild::LabelStyle style = [] {
        UiBuild::LabelStyle s;
        s.size = 54;
        s.bold = true;
        s.color = engine::Color::white();
        return s;
    }();
    // Thirteen items of 150 with twelve gaps of 24 come to 2238 before padding, against a view
    // 1180 high, so the list has to scroll. Levels count from 1.
    for (int32_t level = 1; level <= PopupSelectLevel::LEVEL_COUNT; ++level) {
        const std::string number = std::to_string(level);
        // The level number doubles as the click argument: item 3 is named ILvSelectLevel3 and
        // sends "3" with the shared action, so one registration covers all items.
        ButtonText* item = PopupKit::button("ILvSelectLevel" + number, content, "UI/Button", "", kItem, {0, 0},
                                            PopupSelectLevel::ACTION_LEVEL, number);
        if (engine::Text* label = item->uiText()) {
            label->setText(PopupKit::localizedOr("level_number", "Level {[VALUE]}", {number}));
            label->setFontSize(style.size);
        }
        // A dark veil with a cross over the whole item; taps still reach the item, which refuses them.
        engine::GameObject* lock =
            PopupKit::picture(std::string(ILvSelectLevel::LOCK_NAME), item->gameObject(), "td-windows/LevelLocked", kItem, {0, 0})
                ->gameObject();
        addItem(item->gameObject(), lock);
    }

    // The slider beside the list: 0 at its top, as the list's top is 1.
    engine::GameObject* bar = UiBuild::element("Slider", root, {40, kView.y}, {kView.x / 2 + 10, -50});
    UiBuild::image(bar, "td/ui/barBack");
    engine::GameObject* fill = UiBuild::stretched("Fill", bar, 6);
    UiBuild::image(fill, "td/ui/waveFill")->setRaycastTarget(false);
    engine::GameObject* handle = UiBuild::element("Handle", bar, {70, 70});
    UiBuild::image(handle, "UI/Circle")->setRaycastTarget(false);
    auto* s = bar->addComponent<engine::Slider>();
    // Top to bottom puts 0 at the upper end, which the 1 - x conversions in onSlide and onScroll
    // rely on.
    s->setDirection(engine::Slider::Direction::TopToBottom);
    s->setFillRect(engine::RectTransform::cast(fill->transform()));
    s->setHandleRect(engine::RectTransform::cast(handle->transform()));
    s->setMinValue(0);
    s->setMaxValue(1);
    s->setValueWithoutNotify(0);
    window->slider = s;
}

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupSelectLevel>(parent, kPanel, PopupKit::localizedOr("select_level_title", "Levels"), &root);
    LevelListTemplate::fill(root, window, [](engine::GameObject* item, engine::GameObject* lock) {
        item->addComponent<ILvSelectLevel>()->iconLock = lock;
    });
    return root;
}

}  // namespace

void PopupSelectLevel::registerTemplate() {
    if (!firstCall<&PopupSelectLevel::registerTemplate>()) return;
    // A pointer to a virtual member calls the override of the window's real type, so a derived
    // list receives its own level taps through this action.
    PopupKit::registerIndexedClick<PopupSelectLevel, &PopupSelectLevel::onClickLevel>(ACTION_LEVEL);
    PopupKit::registerWindow<PopupSelectLevel>(build);
}
