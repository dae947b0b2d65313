#pragma once
// A plain list of hero items (ILvPanelCharacterVc), one per hero of the database in order.
#include <string>

#include "Game/Home/ILvPanelCharacterVc.h"
#include "engine/core/Core.h"

class PanelCharacterVc : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> characterLayout;
    std::string itemTemplate{ILvPanelCharacterVc::TEMPLATE};
    const char* typeName() const override { return "PanelCharacterVc"; }

protected:
    void start() override;
};
