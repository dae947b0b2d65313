#pragma once
// The gem item widgets every gem window shares: a gem tile (grade icon, effect shape, frames, count,
// name and effect in its description box), the lobby inventory tile (selection frame, new-gem dot),
// the per-grade chance labels of a chest and the magic rune icon. GemLook holds how a gem is drawn
// without art: the grade gives the colour of the gem and of its frames, the effect gives the shape
// marked on it, so two gems read apart at phone size.
#include <cstdint>
#include <string>
#include <vector>

#include "Helper/GemGrade.h"
#include "Helper/GemRecords.h"
#include "Kestrum/UI/ItemResource.h"
#include "Kestrum/Utility/WeightedRandomizer.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GemLook {

// The colour of a grade (the grey of an empty slot for None).
engine::Color gradeColor(GemGrade grade);
// The mark of an effect drawn on the gem.
std::string effectSprite(GemEffect effect);
// The pictures of an empty slot.
const GemGradeInfo& emptyGradeInfo();
// A gear piece's pictures, or none.
const GearAsset* gearAsset(GearType type);
// A gem picture of `side` at `pos` under `parent`: the gem, with the effect's mark on it and the
// effect's amount ("+20%") on a tag along the gem's lower edge, since the mark alone says no amount.
void buildGemIcon(engine::GameObject* parent, float side, engine::Vector2 pos, engine::Ref<engine::Image>& icon,
                  engine::Ref<engine::Image>& iconEffect);
// Paints a gem picture's effect mark and its amount tag for `gem` (an empty gem clears the tag).
void paintEffect(const engine::Ref<engine::Image>& iconEffect, const GemId& gem);
// The amount a gem's effect gives in the selected mode, as its description states it: "+20%",
// "+150", "5s"; empty when the description holds no figure.
std::string effectAmount(const GemId& gem);
// The first figure of a text with its sign and unit ("+20%" of "+20% turret critical damage").
std::string firstFigure(const std::string& text);
// Sets an image to a sprite (an empty name hides nothing and changes nothing) and a tint.
void paint(const engine::Ref<engine::Image>& image, const std::string& sprite, engine::Color tint);

}  // namespace GemLook

class ItemResourceGem : public ItemResource {
public:
    static constexpr std::string_view TYPE_NAME = "ItemResourceGem";
    // The template of a gem tile of each grade reward ("ItemResource/GemRare", ...).
    static void registerTemplates();
    // A gem tile under `parent` (none without a parent).
    static ItemResourceGem* build(engine::GameObject* parent, engine::Vector2 size = {180, 180});

    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::Image> icon1;
    engine::Ref<engine::Image> icon2;  // may be none
    engine::Ref<engine::Image> iconEffect;  // the effect's mark on the gem
    bool showFrame = true;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> frameMini;
    engine::Ref<engine::Image> iconMini;

    virtual void setData(const GemData& data);
    void addCount(int32_t amount);
    int32_t count() const { return count_; }
    const GemData& gemData() const { return gemData_; }

    const char* typeName() const override { return "ItemResourceGem"; }

protected:
    GemData gemData_;
    int32_t count_ = 0;
};

class ItemGemInventory : public ItemResourceGem {
public:
    static constexpr std::string_view TEMPLATE = "Item/ItemGemInventory";
    static void registerTemplate();

    engine::Ref<engine::GameObject> frameSelected;
    engine::Ref<engine::GameObject> iconAlarm;

    // The inventory tile last tapped; it outlives grid rebuilds.
    static engine::Ref<ItemGemInventory>& current();
    static void hideCurrentFrameSelected();

    void setData(const GemData& data) override;
    void onClick() override;
    const char* typeName() const override { return "ItemGemInventory"; }
};

// The chance of each gem grade, one label per grade from Common on; each label's own text is its
// format, filled once per window with the weight.
class ItemResourceGemRainbow : public ItemResource {
public:
    std::vector<engine::Ref<engine::Text>> listTextGrade;

    void setRate(const WeightedRandomizer<GemGrade>& gemSupplyRate) { fillGradeLines(listTextGrade, gemSupplyRate); }
    // Line i shows the weight of entry i (the last entry past the table's end), only when above 0.
    static void fillGradeLines(const std::vector<engine::Ref<engine::Text>>& lines, const WeightedRandomizer<GemGrade>& weights);
    const char* typeName() const override { return "ItemResourceGemRainbow"; }
};

// The icon of a magic rune skill (skill id i + 1 at index i), or the generic rune for 0.
class ItemResourceMagicRune : public ItemResource {
public:
    std::vector<engine::Ref<engine::GameObject>> listIcon;
    engine::Ref<engine::GameObject> iconMagicRuneNone;

    void setIcon(int32_t skillId);
    const char* typeName() const override { return "ItemResourceMagicRune"; }

protected:
    void awake() override;
};
