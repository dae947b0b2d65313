#pragma once
// The card of a soul reaper: its picture, name and description, arrows to the reapers before and
// after it in the database's reaper list, and a button that makes it the reaper played in the
// reaper night. It springs in from the right edge of the screen when made.
//
// The arrows walk the reaper list by position, whatever ids the records carry, so every reaper of
// the list shows both ways (the ids are 1 to 3, the positions 0 to 2).
#include <cstdint>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

struct SoulReaperAsset;

class PopupBossInfo : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupBossInfo";

    engine::Ref<engine::Transform> root;
    engine::Ref<engine::GameObject> buttonArrowRight;
    engine::Ref<engine::GameObject> buttonArrowLeft;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::Image> imageCharacter;

    int32_t bossId() const { return bossId_; }
    // The shown reaper's record, or none for an id the database does not hold.
    const SoulReaperAsset* bossAsset() const;

    void setData(int32_t id);
    void onClickButtonArrowLeft() { step(-1); }
    void onClickButtonArrowRight() { step(+1); }
    void onClickButtonSelect();

    static void registerTemplate();
    const char* typeName() const override { return "PopupBossInfo"; }

protected:
    void start() override;

private:
    // The shown reaper's position in the reaper list, or -1.
    int32_t position() const;
    void step(int32_t direction);
    int32_t bossId_ = 0;
};
