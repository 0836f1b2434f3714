#pragma once

#include "server/storage/Connection.h"

namespace lumetra::server::Schema {

/// Brings the database up to this program's version, all or nothing; several processes may do so at once. Throws
/// `DatabaseError` for a database that a newer program has written.
void migrate(Connection& db);

} // namespace lumetra::server::Schema
