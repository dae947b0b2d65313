#include "Helper/SkinMeta.h"

#include "Helper/SkinHelper.h"

void SkinMeta::awake() {
    instance_ = this;
    const int32_t wanted = test ? testingSkinId : SkinHelper::skinId();
    current_.reset();
    for (size_t i = 0; i < listSkin.size(); ++i) {
        if (listSkin[i].skinId == wanted) {
            current_ = i;
            break;
        }
    }
}
