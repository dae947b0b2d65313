#pragma once
// A gem tile: grade icon, effect shape, frames, count, and the gem's name and effect in its
// description box.
#include <cstdint>
#include <string>

#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "Kestrum/UI/ItemResource.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemResourceGem : public ItemResource {
public:
    static constexpr std::string_view TYPE_NAME = "ItemResourceGem";
    // The template of a gem tile of each grade reward ("ItemResource/GemRare", ...).
    static void registerTemplates();
    // A gem tile under `parent` (none without a parent).
    static ItemResourceGem* build(engine::GameObject* parent, engine::Vector2 size = {180, 180});
    // A gem tile's root under `parent` (its back is the button's picture), then the parts of a tile
    // just added to it: frame, gem, effect mark, gear badge, count, description box.
    static engine::GameObject* buildTileRoot(engine::GameObject* parent, const std::string& name, engine::Vector2 size);
    static void buildTileParts(ItemResourceGem* tile, engine::Vector2 size);
    template <class T>
    static T* buildTile(engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
        T* tile = buildTileRoot(parent, name, size)->addComponent<T>();
        buildTileParts(tile, size);
        return tile;
    }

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
