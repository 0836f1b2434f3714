#pragma once

#include <QStringList>

#include <sys/socket.h>

#include <atomic>

namespace lumetra::test {

/// A socket of that type from `address` to the server on loopback, or -1.
int connectFrom(int port, const QString& address, int type = SOCK_STREAM);

/// Keeps `each` connections open from each of `addresses`, idle after one ping apiece, and opens another half a second
/// after the server closes one, until `stop` or a minute is over. `open` counts those that were answered and are open,
/// `closed` those that the server closed.
void holdIdleConnections(int port, const QStringList& addresses, int each, const std::atomic_bool& stop,
                         std::atomic_int& open, std::atomic_int& closed);

} // namespace lumetra::test
