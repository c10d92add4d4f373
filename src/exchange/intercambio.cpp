#include "exchange/intercambio.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/platform/cp1252.h"
#include "core/platform/ui.h"
#include "core/servicios/decimal.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

namespace talvero::intercambio {

namespace {

// The Ui port's progress, when the caller has no bar of its own.
class AvancePuerto : public Avance {
public:
    void Inicia(int maximo) override { ui().progressBegin(QString(), maximo, false); }
    void Paso(int valor, const QString& leyenda) override { ui().progressStep(valor, leyenda); }
    void Termina() override { ui().progressEnd(); }
};

QString Columnas(const TipoRegistro& tipo)
{
    QStringList cols;
    for (const Campo& c : tipo.campos) cols << c.columna;
    return cols.join(QStringLiteral(", "));
}

QString ColumnasLlave(const TipoRegistro& tipo)
{
    QStringList cols;
    for (int n : tipo.llave) cols << tipo.campos[size_t(n - 1)].columna;
    return cols.join(QStringLiteral(", "));
}

QString Condicion(const QStringList& columnas)
{
    QStringList partes;
    for (const QString& c : columnas) partes << c + QStringLiteral(" = ?");
    return partes.join(QStringLiteral(" AND "));
}

// "UNI_Clave = 5, LIN_Clave = 2": a row named by its key, for messages.
QString NombraLlave(const QStringList& columnas, const QVariantList& valores)
{
    QStringList partes;
    for (int i = 0; i < columnas.size(); ++i)
        partes << columnas.at(i) + QStringLiteral(" = ") + valores.value(i).toString();
    return partes.join(QStringLiteral(", "));
}

} // namespace

const DatosVentana& Datos(Ventana ventana)
{
    static const DatosVentana datos[] = {
        {QStringLiteral("frmExportacionDatos"), QStringLiteral("Exportación de datos para sitios remotos"),
         Archivo::Sitio, true, QStringLiteral("txtDestino"), QStringLiteral("&Destino"), QStringLiteral("cdgDestino")},
        {QStringLiteral("frmImportacionDatos"), QStringLiteral("Importación de datos en sitios remotos"),
         Archivo::Sitio, false, QStringLiteral("txtOrigen"), QStringLiteral("&Origen"), QStringLiteral("cdgOrigen")},
        {QStringLiteral("frmExportacionDatos2"), QStringLiteral("Exportación de datos para oficina central"),
         Archivo::Oficina, true, QStringLiteral("txtDestino"), QStringLiteral("&Destino"), QStringLiteral("cdgDestino")},
        {QStringLiteral("frmImportacionDatos2"), QStringLiteral("Importación de datos en oficina central"),
         Archivo::Oficina, false, QStringLiteral("txtOrigen"), QStringLiteral("&Origen"), QStringLiteral("cdgOrigen")},
    };
    return datos[int(ventana)];
}

QString ArchivoPredeterminado(Ventana ventana, const QString& carpetaPrograma)
{
    QString carpeta = carpetaPrograma;
    if (!carpeta.isEmpty() && !carpeta.endsWith(u'/') && !carpeta.endsWith(u'\\')) carpeta += QDir::separator();
    return carpeta + NombreArchivo(Datos(ventana).archivo);
}

bool LeeEntrada(const QString& ruta, QByteArray& contenido, QString& error)
{
    QFile entrada(ruta);
    if (!entrada.exists()) {
        error = QStringLiteral("No existe el archivo %1. No se importó nada.").arg(QDir::toNativeSeparators(ruta));
        return false;
    }
    if (!entrada.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("No se pudo abrir el archivo %1: %2").arg(QDir::toNativeSeparators(ruta), entrada.errorString());
        return false;
    }
    contenido = entrada.readAll();
    return true;
}

QString ArchivoVacio(const QString& ruta)
{
    return QStringLiteral("El archivo %1 está vacío. No se importó nada.").arg(QDir::toNativeSeparators(ruta));
}

Resultado Exporta(db::Connection& cnn, Archivo archivo, const QString& ruta, Avance* avance)
{
    AvancePuerto puerto;
    Avance& av = avance ? *avance : puerto;
    Resultado r;
    QSaveFile salida(ruta);
    if (!salida.open(QIODevice::WriteOnly)) {
        r.error = QStringLiteral("No se pudo crear el archivo %1: %2").arg(QDir::toNativeSeparators(ruta), salida.errorString());
        return r;
    }
    for (const TipoRegistro& tipo : TiposRegistro(archivo)) {
        db::Recordset cuenta = cnn.execute(QStringLiteral("SELECT COUNT(*) FROM ") + tipo.tabla);
        const int total = int(cuenta.value(0).toLongLong());
        if (total == 0) continue;
        av.Inicia(total);
        av.Paso(0, tipo.leyendaExporta);
        // Ordered by key, so that two exports of the same rows write the same bytes.
        db::Recordset rs = cnn.execute(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                           .arg(Columnas(tipo), tipo.tabla, ColumnasLlave(tipo)));
        int hechos = 0;
        for (const QVariantList& fila : rs.rows()) {
            int campoMalo = -1;
            const auto linea = EscribeRegistro(tipo, fila, &campoMalo);
            if (!linea) {
                QStringList llave;
                QVariantList valores;
                for (int n : tipo.llave) {
                    llave << tipo.campos[size_t(n - 1)].columna;
                    valores << fila.value(n - 1);
                }
                salida.cancelWriting();
                r.error = QStringLiteral("El valor de %1 en la tabla %2 (%3) contiene una coma, que el archivo no puede "
                                         "llevar. No se generó el archivo.")
                              .arg(tipo.campos[size_t(campoMalo)].columna, tipo.tabla, NombraLlave(llave, valores));
                av.Termina();
                return r;
            }
            salida.write(cp1252::encode(*linea));
            salida.write("\r\n", 2);
            ++r.registros;
            if (++hechos % 256 == 0 || hechos == total) av.Paso(hechos, {});
        }
        av.Paso(0, {});
    }
    av.Termina();
    if (!salida.commit()) {
        r.error = QStringLiteral("No se pudo escribir el archivo %1: %2").arg(QDir::toNativeSeparators(ruta), salida.errorString());
        return r;
    }
    r.ok = true;
    return r;
}

namespace {

// One import run: the columns of each table, the documents found present, the headers this
// run inserted.
class Lector {
public:
    Lector(db::Connection& cnn, Archivo archivo) : cnn_(cnn), archivo_(archivo) {}

