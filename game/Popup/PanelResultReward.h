#pragma once
// The reward strip of the result windows. It only shows: the window credits the rewards and hands
// the list over; the panel reveals one entry 0.2 s after the other, and on doubling shows each
// entry but the gems at twice its amount, 0.15 s apart. Entries live as long as the window.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Records/PackageItem.h"
#include "Kestrum/UI/ItemResource.h"
#include "Popup/ItemResultReward.h"
#include "engine/core/Core.h"

class PanelResultReward : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/PanelResultReward";
    static constexpr float REVEAL_STEP_SECONDS = 0.2f;
    static constexpr float DOUBLE_STEP_SECONDS = 0.15f;

    std::string itemReward{ItemResultReward::TEMPLATE};
    engine::Ref<engine::Transform> layoutItemReward;

    const std::vector<engine::Ref<ItemResultReward>>& listItemReward() const { return listItemReward_; }

    void showReward(const std::vector<PackageItem>& listReward);
    void showDoubleReward();

    // The panel's and the entry's templates; registered once per process.
    static void registerTemplates();
    const char* typeName() const override { return "PanelResultReward"; }

private:
    static engine::Routine reveal(engine::Ref<PanelResultReward> self, std::vector<PackageItem> listReward);
    static engine::Routine revealDouble(engine::Ref<PanelResultReward> self);
    void addItem(const PackageItem& reward);

    std::vector<engine::Ref<ItemResultReward>> listItemReward_;
};
