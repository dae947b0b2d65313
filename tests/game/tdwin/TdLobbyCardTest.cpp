// The lobby's way into the tower-defence mode: the card on the challenge page, tapped through the
// real pointer path. Its play button opens the level list, its talent button the mode's tree, and
// its hero list holds the mode's heroes, each opening its own card.
#include "Game/Home/PanelCharacterTd.h"
#include "Helper/CharacterHelperTd.h"
#include "Popup/PopupCharacterInfoTd.h"
#include "Game/TowerDefense/Windows/PopupSelectLevelTd.h"
#include "Game/Home/Windows/PopupTalentTowerDefense.h"
#include "game/home/HomeTestSupport.h"

namespace {

class TdLobbyCardTest : public hometest::HomeTest {
protected:
    template <class W>
    static W* openWindow() {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        engine::Transform* t = canvas ? canvas->canvasTransform.get() : nullptr;
        for (int i = 0; t && i < t->childCount(); ++i) {
            engine::GameObject* go = t->getChild(i)->gameObject();
            if (auto* w = go->getComponent<W>(); w && go->activeInHierarchy()) return w;
        }
        return nullptr;
    }
    engine::GameObject* cardPart(std::string_view path) const {
        engine::GameObject* card = engine::GameObject::find("CardTowerDefense");
        engine::Transform* t = card ? card->transform()->find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    void closeWindow(Popup* window) {
        ASSERT_NE(window, nullptr);
        window->Close();
        seconds(0.6f);
    }
};

TEST_F(TdLobbyCardTest, TheChallengePageCardOpensTheLevelListTheTreeAndTheHeroCards) {
    openHome(3, 6);
    panel->goToPage(MainUIPanel::PAGE_CHALLENGE_INDEX);
    seconds(1.f);

    tap(cardPart("ButtonPlayTd"));
    seconds(0.6f);
    closeWindow(openWindow<PopupSelectLevelTd>());

    tap(cardPart("ButtonTalentTd"));
    seconds(0.6f);
    closeWindow(openWindow<PopupTalentTowerDefense>());

    engine::GameObject* list = cardPart("CharacterLayout");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->transform()->childCount(), static_cast<int>(CharacterHelperTd::listCharacter().size()));
    tap(list->transform()->getChild(4)->gameObject());
    seconds(0.6f);
    PopupCharacterInfoTd* card = openWindow<PopupCharacterInfoTd>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->characterIndex, 4) << "the card of the tapped hero";
}

}  // namespace
