#pragma once
// A reaper entry of the home screen: the reaper's icon, marked while it is the reaper played in the
// reaper night; a tap opens its card.
#include <cstdint>
#include <string_view>

#include "Kestrum/UI/ItemNode.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

struct SoulReaperAsset;

class ILvBossHome : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Home/ILvBossHome";
    static constexpr engine::Vector2 SIZE{220, 250};

    engine::Ref<engine::Image> imageBoss;
    engine::Ref<ItemNode> nodeActive;

    // The reaper's id, 0 before setData.
    int32_t bossId() const { return bossId_; }
    // The reaper's record, or none.
    const SoulReaperAsset* bossInfo() const;

    void setData(const SoulReaperAsset& bossInfo);
    void updateUi();
    // Opens the reaper's card; when it closes, the entries beside this one show the reaper chosen.
    void onClick();

    static void registerTemplate();
    // One entry per reaper of the database, in a row under `parent`.
    static void placeAll(engine::GameObject* parent);
    const char* typeName() const override { return "ILvBossHome"; }

protected:
    void onEnable() override;

private:
    int32_t bossId_ = 0;
};
