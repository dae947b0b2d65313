#pragma once
// The free random-item offer of the night: three different item kinds (never a bed, door, turret
// or ore), one of them free, one for a rewarded ad, the third for an ad four times in ten. The
// kind picked is built at level 0 on a random empty tile of the user's room; nothing is paid.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Kestrum/UI/Popup.h"
#include "Game/Night/Windows/ILvGetRandomItem.h"
#include "Records/RoomItemAsset.h"
#include "Records/RoomItemType.h"

class PopupGetRandomItem : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupGetRandomItem";
    // The offer being shown (the last one opened).
    static PopupGetRandomItem* instance() { return instance_.get(); }

    std::vector<engine::Ref<ILvGetRandomItem>> listUiItem;

    // Closes the offer shown and builds `type` on a random empty tile of the user's room (nothing
    // when there is none).
    static void takeItem(RoomItemType type);

    // An offer of the run: the back key does not close it.
    bool onBackPress() override { return false; }
    void Open() override;
    void onPopupAction(PopupState action) override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupGetRandomItem"; }

protected:
    void awake() override;
    void start() override;

private:
    static inline engine::Ref<PopupGetRandomItem> instance_;
};
