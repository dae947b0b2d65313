#pragma once
// The random-building offer of a tower-defence run, opened once when the hero takes the bed with
// the building-at-start talent: three different support buildings, one of them free, one for a
// rewarded ad, the third for an ad four times in ten. The kind picked is built at level 0 on a
// random empty tile of the hero's room; nothing is paid.
#include <string_view>
#include <vector>

#include "Game/TowerDefense/Windows/ILvGetRandomTdItem.h"
#include "Kestrum/UI/Popup.h"

class PopupGetRandomTdItem : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupGetRandomTdItem";
    // The offer being shown (the last one opened).
    static PopupGetRandomTdItem* instance() { return instance_.get(); }

    std::vector<engine::Ref<ILvGetRandomTdItem>> listUiItem;

    // Closes the offer and builds `type` on a random empty tile of the hero's room (nothing when
    // there is none). One choice per offer: later calls do nothing.
    void takeItem(TdRoomItemType type);

    void Open() override;
    void onPopupAction(PopupState action) override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupGetRandomTdItem"; }

protected:
    void awake() override;
    void start() override;

private:
    static inline engine::Ref<PopupGetRandomTdItem> instance_;
    bool taken_ = false;
};
