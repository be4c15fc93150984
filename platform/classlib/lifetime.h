// Lets a member function find out that its object was deleted by something it called: a page, a dialog, a listener.
#pragma once

#include <memory>

namespace util {

class Lifetime {
public:
    class Watch {
    public:
        Watch() = default;
        explicit operator bool() const { return !m_token.expired(); }

    private:
        friend class Lifetime;
        explicit Watch(const std::shared_ptr<char>& token) : m_token(token) {}
        std::weak_ptr<char> m_token;
    };

    Lifetime() = default;
    // A copy is another object with a life of its own.
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    // True for as long as this object lives.
    Watch Watched() const { return Watch(m_token); }

private:
    std::shared_ptr<char> m_token = std::make_shared<char>();
};

} // namespace util
