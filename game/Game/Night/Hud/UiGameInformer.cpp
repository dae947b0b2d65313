/*
 * Turns game informs into toasts: textOf picks the localised text by kind, and OnEvent hands it to
 * a toast pulled from the pool. Without a text nothing is pulled.
 */
#include "Game/Night/Hud/UiGameInformer.h"

#include "Game/Night/Hud/HudTexts.h"
#include "Game/Night/Hud/UiInformToast.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/TUtils.h"

std::optional<std::string> UiGameInformer::textOf(const GameInformEvent& inform) {
    switch (inform.informType) {
        case InformType::BossEscape:
            return LocalizationHelper::getLocalizedText(HudTexts::TERM_BOSS_ESCAPE);
        case InformType::BossUpgrade:
            // value1 is formatted as a level first, and that string fills the localised term.
            return LocalizationHelper::getLocalizedText(
                HudTexts::TERM_BOSS_UPGRADE, {TUtils::FormatString(HudTexts::FORMAT_BOSS_LEVEL, inform.value1)});
        case InformType::BossSkill:
            return LocalizationHelper::getLocalizedText(HudTexts::TERM_BOSS_SKILL, {inform.value2});
    }
    // Differs from an empty string, which OnEvent would still pass to a toast.
    return std::nullopt;
}

void UiGameInformer::OnEvent(GameInformEvent inform) {
    const std::optional<std::string> text = textOf(inform);
    if (!text || !toastPooler) return;
    if (auto* toast = toastPooler->pullCastedObject<UiInformToast>(true)) toast->show(*text);
}
