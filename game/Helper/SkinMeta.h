#pragma once
// Picks the skin of a board scene when it is created: the testing skin when `test` is set, else
// the chosen one; none when no skin of the list matches.
#include <cstdint>
#include <optional>
#include <vector>

#include "Helper/SkinAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class SkinMeta : public engine::Behaviour {
public:
    static engine::Ref<SkinMeta> instance() { return instance_; }

    bool test = false;
    int32_t testingSkinId = 1;
    std::vector<SkinAsset> listSkin;

    const SkinAsset* currenSkin() const { return current_ && *current_ < listSkin.size() ? &listSkin[*current_] : nullptr; }

    const char* typeName() const override { return "SkinMeta"; }

protected:
    void awake() override;

private:
    static inline engine::Ref<SkinMeta> instance_;
    std::optional<size_t> current_;
};
