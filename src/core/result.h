#pragma once

#include <string>
#include <utility>
#include <variant>

namespace velsora {

// An error reported to the caller as a value: a text meant for the user, and an optional number
// (a report code or error number where the caller needs one).
struct Error {
    std::string message;
    int code = 0;
};

// Either a value or an Error; readers and loaders return this instead of throwing. A result left
// unread is a warning, so that no error is dropped unnoticed.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : m_data(std::move(value)) {}
    Result(Error error) : m_data(std::move(error)) {}

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(m_data); }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<T>(m_data); }
    const T& value() const& { return std::get<T>(m_data); }
    T&& value() && { return std::get<T>(std::move(m_data)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    [[nodiscard]] const Error& error() const { return std::get<Error>(m_data); }

private:
    std::variant<T, Error> m_data;
};

// The outcome of an operation that yields no value.
using Status = Result<std::monostate>;
[[nodiscard]] inline Status success() { return Status(std::monostate{}); }

} // namespace velsora
