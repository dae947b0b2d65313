#pragma once
#include <memory>
#include <string>

namespace engine::native {

// A handle to an object living on the native side (what a static field holds, say). Two handles
// are equal when they name the same object; a default handle is null.
class NativeObject {
public:
    NativeObject() = default;
    // A new native object of the given class (the native side's stand-ins make them).
    static NativeObject make(std::string className);

    bool isNull() const { return !d_; }
    explicit operator bool() const { return static_cast<bool>(d_); }
    const std::string& className() const;
    bool operator==(const NativeObject& o) const { return d_ == o.d_; }

private:
    struct Data {
        std::string className;
    };
    std::shared_ptr<const Data> d_;
};

}  // namespace engine::native