    // Throws DbError for a refused statement; returns an error text for a bad value.
    QString Procesa(const Registro& registro, Resultado& r);

private:
    // What a type needs on every record, worked out at its first record: its columns' types as
    // the database has them, and its INSERT.
    struct Preparado {
        QList<db::ColumnInfo::Type> tipos;
        QString insercion;
    };
    const Preparado& PreparadoDe(const TipoRegistro& tipo);
    QString Convierte(const TipoRegistro& tipo, int campo, const QVariant& valor, QVariant& salida);
    QHash<int, Preparado> preparados_;
    // Whether a row with these key values is in the table: the table's keys are read once per run
    // and kept up to date with the rows the run inserts, so a record costs one statement.
    bool Existe(const QString& tabla, const QStringList& columnas, const QVariantList& valores);
    void Anota(const QString& tabla, const TipoRegistro& tipo, const QVariantList& valores);
    static QString Firma(int tipo, const QVariantList& valores);
    struct Indice {
        QStringList columnas;
        QSet<QString> firmas;
    };
    QHash<QString, QList<Indice>> indices_;

    db::Connection& cnn_;
    Archivo archivo_;
    QSet<QString> presentes_;   // office headers already in the database: their lines stay out
    QSet<QString> insertados_;  // office headers this run inserted: their lines go in
};

const Lector::Preparado& Lector::PreparadoDe(const TipoRegistro& tipo)
{
    auto it = preparados_.constFind(tipo.tipo);
    if (it != preparados_.constEnd()) return *it;
    QHash<QString, db::ColumnInfo::Type> columnas;
    for (const db::ColumnInfo& c : cnn_.columns(tipo.tabla)) columnas.insert(c.name.toLower(), c.type);
    Preparado p;
    QStringList marcas;
    for (const Campo& c : tipo.campos) {
        p.tipos << columnas.value(c.columna.toLower(), db::ColumnInfo::Type::Text);
        marcas << QStringLiteral("?");
    }
    p.insercion = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tipo.tabla, Columnas(tipo), marcas.join(u','));
    return *preparados_.insert(tipo.tipo, p);
}

QString Lector::Convierte(const TipoRegistro& tipo, int campo, const QVariant& valor, QVariant& salida)
{
    const db::ColumnInfo::Type tipoColumna = PreparadoDe(tipo).tipos.at(campo - 1);
    using T = db::ColumnInfo::Type;
    if (!valor.isValid() || valor.isNull()) {
        salida = tipoColumna == T::Text ? QVariant(QString()) : QVariant();
        return {};
    }
    const int id = valor.metaType().id();
    if (id == QMetaType::QDate) {
        salida = QDateTime(valor.toDate(), QTime(0, 0));
        return {};
    }
    if (id != QMetaType::QString) {
        salida = valor;
        return {};
    }
    const QString texto = valor.toString();
    switch (tipoColumna) {
    case T::Integer:
    case T::Boolean: {
        bool ok = false;
        const qlonglong n = texto.toLongLong(&ok);
        if (!ok) return QStringLiteral("%1: \"%2\" no es un número entero válido.").arg(NombraCampo(tipo, campo), texto);
        salida = n;
        return {};
    }
    case T::Decimal: {
        const auto d = Decimal::parse(texto);
        if (!d) return QStringLiteral("%1: \"%2\" no es un número válido.").arg(NombraCampo(tipo, campo), texto);
        salida = QVariant::fromValue(*d);
        return {};
    }
    case T::Date:
        return QStringLiteral("%1: \"%2\" no es una fecha válida.").arg(NombraCampo(tipo, campo), texto);
    default:
        salida = texto;
        return {};
    }
}

bool Lector::Existe(const QString& tabla, const QStringList& columnas, const QVariantList& valores)
{
    QList<Indice>& deTabla = indices_[tabla.toLower()];
    for (const Indice& i : deTabla)
        if (i.columnas == columnas) return i.firmas.contains(Firma(0, valores));
    Indice nuevo{columnas, {}};
    const db::Recordset rs = cnn_.execute(QStringLiteral("SELECT %1 FROM %2").arg(columnas.join(QStringLiteral(", ")), tabla));
    for (const QVariantList& fila : rs.rows()) nuevo.firmas.insert(Firma(0, fila));
    deTabla.append(nuevo);
    return deTabla.last().firmas.contains(Firma(0, valores));
}

void Lector::Anota(const QString& tabla, const TipoRegistro& tipo, const QVariantList& valores)
{
    for (Indice& i : indices_[tabla.toLower()]) {
        QVariantList clave;
        for (const QString& c : i.columnas)
            for (size_t k = 0; k < tipo.campos.size(); ++k)
                if (tipo.campos[k].columna.compare(c, Qt::CaseInsensitive) == 0) clave << valores.value(int(k));
        i.firmas.insert(Firma(0, clave));
    }
}

QString Lector::Firma(int tipo, const QVariantList& valores)
{
    QStringList partes{QString::number(tipo)};
    for (const QVariant& v : valores) {
        if (v.isNull() || !v.isValid()) partes << QStringLiteral("\x01");
        else if (v.metaType() == QMetaType::fromType<Decimal>()) partes << v.value<Decimal>().toString();
        else partes << v.toString();
    }
    return partes.join(QChar(0x1F));
}

QString Lector::Procesa(const Registro& registro, Resultado& r)
{
    const TipoRegistro& tipo = *registro.tipo;
    QVariantList valores;
    for (int i = 1; i <= int(tipo.campos.size()); ++i) {
        QVariant v;
        const QString error = Convierte(tipo, i, registro.valores.value(i - 1), v);
        if (!error.isEmpty()) return error;
        valores << v;
    }
    auto valorDe = [&](const QString& columna) -> std::optional<QVariant> {
        for (size_t i = 0; i < tipo.campos.size(); ++i)
            if (tipo.campos[i].columna.compare(columna, Qt::CaseInsensitive) == 0) return valores.value(int(i));
        return std::nullopt;
    };

    // A line needs its header, and an office document found present keeps its lines out.
    if (tipo.tipoPadre) {
        const TipoRegistro* padre = BuscaTipo(archivo_, tipo.tipoPadre);
        QStringList columnas;
        QVariantList clave;
        for (int n : padre->llave) {
            columnas << padre->campos[size_t(n - 1)].columna;
            clave << valorDe(columnas.last()).value_or(QVariant());
        }
        const QString firma = Firma(padre->tipo, clave);
        if (archivo_ == Archivo::Oficina) {
            if (presentes_.contains(firma)) return {};
            if (!insertados_.contains(firma)) {
                if (Existe(padre->tabla, columnas, clave)) return {};
                return QStringLiteral("el registro de tipo %1 no tiene su encabezado (%2) en el archivo ni en la base "
                                      "de datos.")
                    .arg(tipo.tipo)
                    .arg(NombraLlave(columnas, clave));
            }
        } else if (!Existe(padre->tabla, columnas, clave)) {
            return QStringLiteral("el registro de tipo %1 no tiene su registro padre (%2) en el archivo ni en la base "
                                  "de datos.")
                .arg(tipo.tipo)
                .arg(NombraLlave(columnas, clave));
        }
    }

    QStringList llave;
    QVariantList valoresLlave;
    for (int n : tipo.llave) {
        llave << tipo.campos[size_t(n - 1)].columna;
        valoresLlave << valores.value(n - 1);
    }
    const bool productos = archivo_ == Archivo::Sitio && tipo.tipo == 10;
    if (Existe(tipo.tabla, llave, valoresLlave)) {
        if (archivo_ == Archivo::Oficina && !tipo.tipoPadre) {
            presentes_.insert(Firma(tipo.tipo, valoresLlave));
            ++r.documentosExistentes;
        }
        if (tipo.soloInserta) return {};
        QStringList sets;
        QVariantList params;
        for (size_t i = 0; i < tipo.campos.size(); ++i) {
            if (std::find(tipo.llave.begin(), tipo.llave.end(), int(i + 1)) != tipo.llave.end()) continue;
            // A product found by its code keeps its own internal key.
            if (productos && i == 0) continue;
            sets << tipo.campos[i].columna + QStringLiteral(" = ?");
            params << valores.value(int(i));
        }
        params << valoresLlave;
        cnn_.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(tipo.tabla, sets.join(QStringLiteral(", ")), Condicion(llave)),
                     params);
        return {};
    }
    if (productos && Existe(tipo.tabla, {QStringLiteral("PRD_Clave")}, {valores.value(0)})) {
        // The site already uses this internal key for another product: the next free one.
        db::Recordset rs = cnn_.execute(QStringLiteral("SELECT COALESCE(MAX(PRD_Clave), 0) + 1 FROM GEN_Producto"));
        valores[0] = rs.value(0).toLongLong();
    }
    cnn_.execute(PreparadoDe(tipo).insercion, valores);
    Anota(tipo.tabla, tipo, valores);
    if (archivo_ == Archivo::Oficina && !tipo.tipoPadre) insertados_.insert(Firma(tipo.tipo, valoresLlave));
    return {};
}

} // namespace

