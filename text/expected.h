// A value, or the error that stopped the step that was to give it: how
// every step of the core says that it failed.
#pragma once

#include "text/messages.h"

#include <utility>
#include <variant>

namespace zunabi {

// The error of a step, to be returned in place of its value.
struct Unexpected {
    Message error;
};

inline Unexpected Fail(MessageId id) { return {{id, {}}}; }

template <class T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Expected(Unexpected failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

    bool HasValue() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return HasValue(); }

    // Only when HasValue().
    T& operator*() noexcept { return *std::get_if<0>(&state_); }
    const T& operator*() const noexcept { return *std::get_if<0>(&state_); }
    T* operator->() noexcept { return std::get_if<0>(&state_); }
    const T* operator->() const noexcept { return std::get_if<0>(&state_); }

    // Only when !HasValue().
    const Message& Error() const noexcept { return *std::get_if<1>(&state_); }
    Unexpected TakeError() && noexcept { return {std::move(*std::get_if<1>(&state_))}; }

private:
    std::variant<T, Message> state_;
};

}  // namespace zunabi
