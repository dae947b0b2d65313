#pragma once
// A level list: one item per level in level order inside a vertical scroll view, coupled to a
// vertical slider beside it (the slider's 0 is the list's top). The plain list has no level action
// and its items show no lock; the tower-defence list (PopupSelectLevelTd) adds both.
#include <cstdint>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "Popup/ILvSelectLevel.h"
#include "engine/core/Core.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

class PopupSelectLevel : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupSelectLevel";
    static constexpr std::string_view ACTION_LEVEL = "PopupSelectLevel.onClickLevel";
    // How many items a list holds: one per level that can ever open.
    static constexpr int32_t LEVEL_COUNT = 13;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::ScrollRect> scrollRect;

    // The list follows the slider.
    void onSlide(float value);
    // The slider follows the list, without raising its own change notice.
    void onScroll(engine::Vector2 position);
    virtual void onClickLevel(int32_t level) { (void)level; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupSelectLevel"; }

protected:
    void start() override;
};

namespace LevelListTemplate {
// Adds the item component of a list's kind to one item (its lock mark already built).
using AddItem = void (*)(engine::GameObject* item, engine::GameObject* lock);
// Fills a titled window root with the scroll view of LEVEL_COUNT items and the slider beside it.
void fill(engine::GameObject* root, PopupSelectLevel* window, AddItem addItem);
}  // namespace LevelListTemplate
