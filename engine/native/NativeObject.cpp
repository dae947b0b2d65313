#include "engine/native/NativeObject.h"

namespace engine::native {

NativeObject NativeObject::make(std::string className) {
    NativeObject o;
    o.d_ = std::make_shared<const Data>(Data{std::move(className)});
    return o;
}

const std::string& NativeObject::className() const {
    static const std::string none;
    return d_ ? d_->className : none;
}

}  // namespace engine::native
