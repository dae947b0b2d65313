#pragma once
// One talent icon of a talent tree: its picture (greyed until owned), the owned background and the
// red notice of a talent that can be bought now. The icon's button reports to its row.
#include <string>

#include "Kestrum/UI/ItemNode.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ILvTalentSingle : public engine::Behaviour {
public:
    engine::Ref<ItemNode> nodeBgActive;  // positive: owned
    engine::Ref<engine::GameObject> redNotice;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;

    ILvTalentSingle* setIcon(const std::string& sprite);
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
