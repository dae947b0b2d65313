#pragma once
// The spell preview's spell tab: a row per skill the running hero holds; a tap unfolds the upgrades
// taken for it, a second tap or a tap on another row folds it.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Popup/ILvSpellPreview.h"
#include "Popup/ILvSpellPreviewDetail.h"

class PanelSpellPreview : public engine::Behaviour {
public:
    static PanelSpellPreview* instance() { return instance_.get(); }

    std::string prefabItemSpellPreview{ILvSpellPreview::TEMPLATE};
    std::string prefabItemSpellPreviewDetail{ILvSpellPreviewDetail::TEMPLATE};
    engine::Ref<engine::Transform> layout;
    engine::Ref<ILvSpellPreview> expandedItem;
    std::vector<engine::Ref<ILvSpellPreview>> listItem;
    std::vector<engine::Ref<ILvSpellPreviewDetail>> listDetail;

    void onClickItem(ILvSpellPreview* item);
    void expandItem(ILvSpellPreview* item);
    void collapseItem();
    const char* typeName() const override { return "PanelSpellPreview"; }

protected:
    void awake() override { instance_ = this; }
    void start() override { initUi(); }

private:
    void initUi();
    void addDetails(engine::Ref<ILvSpellPreview> item);
    static inline engine::Ref<PanelSpellPreview> instance_;
};
