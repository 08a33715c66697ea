#pragma once

#include "Failure.h"

#include <utility>
#include <variant>

namespace lumetta {

// The value of an action that worked, or the failure of one that did not.
template <typename T> class Result
{
public:
    Result(T value) : held(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : held(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return held.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T &value() const & { return std::get<0>(held); }
    T &value() & { return std::get<0>(held); }
    T &&value() && { return std::get<0>(std::move(held)); }

    // Only when !ok().
    const Failure &failure() const { return std::get<1>(held); }
    Failure &failure() { return std::get<1>(held); }

private:
    std::variant<T, Failure> held;
};

// An action that gives nothing but success or its failure.
template <> class Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : held(std::move(failure)), failed(true) {}

    bool ok() const { return !failed; }
    explicit operator bool() const { return ok(); }
    const Failure &failure() const { return held; }

private:
    Failure held{FailureKind::System};
    bool failed = false;
};

} // namespace lumetta
