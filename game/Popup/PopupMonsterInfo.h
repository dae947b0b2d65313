#pragma once
// The monster card opened from a stage's monster list: one monster at a time with its preview
// model, name and description, and arrows to step through the list (each arrow hides at its end).
// A day monster is a day enemy record (its name as stored, its description a term) drawn with the
// day model; otherwise a reaper record (both terms) with the night model.
//
// MonsterPreview shows a monster the same way for the card and for the preview rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

namespace MonsterPreview {
// The registered template of the day preview model of enemy `id`.
std::string dayModelPath(int32_t id);
// Fills the name and description of monster `id` (a day enemy when isDay, else a reaper) and
// creates its preview model under `container`; returns the model, or none.
engine::GameObject* show(int32_t id, bool isDay, const engine::Ref<engine::Text>& name,
                         const engine::Ref<engine::Text>& description, engine::Transform* container);
}  // namespace MonsterPreview

class PopupMonsterInfo : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupMonsterInfo";
    static constexpr std::string_view BUTTON_RIGHT = "ButtonArrowRight";
    static constexpr std::string_view BUTTON_LEFT = "ButtonArrowLeft";
    static constexpr std::string_view ACTION_RIGHT = "PopupMonsterInfo.onClickButtonRight";
    static constexpr std::string_view ACTION_LEFT = "PopupMonsterInfo.onClickButtonLeft";

    // ---- authored ----
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textDesc;
    engine::Ref<engine::Transform> layoutDay;
    engine::Ref<engine::Transform> layoutNight;
    engine::Ref<engine::GameObject> buttonArrowRight;
    engine::Ref<engine::GameObject> buttonArrowLeft;

    int32_t selectingIndex = 0;
    std::vector<int32_t> listMonsterId;
    engine::Ref<engine::GameObject> model;

    void setData(std::vector<int32_t> list, int32_t index);
    void onClickButtonRight();
    void onClickButtonLeft();
    int32_t shownMonsterId() const { return shownId_; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupMonsterInfo"; }

private:
    void updateUi();
    int32_t shownId_ = 0;
};
