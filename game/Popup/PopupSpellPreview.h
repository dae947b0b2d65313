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

#include "Records/SkillAsset/SkillAsset.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One skill row.
class ILvSpellPreview : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvSpellPreview";
    static constexpr std::string_view ACTION_CLICK = "ILvSpellPreview.onClick";
    static constexpr float ARROW_SECONDS = 0.2f;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textSkillName;
    engine::Ref<engine::Text> textSkillLevel;
    engine::Ref<engine::Transform> arrow;

    const std::shared_ptr<SkillAsset>& skillAsset() const { return skillAsset_; }
    void setData(std::shared_ptr<SkillAsset> skill);
    void setStatusExpanded(bool expanded);
    void onClick();
    const char* typeName() const override { return "ILvSpellPreview"; }

private:
    std::shared_ptr<SkillAsset> skillAsset_;
};

// One upgrade taken, under its skill row.
class ILvSpellPreviewDetail : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvSpellPreviewDetail";
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textDescription;
    int32_t upgradeId = 0;

    void setData(const SkillUpgradeAsset& upgrade);
    const char* typeName() const override { return "ILvSpellPreviewDetail"; }
};

class PanelSpellPreview : public engine::Behaviour {
public:
    static PanelSpellPreview* instance() { return instance_.get(); }

    std::string prefabItemSpellPreview{ILvSpellPreview::TEMPLATE};
    std::string prefabItemSpellPreviewDetail{ILvSpellPreviewDetail::TEMPLATE};
    engine::Ref<engine::Transform> layout;
    engine::Ref<ILvSpellPreview> expandedItem;
    std::vector<engine::Ref<ILvSpellPreview>> listItem;
    std::vector<engine::Ref<ILvSpellPreviewDetail>> listDetail;

    void onClickItem(ILvSpellPreview* item);
    void expandItem(ILvSpellPreview* item);
    void collapseItem();
    const char* typeName() const override { return "PanelSpellPreview"; }

protected:
    void awake() override { instance_ = this; }
    void start() override { initUi(); }

private:
    void initUi();
    void addDetails(engine::Ref<ILvSpellPreview> item);
    static inline engine::Ref<PanelSpellPreview> instance_;
};

// One monster row.
class ILvMonsterPreview : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvMonsterPreview";
    engine::Ref<engine::Transform> modelContainer;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textDescription;
    int32_t monsterId = 0;

    void setData(int32_t id);
    const char* typeName() const override { return "ILvMonsterPreview"; }
};

class PanelMonsterPreview : public engine::Behaviour {
public:
    static constexpr int32_t DAY_MONSTER_COUNT = 3;
    static constexpr int32_t NIGHT_MONSTER_COUNT = 5;
    static constexpr int32_t FIRST_SUMMONED_ID = 1000;  // day ids from here on are summoned, not stage monsters

    std::string prefabItem{ILvMonsterPreview::TEMPLATE};
    engine::Ref<engine::Transform> layout;
    std::vector<int32_t> listMonsterId;
    std::vector<engine::Ref<ILvMonsterPreview>> listItem;

    // The monsters a stage shows: of day stage `stageNumber` (counted from 1) or of night stage.
    static std::vector<int32_t> dayStageMonsterIds(int32_t stageNumber);
    static std::vector<int32_t> nightStageMonsterIds(int32_t stageNumber);

    // Builds the rows again for the lobby's selection now.
    void build();
    // Registers the row templates of both tabs (once).
    static void registerRowTemplates();
    const char* typeName() const override { return "PanelMonsterPreview"; }

protected:
    void start() override { build(); }
};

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
