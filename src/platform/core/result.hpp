#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform {

// A failure that says what went wrong and where.
struct Error {
    std::string message;
};

// A value or an Error; loaders and file operations return it instead of throwing.
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return Ok(); }
    T& Value() & { return std::get<T>(m_state); }
    const T& Value() const& { return std::get<T>(m_state); }
    T&& Value() && { return std::get<T>(std::move(m_state)); }
    const std::string& ErrorMessage() const { return std::get<Error>(m_state).message; }

private:
    std::variant<T, Error> m_state;
};

template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)), m_ok(false) {}

    bool Ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& ErrorMessage() const { return m_error.message; }

private:
    Error m_error;
    bool m_ok = true;
};

} // namespace platform
