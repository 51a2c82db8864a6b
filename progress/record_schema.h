#pragma once

#include <QString>

class QSqlDatabase;

namespace tonewick::progress {

/// @brief The schema this build writes, kept in the file's user_version.
inline constexpr int kSchemaVersion = 8;

/// @brief Brings the schema of @p db up to kSchemaVersion from whatever version it has
/// (0 for a new file), each step in a transaction of its own. A file of a later version is
/// left alone and is an error. Returns an empty text, or what went wrong.
QString migrateSchema(QSqlDatabase& db);

/// @brief The file's schema version, or -1 when it cannot be read.
int schemaVersion(QSqlDatabase& db);

} // namespace tonewick::progress
