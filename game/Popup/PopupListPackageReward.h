#pragma once
// The one window that shows a set of rewards the player has just received, and in most uses also
// grants them: setData credits the whole list at once when asked, before anything is shown, then
// reveals one entry per item at a steady pace (0.2 s and a frame for the first, 0.1 s and a frame
// for each further one). Closed before the reveal ends, the remaining entries are never made, but
// nothing is lost. When it has closed it redraws the balance counters of the screen.
//
// The window keeps its own copy of the list it is handed. It merges nothing: two items of one kind
// make two entries.
#include <string>
#include <string_view>
#include <vector>

#include "Records/PackageItem.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/ILvPackageReward.h"
#include "engine/ui/Text.h"

class PopupListPackageReward : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupListPackageReward";
    static constexpr float REVEAL_STEP_SECONDS = 0.1f;

    std::string itemPrefab{ILvPackageReward::TEMPLATE};
    engine::Ref<engine::Transform> gridLayout;
    engine::Ref<engine::Text> textDescription;
    std::vector<PackageItem> listReward;

    // With alsoSaveReward the list is credited first (ProductPackageHelper.saveReward); an empty
    // description leaves the template's text.
    void setData(const std::vector<PackageItem>& rewards, const std::string& description, bool alsoSaveReward);
    void onPopupAction(PopupState action) override;
    const char* typeName() const override { return "PopupListPackageReward"; }

    // Shows the list through the global canvas; with no canvas a list to save is still credited.
    static PopupListPackageReward* show(const std::vector<PackageItem>& rewards, const std::string& description,
                                        bool alsoSaveReward);
    // The same for one reward of a kind.
    static PopupListPackageReward* show(PackageRewardType rewardType, int32_t amount, const std::string& description,
                                        bool alsoSaveReward);
    // Credits a list whose window cannot be shown (logged).
    static void creditWithoutWindow(const std::vector<PackageItem>& rewards);

    // The window's and the entry's templates; registered once per process.
    static void registerTemplates();

private:
    engine::Routine reveal(std::vector<PackageItem> rewards);
    engine::Routine showReward(PackageItem reward);
};
