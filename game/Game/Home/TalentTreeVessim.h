#pragma once
// The host of the citadel talent tree (see TalentTree): one row per row of the database's citadel
// tree, the tier lines where the required night changes, the two chain bars on their tracks, and
// the detail bubble of the talent tapped. The lobby's night panel and the tree window both host it.
#include <vector>

#include "Game/Home/ILvTalentVessim.h"
#include "Game/Home/TalentTree.h"
#include "engine/ui/EventSystem.h"

class TalentTreeVessim : public TalentTree<engine::Behaviour, ILvTalentVessim> {
public:
    // Fills `area` with the tree's scroll view, rows' parent, chains and bubble parent, and puts a
    // host of class T on it.
    template <class T>
    static T* buildInto(engine::GameObject* area) {
        T* tree = area->addComponent<T>();
        layOut(tree, area);
        return tree;
    }

    void start() override;
    const char* typeName() const override { return "TalentTreeVessim"; }

protected:
    static void layOut(TalentTreeVessim* tree, engine::GameObject* area);
    ILvTalentVessim* newRow(engine::GameObject* parent) override;
    const std::vector<TalentAsset>& talentAssets() const override;
};
