/*
 * Turns a list of error entries into the exception's what() text, taken from the first entry
 * alone, and extracts the plain message from a caught failure.
 */
#include "core/db/dberror.h"

namespace talvero::db {
namespace {

std::string whatText(const QList<ErrorInfo>& errors)
{
    if (errors.isEmpty()) return "database error";
    const ErrorInfo& first = errors.first();
    return QStringLiteral("[%1] %2").arg(first.nativeNumber).arg(first.description).toStdString();
}

} // namespace

DbError::DbError(int nativeNumber, const QString& description, const QString& sql, const QString& sqlState)
    : DbError(QList<ErrorInfo>{ErrorInfo{nativeNumber, description, sqlState}}, sql)
{
}

// The base class is built first, so whatText reads the list before the move empties it.
DbError::DbError(QList<ErrorInfo> errors, const QString& sql)
    : std::runtime_error(whatText(errors)), errors_(std::move(errors)), sql_(sql)
{
}

QString DescripcionDe(const std::exception& e)
{
    // what() would put the native number, as in "[2627] ", before the description.
    if (const auto* d = dynamic_cast<const DbError*>(&e)) return d->description();
    return QString::fromUtf8(e.what());
}

} // namespace talvero::db
