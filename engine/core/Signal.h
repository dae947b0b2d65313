#pragma once
// Multicast action: add handlers, remove them by token, emit to all. Emitting from inside a handler
// (the same signal or another) is fine; handlers added during an emit are not called by it, removed
// ones are not called after their removal.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Token = uint64_t;
    using Handler = std::function<void(Args...)>;

    Token add(Handler h) {
        const Token t = ++next_;
        slots_->push_back({t, std::make_shared<Handler>(std::move(h))});
        return t;
    }
    bool remove(Token t) {
        auto& v = *slots_;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it->token == t) {
                *it->handler = nullptr;  // an emit in progress skips it from now on
                v.erase(it);
                return true;
            }
        }
        return false;
    }
    void clear() {
        for (auto& s : *slots_) *s.handler = nullptr;
        slots_->clear();
    }
    size_t size() const { return slots_->size(); }
    bool empty() const { return slots_->empty(); }

    void emit(Args... args) const {
        const auto snapshot = *slots_;  // keeps handlers alive while they run
        for (const auto& s : snapshot) {
            if (*s.handler) (*s.handler)(args...);
        }
    }
    void operator()(Args... args) const { emit(args...); }

private:
    struct Slot {
        Token token;
        std::shared_ptr<Handler> handler;
    };
    std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
    Token next_ = 0;
};

}  // namespace engine
