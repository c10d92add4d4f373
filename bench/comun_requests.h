// What the requests' benchmarks share (beside medicion.h): a fresh
// SQLite company database with the company row.
#pragma once

#include "core/db/connection.h"
#include "core/sesion/session.h"
#include "medicion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvero::bench {

// gCnn on a new SQLite file with sql/Instalacion.SQL and the company row of key 1.
inline void abreEmpresaNueva(const QString& nombre)
{
    static QTemporaryDir carpeta;
    gCnn.close();
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = carpeta.filePath(nombre);
    QFile::remove(info.path);
    gCnn.open(info);
    gCnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre) VALUES (1, 'MUNICIPIO DE PRUEBA')"));
    gEmpClave = 1;
}

} // namespace talvero::bench