Resultado Importa(db::Connection& cnn, Archivo archivo, const QString& ruta, Avance* avance)
{
    Resultado r;
    QByteArray contenido;
    if (!LeeEntrada(ruta, contenido, r.error)) return r;
    const QList<Linea> lineas = SeparaLineas(contenido);
    if (lineas.isEmpty()) {
        r.error = ArchivoVacio(ruta);
        return r;
    }

    AvancePuerto puerto;
    Avance& av = avance ? *avance : puerto;
    const std::vector<TipoRegistro>& tipos = TiposRegistro(archivo);
    const int desplazamiento = tipos.front().tipo - 1;
    av.Inicia(int(tipos.size()));

    Lector lector(cnn, archivo);
    int lineaActual = 0;
    int tipoAnterior = 0;
    int sinPintar = 0;
    cnn.BeginTrans();
    try {
        for (const Linea& linea : lineas) {
            lineaActual = linea.numero;
            const LecturaRegistro leido = LeeRegistro(archivo, linea.bytes);
            QString error = leido.error;
            if (error.isEmpty() && leido.registro->tipo) {
                const TipoRegistro& tipo = *leido.registro->tipo;
                // The bar moves with the type; the window repaints every few hundred lines.
                if (tipo.tipo != tipoAnterior || ++sinPintar >= 256) {
                    av.Paso(tipo.tipo - desplazamiento, tipo.tipo != tipoAnterior ? tipo.leyendaImporta : QString());
                    tipoAnterior = tipo.tipo;
                    sinPintar = 0;
                }
                try {
                    error = lector.Procesa(*leido.registro, r);
                } catch (const db::DbError& e) {
                    error = QStringLiteral("la base de datos rechazó el registro de tipo %1: %2").arg(tipo.tipo).arg(e.description());
                }
                ++r.registros;
            }
            if (!error.isEmpty()) {
                cnn.RollbackTrans();
                av.Termina();
                r.error = QStringLiteral("Línea %1: %2\nNo se importó ningún registro del archivo.").arg(linea.numero).arg(error);
                r.registros = 0;
                r.documentosExistentes = 0;
                return r;
            }
        }
        lineaActual = 0;
        cnn.CommitTrans();
    } catch (const db::DbError& e) {
        // A statement outside a record's own work, or the commit (a reference the file's rows
        // name and nobody has): nothing was written.
        cnn.RollbackTrans();
        av.Termina();
        r.error = (lineaActual ? QStringLiteral("Línea %1: ").arg(lineaActual) : QString())
                  + QStringLiteral("los registros del archivo hacen referencia a datos que no existen o fueron "
                                   "rechazados por la base de datos (%1).\nNo se importó ningún registro del archivo.")
                        .arg(e.description());
        r.registros = 0;
        r.documentosExistentes = 0;
        return r;
    }
    av.Termina();
    r.ok = true;
    return r;
}

bool Procesa(Ventana ventana, const QString& ruta, Avance* avance, const std::function<void()>& antesDelMensaje)
{
    const DatosVentana& datos = Datos(ventana);
    Resultado r;
    try {
        r = datos.escribe ? Exporta(gCnn, datos.archivo, ruta, avance) : Importa(gCnn, datos.archivo, ruta, avance);
    } catch (const db::DbError& e) {
        if (avance) avance->Termina();
        r.ok = false;
        r.error = QStringLiteral("Error número: %1, %2").arg(e.nativeNumber()).arg(e.description());
    }
    if (antesDelMensaje) antesDelMensaje();
    if (!r.ok) {
        MsgBox(r.error, vbExclamation, datos.caption);
        return false;
    }
    QString texto = QStringLiteral("Proceso terminado con exito.");
    if (r.documentosExistentes > 0)
        texto += QStringLiteral("\n\n%1 documento(s) ya estaban en la base de datos; se dejaron como estaban, sin "
                                "agregarles renglones.")
                     .arg(r.documentosExistentes);
    MsgBox(texto, vbInformation + vbOKOnly, datos.caption);
    return true;
}

} // namespace talvero::intercambio
