// The debts of earlier years' configuration that names a test database as the earlier year's:
// its folder and file on SQLite, its server, database and credentials on PostgreSQL.
#pragma once

#include "budget/adefas.h"
#include "core/db/connection.h"

#include <QFileInfo>

namespace talvero::test {

inline ADEFAS::Configuracion ConfiguracionAdefasDe(const db::ConnectionInfo& info, int anio)
{
    ADEFAS::Configuracion c;
    c.anio = anio;
    if (info.engine == db::Engine::SQLite) {
        c.servidor = QFileInfo(info.path).absolutePath();
        c.baseDatos = QFileInfo(info.path).completeBaseName();
    } else {
        c.servidor = info.host + u':' + QString::number(info.port);
        c.baseDatos = info.database;
        c.usuario = info.user;
        c.clave = info.password;
    }
    return c;
}

} // namespace talvero::test
