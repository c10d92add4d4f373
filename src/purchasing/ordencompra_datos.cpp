// The additional data of an order (SOrdenCOMPRA1): the names of programs, sub-programs and
// works, the data an issued order keeps, the program proposed for a request, and the signature
// file FolioORC.FOL whose two names travel from one order to the next.
#include "purchasing/ordencompra.h"
#include "purchasing/ordencompra_p.h"

#include "core/formato/formato.h"
#include "core/platform/cp1252.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace talvero::OrdenCompra {

using MenuModulo::NzTexto;

namespace {

// A catalogue key as typed: its number, or nullopt when it is blank or no whole number (such a
// key names nothing).
std::optional<qint32> numeroClave(const QString& clave)
{
    // Surrounding spaces are accepted, so " 12 " gives 12, while an empty text, "12.5" or a number
    // too large for 32 bits gives nullopt.
    bool ok = false;
    const qint32 n = clave.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

// A stored key as the dialog shows it: 0 is none.
QString textoClave(const QVariant& valor)
{
    const qint32 n = MenuModulo::NzLargo(valor);
    // The empty text is what numeroClave turns into nullopt, so a stored 0 is not searched for in
    // the catalogues later.
    return n == 0 ? QString() : QString::number(n);
}

QString rutaFirmas()
{
    // A file that already exists wins, and only without one is a path built in the program's
    // folder, or in the current folder when that is not set. LeeFirmas and EscribeFirmas both come
    // through here, so they work on the same file.
    const QString existente = Formato::ArchivoExistente(QString::fromLatin1(kArchivoFirmas));
    if (!existente.isEmpty()) return existente;
    return QDir(gDirectorioPrograma.isEmpty() ? QStringLiteral(".") : gDirectorioPrograma)
        .filePath(QString::fromLatin1(kArchivoFirmas));
}

} // namespace

// Joins the key conditions with AND and binds their values in the same order. The list needs at
// least one key, as the WHERE is already written.
QString DescripcionClave(const QString& tabla, const QString& columnaDescripcion,
                         const QList<std::pair<QString, QString>>& claves)
{
    // Table and column names are the program's own; the keys travel bound.
    QString sql = QStringLiteral("SELECT %1 AS CampoDescripcion FROM %2 WHERE ").arg(columnaDescripcion, tabla);
    QVariantList valores;
    for (int i = 0; i < claves.size(); ++i) {
        const std::optional<qint32> n = numeroClave(claves.at(i).second);
        // One unusable key is enough to give an empty name, without querying the database.
        if (!n) return {};
        if (i > 0) sql += QStringLiteral(" AND ");
        sql += claves.at(i).first + QStringLiteral(" = ?");
        valores << *n;
    }
    std::optional<db::Recordset> rs = detalle::consulta(sql, valores);
    if (!rs || rs->eof()) return {};
    return NzTexto(rs->value(0));
}

QString NombreDePrograma(const QString& programa)
{
    return DescripcionClave(QStringLiteral("GEN_Programa"), QStringLiteral("PRG_Descripcion"),
                            {{QStringLiteral("PRG_Clave"), programa}});
}

QString NombreDeSubPrograma(const QString& programa, const QString& subprograma)
{
    // A sub-program is identified within its program, so both keys are needed.
    if (programa.trimmed().isEmpty() || subprograma.trimmed().isEmpty()) return {};
    return DescripcionClave(QStringLiteral("GEN_SubPrograma"), QStringLiteral("SPRG_Descripcion"),
                            {{QStringLiteral("SPRG_Clave"), subprograma}, {QStringLiteral("PRG_Clave"), programa}});
}

QString NombreDeObra(const QString& programa, const QString& subprograma, const QString& obra)
{
    // Only the work's key is tested here; a blank program or sub-program is stopped by
    // DescripcionClave, with the same empty result.
    if (obra.trimmed().isEmpty()) return {};
    return DescripcionClave(QStringLiteral("GEN_Obra"), QStringLiteral("OBR_Descripcion"),
                            {{QStringLiteral("SPRG_Clave"), subprograma},
                             {QStringLiteral("PRG_Clave"), programa},
                             {QStringLiteral("OBR_Clave"), obra}});
}

// NombreProg, NombreSprog and NombreObra of the data table hold keys, despite their names, and the
// descriptions come from the catalogues. The left joins form a chain: if the program is not found,
// the sub-program and the work have no name either, but the row is still returned with its keys.
std::optional<DatosAdicionales> DatosGuardados(qint32 folio)
{
    std::optional<db::Recordset> rs = detalle::consulta(
        QStringLiteral(
            "SELECT OC.Solicito, OC.Dependencia, PROG.PRG_Descripcion AS NombreProg, "
            "SPROG.SPRG_Descripcion AS NombreSProg, OBRA.OBR_Descripcion AS NombreObra, OC.NumReq, OC.Unidad, "
            "OC.NumReq1, OC.Unidad1, OC.NombreProg AS ClaveProg, OC.NombreSprog AS ClaveSProg, "
            "OC.NombreObra AS ClaveObra, OC.FechaCompromiso, OC.TipoMaterial, OC.Laboratorio, OC.ChequeUrgente "
            "FROM COM_OrdenCompra_Datos OC "
            "LEFT JOIN GEN_Programa PROG ON OC.NombreProg = PROG.PRG_Clave "
            "LEFT JOIN GEN_SubPrograma SPROG ON PROG.PRG_Clave = SPROG.PRG_Clave AND OC.NombreSprog = SPROG.SPRG_Clave "
            "LEFT JOIN GEN_Obra OBRA ON PROG.PRG_Clave = OBRA.PRG_Clave AND SPROG.SPRG_Clave = OBRA.SPRG_Clave "
            "AND OC.NombreObra = OBRA.OBR_Clave WHERE OC.SMSC_FolioORC = ?"),
        {folio});
    // nullopt tells the loaders that there is nothing to apply, so they keep the order's current
    // additional data.
    if (!rs || rs->eof()) return std::nullopt;
    const auto t = [&rs](const char* c) { return NzTexto(rs->value(QString::fromLatin1(c))); };
    DatosAdicionales d;
    d.solicito = t("Solicito");
    d.dependencia = t("Dependencia");
    // The three catalogue names are cut to 30 characters; the keys read below are kept whole.
    d.nombreProg = t("NombreProg").left(30);
    d.nombreSProg = t("NombreSProg").left(30);
    d.nombreObra = t("NombreObra").left(30);
    d.numReq = t("NumReq");
    d.nomUnidad = t("Unidad");
    d.numReq1 = t("NumReq1");
    d.nomUnidad1 = t("Unidad1");
    d.claveProg = textoClave(rs->value(QStringLiteral("ClaveProg")));
    d.claveSProg = textoClave(rs->value(QStringLiteral("ClaveSProg")));
    d.claveObra = textoClave(rs->value(QStringLiteral("ClaveObra")));
    d.fechaCompromiso = MenuModulo::NzFecha(rs->value(QStringLiteral("FechaCompromiso"))).date();
    d.tipoMaterial = t("TipoMaterial");
    d.laboratorio = MenuModulo::NzBooleano(rs->value(QStringLiteral("Laboratorio")));
    d.chequeUrgente = MenuModulo::NzBooleano(rs->value(QStringLiteral("ChequeUrgente")));
    return d;
}

bool FaltaProgramaUObra(const QString& programa, const QString& subprograma, const QString& claveObra,
                        const QString& obra)
{
    // A work is optional, but a typed key must have found its name: key "7" with no name counts as
    // missing, while both blank is accepted.
    return programa.trimmed().isEmpty() || subprograma.trimmed().isEmpty() ||
           (!claveObra.trimmed().isEmpty() && obra.trimmed().isEmpty());
}

std::optional<std::pair<QString, QString>> ProgramaDeSolicitud(qint32 solicitud)
{
    std::optional<db::Recordset> rs = detalle::procedimiento(QStringLiteral("COM_ObtenerClavePrgSPrg"), {solicitud});
    // nullopt means that no proposal was found; a pair with empty texts means that a row came back
    // with its keys at 0.
    if (!rs || rs->eof()) return std::nullopt;
    return std::make_pair(textoClave(rs->value(QStringLiteral("PRG_Clave"))),
                          textoClave(rs->value(QStringLiteral("SPRG_Clave"))));
}

std::pair<QString, QString> LeeFirmas()
{
    // A missing file is created empty, as the dialog's callers always did.
    const QByteArray bytes = Formato::LeeBytes(rutaFirmas());
    const QStringList lineas = Formato::Lineas(bytes);
    // An empty file, such as one just created, gives two empty names.
    if (lineas.isEmpty()) return {};
    const QStringList campos = lineas.first().split(u',');
    // The first field is the folio and is skipped: "120,A,B" gives A and B. value() returns an
    // empty text for a field that is not there, so a short line is accepted.
    return {campos.value(1).trimmed(), campos.value(2).trimmed()};
}

// Replaces the whole file with one line, in the field order LeeFirmas expects. A failure to open
// or write is not reported to the caller.
void EscribeFirmas(qint32 folio, const QString& formulo, const QString& control)
{
    // A comma inside a name would end it when the file is read back.
    const auto limpio = [](const QString& s) { return QString(s).replace(u',', u' ').trimmed(); };
    // QSaveFile writes to a temporary file and puts it in place on commit, so an interrupted write
    // leaves the previous signatures intact.
    QSaveFile archivo(rutaFirmas());
    if (!archivo.open(QIODevice::WriteOnly)) return;
    archivo.write(cp1252::encode(QString::number(folio) + u',' + limpio(formulo) + u',' + limpio(control) +
                                 QStringLiteral("\r\n")));
    // Without this call the new content is discarded and the old file stays.
    archivo.commit();
}

} // namespace talvero::OrdenCompra
