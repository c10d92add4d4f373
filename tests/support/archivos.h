// Whole files as bytes, for the tests of the program folder's files (companies file, passcode
// files), whose byte formats are checked exactly.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace talvero::test {

// The file's bytes; empty when it cannot be read.
inline QByteArray leeBytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void escribeBytes(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace talvero::test
