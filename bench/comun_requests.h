// What the requests' benchmarks share: the schema script read from the source tree, a fresh
// SQLite company database, the median of a run's times and the times kept for the closing line.
#pragma once

#include "core/db/connection.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvero::bench {

inline std::map<std::string, double>& tiempos()
{
    static std::map<std::string, double> segundos;
    return segundos;
}

inline QString fuente(const QString& relativo)
{
    QFile archivo(QDir(QStringLiteral(TALVERO_SOURCE_DIR)).absoluteFilePath(relativo));
    if (!archivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("no se pudo leer " + relativo.toStdString());
    return QString::fromUtf8(archivo.readAll());
}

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
    gCnn.execute(
        QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre) VALUES (1, 'MUNICIPIO DE PRUEBA')"));
    gEmpClave = 1;
}

inline double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

} // namespace talvero::bench
