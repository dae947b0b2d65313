#pragma once
// The list item of one skill on the magic book page: locked until the reached day unlocks the
// skill (then it says on which day), else its book level, picture and how far its runes go toward
// the next level-up. It follows every magic book level change while shown.
#include <memory>

#include "Records/SkillAsset/SkillAsset.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemMagicBook : public engine::Behaviour, public EventListener<OnMagicBookLevelUpdated> {
public:
    engine::Ref<engine::GameObject> groupLocked;
    engine::Ref<engine::Text> textLocked;
    engine::Ref<engine::GameObject> groupUnlocked;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Image> imageSkill;
    engine::Ref<engine::Image> barRune;  // filled to runes / the next level-up's rune price
    std::shared_ptr<const SkillAsset> skillAsset;

    void setData(std::shared_ptr<const SkillAsset> skill);
    void refresh();
    void onClick();
    bool isLocked() const;

    void OnEvent(OnMagicBookLevelUpdated) override { refresh(); }
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    const char* typeName() const override { return "ItemMagicBook"; }
};
