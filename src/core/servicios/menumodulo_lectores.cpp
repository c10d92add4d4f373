// Field readers, typed-number conversions and the small path and warehouse helpers.
#include "core/servicios/menumodulo.h"

#include "core/db/connection.h"
#include "core/db/recordset.h"
#include "core/platform/ui.h"
#include "core/servicios/rgenerales.h"
#include "core/estado/estado.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <limits>
#include <optional>

namespace talvero::MenuModulo {
namespace {

bool esNulo(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// A whole number read from the text when it lies within [lo, hi], rounded halves to even.
template <class T> T enteroEnRango(QStringView text, T defecto)
{
    const std::optional<Decimal> read = Decimal::parse(rGenerales::ValTexto(text));
    if (!read || *read < Decimal(qint64(std::numeric_limits<T>::min())) ||
        *read > Decimal(qint64(std::numeric_limits<T>::max())))
        return defecto;
    return static_cast<T>(read->roundedHalfEven(0).toLongLong());
}

// Days since the language's zero date, 30/12/1899, with the time as the fraction.
QDateTime desdeSerial(double serial)
{
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return zero.addMSecs(qint64(std::llround(serial * 86400000.0)));
}

QString textoDeFecha(const QDateTime& dt)
{
    if (dt.time() == QTime(0, 0)) return dt.toString(QStringLiteral("dd/MM/yyyy"));
    return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// The value as its text: how the readers see a non-null field.
QString texto(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return textoDeFecha(v.toDateTime());
    case QMetaType::QDate:
        return textoDeFecha(QDateTime(v.toDate(), QTime(0, 0)));
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

QString programa()
{
    if (!gDirectorioPrograma.isEmpty()) return gDirectorioPrograma;
    return QCoreApplication::applicationDirPath();
}

} // namespace

qint16 ValEntero(QStringView text, qint16 defecto)
{
    return enteroEnRango<qint16>(text, defecto);
}
quint8 ValByte(QStringView text, quint8 defecto)
{
    return enteroEnRango<quint8>(text, defecto);
}
qint32 ValLargo(QStringView text, qint32 defecto)
{
    return enteroEnRango<qint32>(text, defecto);
}

double ValDoble(QStringView text, double defecto)
{
    // The language's largest double literal, a little under the type's true maximum.
    constexpr double kLimite = 1.7976931348623E+308;
    const double read = rGenerales::Val(text);
    return std::fabs(read) <= kLimite ? read : defecto;
}

QString NzTexto(const QVariant& valor, const QString& defecto)
{
    return esNulo(valor) ? defecto : texto(valor).trimmed();
}

QDateTime NzFecha(const QVariant& valor, const QDateTime& defecto)
{
    if (esNulo(valor)) return defecto;
    if (valor.metaType().id() == QMetaType::QDateTime) return valor.toDateTime();
    if (valor.metaType().id() == QMetaType::QDate) return QDateTime(valor.toDate(), QTime(0, 0));
    if (rGenerales::EsNumero(valor)) return desdeSerial(valor.toDouble());
    const QString text = texto(valor).trimmed();
    static const char* const formats[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm",    "dd/MM/yyyy", "d/M/yyyy",
                                          "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"};
    for (const char* format : formats) {
        const QDateTime dt = QDateTime::fromString(text, QLatin1String(format));
        if (dt.isValid()) return dt;
    }
    return defecto;
}

qint32 NzLargo(const QVariant& valor, qint32 defecto)
{
    if (esNulo(valor)) return defecto;
    // A whole number the engine gave reads as its text would, without the text: itself within
    // the type's range.
    const int tipo = valor.metaType().id();
    if (tipo == QMetaType::LongLong || tipo == QMetaType::Int) {
        const qlonglong n = valor.toLongLong();
        return n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max() ? qint32(n) : defecto;
    }
    return ValLargo(NzTexto(valor), defecto);
}

qint16 NzEntero(const QVariant& valor, qint16 defecto)
{
    return esNulo(valor) ? defecto : ValEntero(NzTexto(valor), defecto);
}

quint8 NzByte(const QVariant& valor, quint8 defecto)
{
    return esNulo(valor) ? defecto : ValByte(NzTexto(valor), defecto);
}

double NzDoble(const QVariant& valor, double defecto)
{
    return esNulo(valor) ? defecto : ValDoble(NzTexto(valor), defecto);
}

Decimal NzDecimal(const QVariant& valor, const Decimal& defecto)
{
    // The kind an amount read from the database is.
    if (valor.metaType() == QMetaType::fromType<Decimal>() && !valor.isNull())
        return *static_cast<const Decimal*>(valor.constData());
    if (esNulo(valor)) return defecto;
    if (rGenerales::EsNumero(valor)) return rGenerales::ValDecimal(valor);
    return rGenerales::ValDecimal(NzTexto(valor));
}

bool NzBooleano(const QVariant& valor)
{
    if (esNulo(valor)) return false;
    if (valor.metaType().id() == QMetaType::Bool) return valor.toBool();
    if (!rGenerales::EsNumero(valor)) return false;
    const Decimal n = rGenerales::ValDecimal(valor);
    return n == Decimal(1) || n == Decimal(-1);
}

qint32 NzBandera(const QVariant& valor)
{
    return NzBooleano(valor) ? 1 : 0;
}

void CierraRecordset(db::Recordset& rs)
{
    if (rs.isOpen()) rs.close();
}

qint32 CuentaRegistros(const QString& tabla)
{
    db::Connection& cnn = gConexionMenu ? *gConexionMenu : gCnn;
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT COUNT(*) as TotalRegistros FROM ") + tabla);
    return NzLargo(rs.value(QStringLiteral("TotalRegistros")));
}

QString CombinaRuta(const QString& archivo, const QString& carpeta)
{
    const QString folder = carpeta.isEmpty() ? programa() : carpeta;
    if (folder.endsWith(u'\\') || folder.endsWith(u'/')) return folder + archivo;
    const QChar separator = folder.lastIndexOf(u'\\') > folder.lastIndexOf(u'/') ? u'\\' : u'/';
    return folder + separator + archivo;
}

bool ValidaAlmacenUsuario(qint16 almacen)
{
    if (almacen == 0 || gAlmacenUsuario == 0 || gAlmacenUsuario == almacen) return true;
    MsgBox(
        QStringLiteral("El usuario no esta autorizado para modificar, consultar o procesar documentos en este almacén"),
        vbInformation);
    return false;
}

namespace {

// This process's own folder under the temporary folder: made fresh (a new, unguessable name,
// readable and writable by its owner only), so that no other user can have placed a file or a
// link where a picture is written. Removed when the program ends. Empty when it cannot be made.
QString carpetaPrivada()
{
    QString temp = qEnvironmentVariable("temp");
    if (temp.isEmpty()) temp = QDir::tempPath();
    static QHash<QString, std::shared_ptr<QTemporaryDir>> carpetas; // by temporary folder
    std::shared_ptr<QTemporaryDir>& carpeta = carpetas[temp];
    if (!carpeta) carpeta = std::make_shared<QTemporaryDir>(QDir(temp).filePath(QStringLiteral("Talvero-XXXXXX")));
    return carpeta->isValid() ? carpeta->path() : QString();
}

} // namespace

QString CarpetaTemporal(const QString& subcarpeta)
{
    const QString privada = carpetaPrivada();
    return privada.isEmpty() ? QString() : CombinaRuta(subcarpeta, privada);
}

bool CreaCarpetaTemporal(const QString& subcarpeta)
{
    const QString folder = CarpetaTemporal(subcarpeta);
    if (folder.isEmpty()) return false;
    QDir().mkpath(folder);
    return QDir(folder).exists();
}

QString RutaImagenMenu(const QString& subcarpeta, qint32 id, const QString& extension)
{
    const QString folder = CarpetaTemporal(subcarpeta);
    return folder.isEmpty() ? QString() : CombinaRuta(QString::number(id) + u'.' + extension, folder);
}

} // namespace talvero::MenuModulo
