/*
 * Exports the assets chosen by the inquiry's filters to a comma-separated file. Municipio asks for
 * the path, writes the headings, then reads the query through a cursor; Campos turns each row into
 * its output values and Linea joins them into one line. Lines gather in a block that is encoded to
 * Windows-1252 and written to a QSaveFile, which replaces the target only on commit. Campos also
 * needs the key of the row before, so rows must pass through it in order.
 */
#include "assets/listado_activos.h"

#include "core/db/connection.h"
#include "core/db/cursor.h"
#include "core/platform/cp1252.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QSaveFile>
#include <cstdio>

namespace talvero::ListadoActivos {

namespace {

const QString kTituloConsulta = QStringLiteral("Consulta de Activos");

// Trimmed, with its line breaks taken out.
QString limpio(const QVariant& v)
{
    // Breaks are removed, not replaced by a space: "MESA\r\nROJA" becomes "MESAROJA".
    QString t = MenuModulo::NzTexto(v).trimmed();
    t.remove(u'\r');
    t.remove(u'\n');
    return t;
}

QString sinComillas(const QVariant& v)
{
    // Drops the quotes outright, so 'MONITOR 15"' is written as MONITOR 15 and needs no quoting in
    // Linea.
    return limpio(v).remove(u'"');
}

// NULL becomes "0" so that numeric columns have no gaps. Integers are converted directly; other
// types, such as decimals, take the text PrintValue gives them.
QString numero(const QVariant& v)
{
    if (v.isNull()) return QStringLiteral("0");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return QString::number(v.toLongLong());
    default:
        return PrintValue(v).text();
    }
}

QString fechaIso(const QVariant& v, const QString& nulo)
{
    // The caller picks the text for a missing date: "1900-01-01" for the date of entry, nothing
    // for the end of a warranty.
    const QDate d = MenuModulo::NzFecha(v).date();
    if (!d.isValid()) return nulo;
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return QString::fromLatin1(texto);
}

// Whether a field goes quoted: it holds a comma, a quote or a line break (one pass over it: a
// listing has tens of thousands of lines of 35 fields).
bool entreComillas(const QString& campo)
{
    for (const QChar c : campo)
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r') return true;
    return false;
}

QString siNo(const QVariant& v)
{
    return MenuModulo::NzBooleano(v) ? QStringLiteral("SI") : QStringLiteral("NO");
}

// Column positions of the listing statement (consulta_activos.cpp keeps them in this order).
enum Col {
    // These are positions in the query, not in the file, where for instance the date goes before
    // the description. A column inserted in the statement shifts the later ones, so both must
    // change together.
    cClave,
    cInventario,
    cDescripcion,
    cFecha,
    cMarca,
    cModelo,
    cSerie,
    cEmpleado,
    cNombre,
    cDire,
    cDepa,
    cResguardo,
    cCuenta,
    cUbiDescripcion,
    cImporte,
    cGarantia,
    cVigencia,
    cUbicacion,
    cUso,
    cGrupo,
    cSubgrupo,
    cConjunto,
    cCantidad,
    cProveedor,
    cFactura,
    cOrden,
    cColor,
    cObservacion,
    cTipo,
    cClasificacion,
    cPlacas,
    cAseguradora,
    cPoliza,
    cCobertura,
    cTelefono
};

} // namespace

// The order of this list must match kEncabezados, or values land under the wrong heading. The row
// must carry all 35 columns, since at() does not accept an index past the end.
QStringList Campos(const QVariantList& fila, qint32 claveAnterior)
{
    const auto v = [&fila](int c) { return fila.at(c); };
    // Compared with the previous key so that an asset spread over consecutive rows counts its
    // amount once: two rows of key 12 with 500 are written as 500 and 0, and the column adds up to
    // 500. This works only while rows of one key are adjacent.
    const qint32 clave = MenuModulo::NzLargo(v(cClave));
    const qint32 resguardo = MenuModulo::NzLargo(v(cResguardo));
    // Also governs the expiry date, which stays empty without a warranty even if one is stored.
    const bool garantia = MenuModulo::NzBooleano(v(cGarantia));
    return {
        numero(v(cClave)),
        u'\'' + limpio(v(cInventario)),
        fechaIso(v(cFecha), QStringLiteral("1900-01-01")),
        sinComillas(v(cDescripcion)),
        limpio(v(cMarca)),
        sinComillas(v(cModelo)),
        limpio(v(cSerie)),
        numero(v(cEmpleado)),
        MenuModulo::NzTexto(v(cNombre)),
        limpio(v(cDire)),
        limpio(v(cDepa)),
        resguardo > 0 ? QString::number(resguardo) : QString(),
        MenuModulo::NzTexto(v(cUso)),
        MenuModulo::NzTexto(v(cCuenta)),
        limpio(v(cTipo)),
        MenuModulo::NzTexto(v(cClasificacion)),
        siNo(v(cConjunto)),
        numero(v(cCantidad)),
        numero(v(cGrupo)),
        numero(v(cSubgrupo)),
        numero(v(cProveedor)),
        MenuModulo::NzTexto(v(cFactura)),
        MenuModulo::NzTexto(v(cOrden)),
        MenuModulo::NzTexto(v(cColor)),
        sinComillas(v(cObservacion)),
        numero(v(cUbicacion)),
        MenuModulo::NzTexto(v(cUbiDescripcion)),
        clave == claveAnterior ? QStringLiteral("0") : numero(v(cImporte)),
        garantia ? QStringLiteral("SI") : QStringLiteral("NO"),
        garantia ? fechaIso(v(cVigencia), QString()) : QString(),
        MenuModulo::NzTexto(v(cPlacas)),
        MenuModulo::NzTexto(v(cAseguradora)).replace(u',', u' '),
        MenuModulo::NzTexto(v(cPoliza)),
        MenuModulo::NzTexto(v(cCobertura)).replace(u',', u' '),
        MenuModulo::NzTexto(v(cTelefono)),
    };
}

