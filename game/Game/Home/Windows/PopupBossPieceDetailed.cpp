/*
 * Lists how many pieces the player holds of three fixed reapers. The template builds a row for
 * each with an empty count label and keeps the labels in the window; start then fills them. The
 * counts are read once, so a change while the window is open does not show.
 */
#include "Game/Home/Windows/PopupBossPieceDetailed.h"

#include <string>

#include "Game/Home/HeroTexts.h"
#include "Helper/BossPieceHelper.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupKit.h"

namespace {
// These ids serve the piece lookup, the row's object name and its icon path alike, so reaper 2
// loads "Icons/Boss/2".
constexpr int32_t kDeathReaper = 1;
constexpr int32_t kNurseReaper = 2;
constexpr int32_t kPlantReaper = 3;

void showCount(const engine::Ref<engine::Text>& label, int32_t bossId) {
    PopupKit::setText(label, TUtils::FormatString(HeroTexts::FORMAT_PIECE_COUNT, BossPieceHelper::getPieceCount(bossId)));
}
}  // namespace

void PopupBossPieceDetailed::start() {
    showCount(textDeathCount, kDeathReaper);
    showCount(textNurseCount, kNurseReaper);
    showCount(textPlantCount, kPlantReaper);
}

// ---- Template ----

namespace {

constexpr engine::Vector2 kSize{860, 820};

// Builds the picture, name and count of one reaper and returns only the count label, which is the
// part that start writes to later.
engine::Text* row(engine::GameObject* root, int32_t bossId, const HomeTerm& name, float y) {
    engine::GameObject* line = UiBuild::element("Row" + std::to_string(bossId), root, {760, 160}, {0, y});
    UiBuild::image(line, "UI/PanelDark");
    PopupKit::picture("Icon", line, "Icons/Boss/" + std::to_string(bossId), {130, 130}, {-300, 0});
    UiBuild::LabelStyle left;
    left.size = 42;
    left.color = UiBuild::textColor();
    left.alignment = engine::TextAnchor::MiddleLeft;
    UiBuild::label("Name", line, HomeTexts::text(name), {380, 80}, {-20, 0}, left);
    return PopupKit::text("TextCount", line, "", {180, 80}, {270, 0}, 52, UiBuild::titleColor(), true);
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* w = PopupKit::titledWindow<PopupBossPieceDetailed>(parent, kSize, HomeTexts::text(HeroTexts::PIECES_TITLE), &root);
    // The rows are 160 high and their centres 180 apart (170, -10, -190), which leaves a gap of
    // 20.
    w->textDeathCount = row(root, kDeathReaper, HeroTexts::PIECE_DEATH, 170);
    w->textNurseCount = row(root, kNurseReaper, HeroTexts::PIECE_NURSE, -10);
    w->textPlantCount = row(root, kPlantReaper, HeroTexts::PIECE_PLANT, -190);
    return root;
}

}  // namespace

void PopupBossPieceDetailed::registerTemplate() {
    if (!firstCall<&PopupBossPieceDetailed::registerTemplate>()) return;
    PopupKit::registerWindow<PopupBossPieceDetailed>(build);
}
