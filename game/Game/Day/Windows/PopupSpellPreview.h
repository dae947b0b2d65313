#pragma once
// The spell preview of a day run: two tabs. The spell tab lists the skills the running hero holds
// with their levels; a tap on a row unfolds the upgrades taken for that skill under it, in the
// order taken (a second tap folds it, a tap on another row folds the first). The monster tab lists
// the monsters of the selected stage: up to three day enemies (ids below 1000) in wave order, or up
// to five reapers in the order of the night's boss timers. The opener pauses the run and resumes
// it when the window has closed.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/ILvMonsterPreview.h"
#include "Popup/ILvSpellPreview.h"
#include "Popup/ILvSpellPreviewDetail.h"
#include "Popup/PanelMonsterPreview.h"
#include "Popup/PanelSpellPreview.h"
#include "Records/SkillAsset/SkillAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupSpellPreview : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupSpellPreview";
    static constexpr std::string_view BUTTON_SPELL = "ButtonSpell";
    static constexpr std::string_view BUTTON_MONSTER = "ButtonMonster";
    static constexpr std::string_view ACTION_SPELL = "PopupSpellPreview.onClickButtonSpell";
    static constexpr std::string_view ACTION_MONSTER = "PopupSpellPreview.onClickButtonMonster";

    // ---- authored ----
    engine::Ref<ButtonText> buttonSpell;
    engine::Ref<ButtonText> buttonMonster;
    engine::Color colorActive{0.95f, 0.76f, 0.31f, 1.f};
    engine::Color colorInactive{0.35f, 0.42f, 0.55f, 1.f};
    engine::Ref<engine::GameObject> panelSpell;
    engine::Ref<engine::GameObject> panelMonster;
    engine::Ref<ButtonText> selectedButton;

    void onClickButtonSpell() { selectTab(buttonSpell.get()); }
    void onClickButtonMonster() { selectTab(buttonMonster.get()); }
    void selectTab(ButtonText* button);

    static void registerTemplate();
    const char* typeName() const override { return "PopupSpellPreview"; }

protected:
    void start() override { selectTab(buttonSpell.get()); }
};
