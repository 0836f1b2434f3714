#pragma once

#include "support/Wait.h"
#include "sync/net/Callbacks.h"

#include <optional>
#include <stdexcept>
#include <tuple>

namespace lumetra::test {

/// Catches the result of one asynchronous operation. Every question first waits for it:
///
///     Outcome<ProjectMeta> loaded;
///     ProjectMetaNetworkDataSource::getSingle(uuid, loaded);
///     EXPECT_EQ(loaded.value().name, "Amp");
template <typename... Result>
class Outcome {
public:
    operator Callbacks<Result...>() {
        return {&m_context,
                [this](Result... result) {
                    ++m_calls;
                    m_result.emplace(std::move(result)...);
                },
                [this](qint64 code, const QString& text) {
                    ++m_calls;
                    m_errorCode = code;
                    m_errorText = text;
                }};
    }

    /// How often a callback has run so far. Does not wait.
    int calls() const { return m_calls; }

    bool succeeded() const { return finished().m_result.has_value(); }
    /// Nothing after a success.
    std::optional<qint64> errorCode() const { return finished().m_errorCode; }
    QString errorText() const { return finished().m_errorText; }

    /// The result, if the operation has one. Throws when it failed.
    auto value() const {
        if (!succeeded())
            throw std::runtime_error("Failed with " + std::to_string(*m_errorCode) + ": " + m_errorText.toStdString());
        if constexpr (sizeof...(Result) > 0)
            return std::get<0>(*m_result);
    }

private:
    const Outcome& finished() const {
        if (!waitUntil([this] { return m_calls > 0; }))
            throw std::runtime_error("The operation called neither callback");
        return *this;
    }

    QObject m_context;
    int m_calls = 0;
    std::optional<std::tuple<Result...>> m_result;
    std::optional<qint64> m_errorCode;
    QString m_errorText;
};

namespace detail {

template <typename... Result>
Outcome<Result...> outcomeFor(const Callbacks<Result...>&);

template <size_t Index, typename... Parameters>
auto outcomeOfParameter(void (*)(Parameters...))
    -> decltype(outcomeFor(std::declval<std::tuple_element_t<Index, std::tuple<Parameters...>>>()));

} // namespace detail

/// The result of an endpoint call whose last parameter is its callbacks. Throws when it fails.
///
///     const ProjectMeta project = resultOf(ProjectMetaNetworkDataSource::getSingle, uuid);
template <typename Operation, typename... Arguments>
auto resultOf(Operation* operation, const Arguments&... arguments) {
    decltype(detail::outcomeOfParameter<sizeof...(Arguments)>(operation)) outcome;
    operation(arguments..., outcome);
    return outcome.value();
}

/// The same for a call that is expected to fail: its code, or nothing when it succeeds.
template <typename Operation, typename... Arguments>
std::optional<qint64> errorOf(Operation* operation, const Arguments&... arguments) {
    decltype(detail::outcomeOfParameter<sizeof...(Arguments)>(operation)) outcome;
    operation(arguments..., outcome);
    return outcome.errorCode();
}

} // namespace lumetra::test
