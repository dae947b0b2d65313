#pragma once
// Places a world or canvas object by the screen's aspect ratio: authored entries give a local scale,
// position and sprite at given ratios (width / height); the object takes the values interpolated at
// the screen's ratio, extrapolated beyond the first and last entries. It re-applies whenever the
// screen size changes or an entry (or `updateSprites`) is edited.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

struct RatioToImage {
    float ratio = 0;
    float lScale = 1;
    engine::Vector3 lPosition{1, 1, 1};
    engine::Sprite sprite;

    RatioToImage() = default;
    RatioToImage(float r, float scale, engine::Vector3 position, engine::Sprite s)
        : ratio(r), lScale(scale), lPosition(position), sprite(std::move(s)) {}
    RatioToImage(float r, engine::Sprite s) : ratio(r), sprite(std::move(s)) {}

    bool IsEqual(const RatioToImage* other) const;
};

class AspectRatioBehavior : public engine::Behaviour {
public:
    std::vector<RatioToImage> ratios;
    bool updateSprites = false;
    float currRatio = 0;
    int32_t lastScreenWidth = 0;
    int32_t lastScreenHeight = 0;
    engine::Ref<engine::Image> cachedImage;
    engine::Ref<engine::SpriteRenderer> cachedSpriteRenderer;
    // Copies of the entries as last applied, index for index (none: not applied yet).
    std::vector<std::optional<RatioToImage>> ratiosOld;
    bool updateSpritesOld = false;
    bool isDirty = false;
    RatioToImage lowerEntry, upperEntry, resultEntry;

    void checkChanges();
    void SetByRatio();
    // The values at ratio r on the line through a and b (not clamped); the sprite of the nearer end.
    static RatioToImage interpolateRatio(float r, const RatioToImage* a, const RatioToImage* b);
    void setSprite(const engine::Sprite& sprite);

    const char* typeName() const override { return "AspectRatioBehavior"; }

protected:
    void onEnable() override { step(); }
    void update() override { step(); }

private:
    void step();
};
