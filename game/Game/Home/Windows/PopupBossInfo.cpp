/*
 * Shows one reaper card and steps through the reaper list. setData is the one place that changes
 * the shown reaper: it stores the id, then derives the texts, the picture and the visible arrows
 * from it. The arrows go through step, which turns a list position back into an id and calls
 * setData again. Select writes the id to BossHelper and closes the card.
 */
#include "Game/Home/Windows/PopupBossInfo.h"

#include "Kestrum/Utility/FirstCall.h"
#include "Records/SoulReaperAsset.h"
#include "Helper/BossHelper.h"
#include "Helper/Device.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Game/Home/HeroTexts.h"
#include "Popup/CardTemplates.h"

namespace {
void setShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->setActive(on);
}
}  // namespace

// The entrance gets the whole adaptive width as its distance.
void PopupBossInfo::start() { CardTemplates::playEntrance(root.get(), Device::adaptiveWidth, gameObject()); }

const SoulReaperAsset* PopupBossInfo::bossAsset() const { return BossHelper::getBossAsset(bossId_); }

// Searched anew on each call, so no stored index can drift away from bossId_.
int32_t PopupBossInfo::position() const {
    const auto& list = PersistenceAsset::instance().listSoulReaper;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id == bossId_) return static_cast<int32_t>(i);
    return -1;
}

// An id without a record empties both texts; if it is also absent from the list, both arrows are
// hidden.
void PopupBossInfo::setData(int32_t id) {
    bossId_ = id;
    const SoulReaperAsset* asset = bossAsset();
    if (engine::Text* t = textName.get()) t->setText(asset ? LocalizationHelper::getLocalizedText(asset->displayName) : "");
    if (engine::Text* t = textEffect.get()) t->setText(asset ? LocalizationHelper::getLocalizedText(asset->description) : "");
    // Without an icon for the id the previous picture stays.
    if (engine::Image* image = imageCharacter.get())
        if (auto icon = ResourceLoader::getBossIcon(id)) image->setSprite(*icon);
    const int32_t p = position();
    const int32_t count = static_cast<int32_t>(PersistenceAsset::instance().listSoulReaper.size());
    // With three reapers, position 0 shows only the right arrow, 1 shows both and 2 only the left.
    // Position -1 fails both tests.
    setShown(buttonArrowRight, p >= 0 && p < count - 1);
    setShown(buttonArrowLeft, p > 0);
}

// Moves without wrapping round: in a list of three, +1 from position 1 shows position 2, and a
// further +1 would give 3 and is ignored.
void PopupBossInfo::step(int32_t direction) {
    const auto& list = PersistenceAsset::instance().listSoulReaper;
    const int32_t p = position();
    if (p < 0) return;
    const int32_t next = p + direction;
    if (next < 0 || next >= static_cast<int32_t>(list.size())) return;
    setData(list[static_cast<size_t>(next)].id);
}

void PopupBossInfo::onClickButtonSelect() {
    // An id without a record leaves the current reaper as it was, but the card still closes.
    if (const SoulReaperAsset* asset = bossAsset()) BossHelper::setCurrentBossId(asset->id);
    Close();
}

// ---- Template ----

namespace {

constexpr engine::Vector2 kCardSize{900, 1200};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* card = nullptr;
    auto* w = CardTemplates::cardWindow<PopupBossInfo>(parent, kCardSize, &card);
    w->root = card->transform();
    engine::GameObject* picture = UiBuild::element("ImageCharacter", card, {340, 340}, {0, 300});
    // The picture starts with the icon of reaper 1 until setData replaces it.
    w->imageCharacter = UiBuild::image(picture, "Icons/Boss/1", engine::Color::white(), false);
    // The picture takes no taps itself.
    w->imageCharacter.get()->setRaycastTarget(false);
    w->textName = CardTemplates::titleText("TextName", card, {760, 110}, {0, 60});
    w->textEffect = CardTemplates::bodyText("TextEffect", card, {760, 300}, {0, -150});
    using W = PopupBossInfo;
    w->buttonArrowLeft =
        CardTemplates::button<W, &W::onClickButtonArrowLeft>(card, "ButtonArrowLeft", "UI/Button", "<", {120, 120}, {-360, 300})
            ->gameObject();
    w->buttonArrowRight =
        CardTemplates::button<W, &W::onClickButtonArrowRight>(card, "ButtonArrowRight", "UI/Button", ">", {120, 120}, {360, 300})
            ->gameObject();
    CardTemplates::button<W, &W::onClickButtonSelect>(card, "ButtonSelect", "UI/ButtonGreen",
                                                      HomeTexts::text(HeroTexts::SELECT), {420, 130}, {0, -470});
    CardTemplates::closeButton(card, kCardSize);
    return w->gameObject();
}

}  // namespace

void PopupBossInfo::registerTemplate() {
    if (!firstCall<&PopupBossInfo::registerTemplate>()) return;
    // The template is stored under the path derived from the window type, so a lookup has to use
    // the same getPathPopup.
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<PopupBossInfo>(), build);
}
