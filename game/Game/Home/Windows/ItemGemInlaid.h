#pragma once
// One gem slot of a gear piece, in the gear window and the inlay window: the gem's picture in its
// grade's frame and its effect, or the empty frame and "no_gem_inlaid". A tap on a filled slot goes
// to whichever of the two windows is open.
#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemGemInlaid : public engine::Behaviour {
public:
    static constexpr engine::Vector2 SIZE{860, 130};

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> iconEffect;  // the effect's mark on the gem
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Text> textEffect;

    // A slot under `parent`.
    static ItemGemInlaid* build(engine::GameObject* parent, const std::string& name, engine::Vector2 pos);

    // rawData 0: the slot is empty.
    void setData(const GemData& gem);
    const GemData& gemData() const { return gemData_; }
    bool isEmpty() const { return gemData_.rawData == 0; }
    void onClick();

    const char* typeName() const override { return "ItemGemInlaid"; }

private:
    GemData gemData_;
};
