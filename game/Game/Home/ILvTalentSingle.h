#pragma once
// One talent icon of a talent tree: its picture (greyed until owned) with the talent's name over it,
// the owned background and the red notice of a talent that can be bought now. The icon's button
// reports to its row.
#include <string>

#include "Kestrum/UI/ItemNode.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ILvTalentSingle : public engine::Behaviour {
public:
    engine::Ref<ItemNode> nodeBgActive;  // positive: owned
    engine::Ref<engine::GameObject> redNotice;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;

    // The label's font size and the least it shrinks to for a long name: the smallest text a
    // player reads on a phone held in the hand.
    static constexpr float LABEL_SIZE = 26;
    static constexpr float LABEL_MIN_SIZE = 20;

    // The picture, and the talent's name as the label: `name` (the player's words for it) when
    // given, else the picture's name in words ("Icons/Talent/TurretAtkSpeed": "Turret Atk Speed").
    ILvTalentSingle* setIcon(const std::string& sprite, const std::string& name = {});
    // The picture shows in full colour when owned and in grey tones otherwise.
    void setOwned(bool owned);
    void setRedNotice(bool enabled);
    bool isOwnedShown() const { return owned_; }

    // An icon of `size` at `pos` under `parent`.
    static ILvTalentSingle* build(const std::string& name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos);
    const char* typeName() const override { return "ILvTalentSingle"; }

private:
    bool owned_ = false;
};