QString Linea(const QStringList& campos)
{
    // The values {A, "B,C", D"E} without their braces show the rule on a small scale: a field B,C
    // is written as "B,C", and D"E as "D""E", while A stays bare.
    QString linea;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        const QString& c = campos.at(i);
        if (i > 0) linea += u',';
        if (entreComillas(c))
            linea += u'"' + QString(c).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        else
            linea += c;
    }
    return linea;
}

QStringList Encabezado(const QDate& hoy)
{
    // The company name goes through Linea because it may hold a comma. kEncabezados must not: its
    // commas are separators, and Linea would quote the whole line as a single field.
    return {Linea({DBINSGRAL.CIANOM}), QStringLiteral("OFICINA DE CONTROL ACTIVOS"),
            QStringLiteral("REPORTE DE ACTIVOS"),
            QStringLiteral("FECHA: ") + rGenerales::DiaSemana(hoy) + u' ' + hoy.toString(QStringLiteral("dd/MM/yyyy")),
            QString::fromUtf8(kEncabezados)};
}

Resultado Municipio(const ConsultaActivos::Filtros& f, int renglonesRejilla, const QDate& hoy)
{
    const QString ruta =
        ui().saveFileName(kTituloConsulta, QString(),
                          QStringLiteral("CSV (delimitado por comas) (*.csv)|*.csv|Todos los archivos (*.*)|*.*"));
    if (ruta.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Debe indicar en donde quiere guardar el archivo."), vbInformation, kTituloConsulta);
        return Resultado::SinArchivo;
    }
    const QString fin = QStringLiteral("\r\n");
    // QSaveFile writes to a temporary file, so any exit without commit, an exception from the
    // database included, leaves an existing file at that path untouched.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) {
        MsgBox(QStringLiteral("Ruta: ") + ruta, vbInformation, kTituloConsulta);
        return Resultado::Fallo;
    }
    // Written before the query so that the case without rows can commit a file with the headings
    // alone.
    archivo.write(cp1252::encode(Encabezado(hoy).join(fin) + fin));

    const ConsultaActivos::Sentencia s = ConsultaActivos::ArmaSentencia(f, ConsultaActivos::Columnas::Listado);
    // Read row by row: a listing of every asset is never held whole in memory.
    db::Cursor rs(gCnn, s.sql, s.valores);
    if (!rs.next()) {
        MsgBox(QStringLiteral("No existen registros"), vbInformation, QStringLiteral("VERIFICAR SELECCIÓN"));
        // The headings alone, as the clerk asked for that file.
        if (!archivo.commit()) {
            MsgBox(QStringLiteral("Ruta: ") + ruta, vbInformation, kTituloConsulta);
            return Resultado::Fallo;
        }
        return Resultado::SinRenglones;
    }

    // At least 1, so the progress never starts with a maximum of zero. The query may return more
    // rows than the grid showed, hence the cap on each step below.
    const int maximo = std::max(renglonesRejilla, 1);
    ui().progressBegin(QStringLiteral("Exportando..."), maximo, true);
    // Stands for "no row before"; the first row then shows its amount, as long as no asset has the
    // key -1.
    qint32 anterior = -1;
    int cuenta = 0;
    QString bloque;
    QVariantList fila;
    const int columnas = rs.fieldCount();
    // The next() above already stands on the first row, so the body must run before advancing; a
    // plain while would skip that row.
    do {
        fila.clear();
        for (int c = 0; c < columnas; ++c)
            fila << rs.value(c);
        bloque += Linea(Campos(fila, anterior)) + fin;
        anterior = MenuModulo::NzLargo(fila.at(0));
        ++cuenta;
        // Lines are written in blocks of some 65,000 characters, which spares an encoding and a
        // write for every row and still bounds the memory used.
        if (bloque.size() > 65536) {
            archivo.write(cp1252::encode(bloque));
            bloque.clear();
        }
        if (!ui().progressStep(std::min(cuenta, maximo))) {
            ui().progressEnd();
            archivo.cancelWriting();
            return Resultado::Cancelado;
        }
    } while (rs.next());
    // Writes what is left below the block limit; without it the end of the listing would be lost.
    archivo.write(cp1252::encode(bloque));
    ui().progressEnd();
    // The results of the writes are not looked at one by one: QSaveFile remembers a write error
    // and makes commit return false.
    if (!archivo.commit()) {
        MsgBox(QStringLiteral("Ruta: ") + ruta, vbInformation, kTituloConsulta);
        return Resultado::Fallo;
    }
    // Must follow the commit, as until then the path holds the old file or none.
    AbreArchivoGenerado(ruta);
    return Resultado::Escrito;
}

} // namespace talvero::ListadoActivos
