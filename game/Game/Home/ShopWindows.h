#pragma once
// The feature windows the shop tiles and book items open whose window classes come with the home
// screen's windows: the gem chest window, the chest-opening window, the magic book window and the
// value pack window. Each window installs its opener here when it exists; tests install recorders.
// Until then a request is logged and opens nothing, except the chest opening: the gems of an
// opened chest are earned, so without its window they are credited and shown in the reward list.
#include <functional>
#include <memory>
#include <vector>

#include "Game/SkillAsset/SkillAsset.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/PackageItem.h"
#include "Kestrum/UI/Popup.h"

class ShopWindows {
public:
    using GemSupplyBoxOpener = std::function<Popup*(GemSupplyType)>;
    using OpenGemChestOpener = std::function<Popup*(GemSupplyType, const std::vector<PackageItem>&)>;
    using MagicBookOpener = std::function<Popup*(std::shared_ptr<const SkillAsset>)>;
    using ValuePackOpener = std::function<Popup*()>;

    static void setGemSupplyBoxOpener(GemSupplyBoxOpener opener);
    static void setOpenGemChestOpener(OpenGemChestOpener opener);
    static void setMagicBookOpener(MagicBookOpener opener);
    static void setValuePackOpener(ValuePackOpener opener);

    // Each returns the window opened, or none.
    static Popup* showPopupGemSupplyBox(GemSupplyType gemSupplyType);
    // The chest-opening window saves the items it is handed.
    static Popup* showPopupOpenGemChest(GemSupplyType supplyType, const std::vector<PackageItem>& listItem);
    static Popup* showPopupMagicBook(std::shared_ptr<const SkillAsset> skillAsset);
    static Popup* showPopupValuePack();
};
