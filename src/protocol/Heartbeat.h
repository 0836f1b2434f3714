#pragma once

#include <QString>

#include <boost/describe.hpp>

#include <optional>
#include <vector>

namespace lumetra {

/// What the server asks of a client in answer to a heartbeat.
enum class ResponseAction { NONE, PROJECT_SYNC, COLLAB_SYNC };
BOOST_DESCRIBE_ENUM(ResponseAction, NONE, PROJECT_SYNC, COLLAB_SYNC)

/// The heartbeat's reply is no envelope but a bare list of names, as in "[PROJECT_SYNC, COLLAB_SYNC]".
namespace HeartbeatReply {

/// No actions are written as "[NONE]".
QByteArray write(const std::vector<ResponseAction>& actions);
/// An empty text means `NONE`. Nothing when any piece is not a name, which includes "[]".
std::optional<std::vector<ResponseAction>> parse(const QByteArray& text);

} // namespace HeartbeatReply

} // namespace lumetra
