#pragma once
// The entries of a night's line-up in the ready windows: one per monster kind (ILvBossReady) and
// one per survivor (ILvCharacterReady). Both have the same three looks: the user's own entry
// (name hidden, active background, the positioning mark), hidden (inactive background, the hidden
// mark, picture and name shrunk to nothing) and revealed (the hidden mark off, picture and name
// grown back to full size with a small overshoot).
#include <cstdint>
#include <string_view>

#include "Helper/HeroAsset.h"
#include "Kestrum/UI/ItemNode.h"
#include "Popup/ILvBossReady.h"
#include "Popup/ILvReadyEntry.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ILvCharacterReady : public ILvReadyEntry {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvCharacterReady";

    engine::Ref<engine::Image> modelPreview;
    int32_t heroId = 0;

    // The hero's icon and a random player name.
    void setCharacter(int32_t id);
    // Only the icon changes (a lent hero keeps the entry's name).
    void changeCharacter(const HeroAsset& hero);

    const char* typeName() const override { return "ILvCharacterReady"; }

protected:
    engine::Transform* modelTransform() const override {
        return modelPreview ? modelPreview->transform() : nullptr;
    }
};

namespace ReadyEntries {
// The two entry templates; registered once per process.
void registerTemplates();
}  // namespace ReadyEntries
