#pragma once
// The outcome of an engine operation that can fail: the value, or why not in the one error
// field. Result<> is the outcome of an operation with nothing to give back.

#include <optional>
#include <string>
#include <utility>

namespace sup {

template <typename T = void>
struct Result {
    std::optional<T> value;
    std::string error;  // what went wrong; empty on success

    static Result Ok(T v) { return {std::move(v), {}}; }
    static Result Failed(std::string message) { return {std::nullopt, std::move(message)}; }
    bool ok() const { return value.has_value(); }
    explicit operator bool() const { return ok(); }
};

template <>
struct Result<void> {
    std::string error;  // what went wrong; empty on success

    static Result Ok() { return {}; }
    static Result Failed(std::string message) { return {std::move(message)}; }
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

}  // namespace sup
