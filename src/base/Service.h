#pragma once

#include <QtGlobal>

namespace lumetra {

/// Base of the objects that exist once and are reached through `T::Instance()`.
///
/// A service is an ordinary object: each folder has a `...Services` aggregate that holds its services as members, and
/// the application (or a test fixture) holds the aggregates. Nothing is created on first use and nothing outlives its
/// owner.
template <typename T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Instance() {
        if (!s_instance) [[unlikely]]
            qFatal("The service does not exist: %s", Q_FUNC_INFO);
        return static_cast<T&>(*s_instance);
    }

    static bool IsInitialized() { return s_instance != nullptr; }

protected:
    Service() {
        if (s_instance)
            qFatal("The service exists already: %s", Q_FUNC_INFO);
        s_instance = this;
    }

    ~Service() { s_instance = nullptr; }

private:
    static inline Service* s_instance = nullptr;
};

} // namespace lumetra
