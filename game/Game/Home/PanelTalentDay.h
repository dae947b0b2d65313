#pragma once
// The castle page's panel of the day mode: three sections chosen by three director buttons (the
// magic book grid of skill items, built one item a frame, the bestiary and the ramparts). Its red
// dot says a free magic scroll waits. The rampart section lists one row per rampart level; while
// there is none, its button is hidden and the other two share the row.
#include <cstddef>
#include <string>
#include <vector>

#include "Game/Home/ButtonDirectorCastlePanel.h"
#include "Game/Home/ItemRampartAsset.h"
#include "Kestrum/UI/NotificationHolder.h"
#include "engine/core/Core.h"

class PanelTalentDay : public engine::Behaviour, public NotificationHolder {
public:
    static PanelTalentDay* instance() { return instance_.get(); }

    std::string prefabItemMagicBook;  // template path of the magic book item
    std::vector<engine::Ref<engine::Transform>> listGridLayout;  // three items a row
    engine::Ref<ButtonDirectorCastlePanel> buttonMagicBook, buttonBestiary, buttonRampart;
    engine::Ref<engine::GameObject> groupMagicBook, groupBestiary, groupRampart;
    std::string spriteFrameActive, spriteFrameInactive;
    engine::Ref<ButtonDirectorCastlePanel> selectedButton;

    engine::Ref<engine::Transform> rampartRows;  // the column of the rampart section
    std::vector<engine::Ref<ItemRampartAsset>> listItemRampart;

    void onClickButtonDirector(ButtonDirectorCastlePanel* button);
    // Fills the rampart section with one row per rampart; none hides the section's button.
    void setRamparts(const std::vector<RampartAsset>& ramparts);
    void onClickButtonResearch();
    // Whether the grid has all its items.
    bool gridBuilt() const { return gridBuilt_; }

    bool isNotificationEnabled() override { return true; }
    void refreshNotification() override {}
    bool hasNotification() override;

    static PanelTalentDay* build(engine::GameObject* parent);
    void awake() override { instance_ = this; }
    void start() override;
    void onEnable() override;
    const char* typeName() const override { return "PanelTalentDay"; }

private:
    engine::Routine buildGrid();
    bool gridBuilt_ = false;
    bool started_ = false;
    size_t nextItem_ = 0;  // the skill the grid adds next
    static inline engine::Ref<PanelTalentDay> instance_;
};
