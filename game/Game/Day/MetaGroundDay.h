#pragma once
// The day field's ground picture, chosen by stage.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"

class MetaGroundDay : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<std::string> listGroundSprite;
    // The picture index for a stage (counted from 1): the first for stages 1 and 2, else a random one.
    static int32_t pictureIndex(int32_t stageId, int32_t count);
    const char* typeName() const override { return "MetaGroundDay"; }

protected:
    void awake() override;
};
