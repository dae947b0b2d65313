#pragma once
// One rampart of the day panel's rampart section: locked (with the rampart level that unlocks it)
// until the rampart level reaches it.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/SkillAsset/SkillEnums.h"
#include "Helper/RampartHelper.h"
#include "Kestrum/UI/ItemNode.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct RampartAsset {
    int32_t id = 0;
    RampartType rampartId = RampartType::None;
    int32_t levelToUnlock = 0;
    std::vector<HeroSkillId> listSkill;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RampartAsset, id, rampartId, levelToUnlock, listSkill)

class ItemRampartAsset : public engine::Behaviour {
public:
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<ItemNode> nodeLocked_Upgrade;  // positive: locked
    engine::Ref<engine::Text> textUnlockingLevel;
    RampartAsset rampartAsset;

    void setData(const RampartAsset& asset);
    bool isLocked() const;
    // An item under `parent`.
    static ItemRampartAsset* build(engine::GameObject* parent);
    const char* typeName() const override { return "ItemRampartAsset"; }
};
