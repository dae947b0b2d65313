/*
 * Builds the difficulty window and turns a tapped row into a run. registerTemplate ties the action
 * name to onClickDifficulty and hands build to the resource loader under the popup's path. Each
 * row that build makes carries that action name and its own index as text, so a tap comes back to
 * onClickDifficulty with the number of the difficulty to enter.
 */
#include "Game/Brakkan/Windows/PopupSelectLevelSvv.h"

#include <string>

#include "Game/Brakkan/SurvivorController.h"
#include "Records/SvvRecords.h"
#include "Helper/DamagedDataGate.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "engine/core/Resources.h"

void PopupSelectLevelSvv::onClickDifficulty(int32_t index) {
    if (refusedForDamagedData("a survivor run")) return;
    if (index < 0 || index > static_cast<int32_t>(SvvDifficulty::Hard)) return;
    // The lock helper counts difficulties from 1 while the rows count from 0, so Hard, index 2, is
    // asked about as 3.
    if (SvvDifficultyHelper::isLocked(index + 1)) return;
    // The window closes only if the run was entered; otherwise it stays open for another choice.
    if (SurvivorController::enterRun(static_cast<SvvDifficulty>(index))) Close();
}

namespace {

constexpr engine::Vector2 kSize{860, 900};
constexpr const char* kActionDifficulty = "PopupSelectLevelSvv.difficulty";

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    PopupKit::titledWindow<PopupSelectLevelSvv>(parent, kSize, std::string(PopupSelectLevelSvv::TEXT_TITLE), &root);
    engine::GameObject* list = PopupKit::column(root, "ListDifficulty", {700, 600}, {0, -40}, 700, 40, false);
    const SvvDifficulty all[] = {SvvDifficulty::Easy, SvvDifficulty::Normal, SvvDifficulty::Hard};
    for (SvvDifficulty d : all) {
        // The enum value serves as the row index, so it must match the range test and the cast in
        // onClickDifficulty.
        const int32_t index = static_cast<int32_t>(d);
        const std::string name(enumName(d));
        ButtonText* row = PopupKit::button("ILvSelectLevelSvv" + name, list, index == 0 ? "UI/ButtonGreen"
                                                                          : index == 1 ? "UI/ButtonOrange"
                                                                                       : "UI/ButtonRed",
                                           name, {700, 160}, {0, 0}, kActionDifficulty, std::to_string(index));
        auto* item = row->gameObject()->addComponent<ILvSelectLevelSvv>();
        item->iconLock = PopupKit::picture("IconLock", row->gameObject(), "Popup/Lock", {90, 90}, {280, 0})->gameObject();
    }
    return root;
}

}  // namespace

void PopupSelectLevelSvv::registerTemplate() {
    // A repeated call returns here, so the click action and the template are registered once.
    if (!firstCall<&PopupSelectLevelSvv::registerTemplate>()) return;
    PopupKit::registerIndexedClick<PopupSelectLevelSvv, &PopupSelectLevelSvv::onClickDifficulty>(kActionDifficulty);
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<PopupSelectLevelSvv>(), build);
}
