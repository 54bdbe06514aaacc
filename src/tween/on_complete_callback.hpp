#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Vantor::Tween {

// A callback with no arguments and no result, kept in place: a callable must fit the inline buffer (a
// lambda capturing a few pointers does), so making, copying and calling one never touches the heap.
class OnCompleteCallback {
public:
    static constexpr std::size_t kCapacity = 6 * sizeof(void*);

    OnCompleteCallback() = default;
    OnCompleteCallback(std::nullptr_t) {}

    // The requires clause keeps copies and moves of a callback away from this constructor.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, OnCompleteCallback> &&
             // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
             std::is_invocable_r_v<void, std::remove_cvref_t<F>&>) OnCompleteCallback(F&& f) {
        using Fn = std::remove_cvref_t<F>;
        static_assert(sizeof(Fn) <= kCapacity, "capture less: a completion callback is kept in place");
        static_assert(alignof(Fn) <= alignof(std::max_align_t));
        static_assert(std::is_copy_constructible_v<Fn>);
        ::new (static_cast<void*>(m_storage)) Fn(std::forward<F>(f));
        m_ops = &kOps<Fn>;
    }

    OnCompleteCallback(const OnCompleteCallback& other) : m_ops(other.m_ops) {
        if (m_ops != nullptr) {
            m_ops->copy(m_storage, other.m_storage);
        }
    }
    OnCompleteCallback& operator=(const OnCompleteCallback& other) {
        if (this != &other) {
            Reset();
            if (other.m_ops != nullptr) {
                other.m_ops->copy(m_storage, other.m_storage);
                m_ops = other.m_ops;
            }
        }
        return *this;
    }
    ~OnCompleteCallback() { Reset(); }

    explicit operator bool() const { return m_ops != nullptr; }
    void operator()() const { m_ops->invoke(m_storage); }

private:
    struct Ops {
        void (*invoke)(void* self);
        void (*copy)(void* to, const void* from);
        void (*destroy)(void* self);
    };
    template <class Fn>
    static constexpr Ops kOps{
        [](void* self) { (*static_cast<Fn*>(self))(); },
        [](void* to, const void* from) { ::new (to) Fn(*static_cast<const Fn*>(from)); },
        [](void* self) { static_cast<Fn*>(self)->~Fn(); },
    };

    void Reset() {
        if (m_ops != nullptr) {
            m_ops->destroy(m_storage);
            m_ops = nullptr;
        }
    }

    alignas(std::max_align_t) mutable unsigned char m_storage[kCapacity];
    const Ops* m_ops = nullptr;
};

} // namespace Vantor::Tween
