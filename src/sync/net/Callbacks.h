#pragma once

#include "protocol/PcbErrorConstants.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace lumetra {

/// `code` is 0 when no reply arrived, an HTTP status, one of `ClientErrors` or a code of `PcbErrorConstants`.
using OnResponseError = std::function<void(qint64 code, const QString& text)>;

/// Where the outcome of one asynchronous operation goes. Either callback may be absent, and neither runs once
/// `context` is gone:
///
///     ProjectMetaNetworkDataSource::getSingle(uuid, {this, [this](const ProjectMeta& project) { ... },
///                                                    [this](qint64 code, const QString& text) { ... }});
template <typename... Result>
struct Callbacks {
    QPointer<QObject> context;
    std::function<void(Result...)> onSuccess;
    OnResponseError onError;

    void succeed(Result... result) const {
        if (context && onSuccess)
            onSuccess(std::move(result)...);
    }

    void fail(qint64 code, const QString& text) const {
        if (context && onError)
            onError(code, text);
    }

    void fail(const ServerError& error) const { fail(error.code, error.message); }

    /// The callbacks of a step on the way: its failure is this operation's, its success goes to `next`.
    template <typename... Step>
    Callbacks<Step...> after(std::type_identity_t<std::function<void(Step...)>> next) const {
        return {context, std::move(next), onError};
    }

    /// The callbacks of a step whose result this operation does not pass on.
    template <typename Step>
    Callbacks<Step> ignoring() const {
        return after<Step>([*this](const Step&) { succeed(); });
    }

    /// The same callbacks, for an operation that must go on (with its re-login and repeat) for as long as `owner`
    /// lives, whether or not anybody still listens.
    Callbacks carriedBy(QObject* owner) const {
        return {owner, [*this](Result... result) { succeed(std::move(result)...); },
                [*this](qint64 code, const QString& text) { fail(code, text); }};
    }
};

} // namespace lumetra
