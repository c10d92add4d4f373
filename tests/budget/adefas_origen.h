// The earlier year's database as the prior-year debts' configuration names it: the folder and
// file of an SQLite database, or the server, database and user of a PostgreSQL one.
#pragma once

#include "budget/adefas.h"
#include "core/db/connection.h"

#include <QFileInfo>

namespace talvero::test {

inline ADEFAS::Configuracion ConfiguracionHacia(const db::ConnectionInfo& info, int anio)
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
