#include "exchange/intercambio.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/db/trozos.h"
#include "core/db/transaccion.h"
#include "core/platform/cp1252.h"
#include "core/platform/ui.h"
#include "core/base/decimal.h"
#include "core/servicios/globales_archivos.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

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
    for (const Campo& c : tipo.campos)
        cols << c.columna;
    return cols.join(QStringLiteral(", "));
}

QString ColumnasLlave(const TipoRegistro& tipo)
{
    QStringList cols;
    for (int n : tipo.llave)
        cols << tipo.campos[size_t(n - 1)].columna;
    return cols.join(QStringLiteral(", "));
}

QString Condicion(const QStringList& columnas)
{
    QStringList partes;
    for (const QString& c : columnas)
        partes << c + QStringLiteral(" = ?");
    return partes.join(QStringLiteral(" AND "));
}

// A file as the messages name it: by its name in the program folder, whole where the clerk put it.
QString ArchivoDelMensaje(const QString& ruta)
{
    return GLOBALES::ArchivoParaMensaje(ruta, gRutaApp.isEmpty() ? gDirectorioPrograma : gRutaApp);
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
         Archivo::Oficina, true, QStringLiteral("txtDestino"), QStringLiteral("&Destino"),
         QStringLiteral("cdgDestino")},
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
        error = QStringLiteral("No existe el archivo %1. No se importó nada.").arg(ArchivoDelMensaje(ruta));
        return false;
    }
    if (!entrada.open(QIODevice::ReadOnly)) {
        error =
            QStringLiteral("No se pudo abrir el archivo %1: %2").arg(ArchivoDelMensaje(ruta), entrada.errorString());
        return false;
    }
    contenido = entrada.readAll();
    return true;
}

QString ArchivoVacio(const QString& ruta)
{
    return QStringLiteral("El archivo %1 está vacío. No se importó nada.").arg(ArchivoDelMensaje(ruta));
}

Resultado Exporta(db::Connection& cnn, Archivo archivo, const QString& ruta, Avance* avance)
{
    AvancePuerto puerto;
    Avance& av = avance ? *avance : puerto;
    Resultado r;
    QSaveFile salida(ruta);
    if (!salida.open(QIODevice::WriteOnly)) {
        r.error =
            QStringLiteral("No se pudo crear el archivo %1: %2").arg(ArchivoDelMensaje(ruta), salida.errorString());
        return r;
    }
    for (const TipoRegistro& tipo : TiposRegistro(archivo)) {
        db::Recordset cuenta = cnn.execute(QStringLiteral("SELECT COUNT(*) FROM ") + tipo.tabla);
        const int total = int(cuenta.value(0).toLongLong());
        if (total == 0) continue;
        av.Inicia(total);
        av.Paso(0, tipo.leyendaExporta);
        // Ordered by key, so that two exports of the same rows write the same bytes.
        db::Recordset rs = cnn.execute(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(Columnas(tipo), tipo.tabla, ColumnasLlave(tipo)));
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
                r.error =
                    QStringLiteral("El valor de %1 en la tabla %2 (%3) contiene una coma, que el archivo no puede "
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
        r.error =
            QStringLiteral("No se pudo escribir el archivo %1: %2").arg(ArchivoDelMensaje(ruta), salida.errorString());
        return r;
    }
    r.ok = true;
    return r;
}

namespace {

// Where a run stopped: the line and what is wrong there.
struct Fallo {
    int linea = 0;
    QString texto;
};

// A run's record of which key values a table holds: read once per run, and kept up to date
// with the rows the run inserts, so that looking a record up costs no statement.
struct Indice {
    QString tabla;
    QStringList columnas;
    QSet<QString> firmas;
    // The fields of each type of the table that give this index's columns (-1: the type lacks it).
    QHash<int, std::vector<int>> posiciones;
};

// One import run: what each type needs on every record, the documents found present, the
// headers this run inserted, and the rows waiting to go to the database together.
class Lector {
public:
    Lector(db::Connection& cnn, Archivo archivo) : cnn_(cnn), archivo_(archivo) {}

    // A record of the line `linea`; a refused statement or a bad value stops the run there.
    // The record's values are taken as they are: the reader has converted them to their columns'
    // kinds (Destinos).
    std::optional<Fallo> Procesa(Registro& registro, int linea, Resultado& r);
    // The kinds of the columns each type of the file goes to, as the database has them.
    const Destinos& DestinosDeColumnas();
    // The rows still waiting, written; called at the end of the file.
    std::optional<Fallo> Termina();

private:
    // What a type needs on every record, worked out at its first record.
    struct Preparado {
        const TipoRegistro* tipo = nullptr;
        std::vector<int> llave; // 0-based fields of its key
        QStringList columnasLlave;
        Indice* propio = nullptr;            // its table by its key
        const TipoRegistro* padre = nullptr; // a line's header type
        std::vector<int> llavePadre;         // the fields giving the header's key (-1: none)
        QStringList columnasPadre;
        Indice* dePadre = nullptr;  // the header's table by its key
        Indice* porClave = nullptr; // products: GEN_Producto by PRD_Clave
        QString actualizacion;      // UPDATE of the fields outside the key
        std::vector<int> camposActualizados;
        std::vector<Clase> clasesActualizadas; // the kind of each, which decides its parameters
        QStringList columnas;                  // its table's columns, one for each field
    };
    Preparado& PreparadoDe(const TipoRegistro& tipo);
    Indice* IndiceDe(const QString& tabla, const QStringList& columnas);
    // The row in every index of its table; `propia` and `deClave` are its signatures in its type's
    // own index and, for products, in the index by internal key.
    void Anota(const Preparado& p, const QVariantList& valores, const QString& propia, const QString& deClave);
    static QString Firma(int tipo, const QVariantList& valores);
    static QString Firma(int tipo, const QVariantList& valores, const std::vector<int>& campos);
    // The rows waiting, written in one multi-row write; a refused row names its line.
    std::optional<Fallo> Vacia();
    // Whether the table now holds a row of the record's key, which this run had not found.
    bool EscritoPorOtro(const Preparado& p, const QVariantList& valores);
    // The steps of Procesa.
    bool FueraPorPadre(const Preparado& p, const TipoRegistro& tipo, const QVariantList& valores, int linea);
    void Actualiza(const Preparado& p, const QVariantList& valores);
    void ClaveLibre(const Preparado& p, QVariantList& valores, QString& propia, QString& deClave);
    std::optional<Fallo> Encola(Preparado& p, const TipoRegistro& tipo, QVariantList& valores, const QString& propia,
                                const QString& deClave, int linea);

    db::Connection& cnn_;
    Archivo archivo_;
    std::unordered_map<int, Preparado> preparados_; // node-based: pendienteDe_ stays valid
    std::optional<Destinos> destinos_;
    std::vector<std::unique_ptr<Indice>> indices_;
    QSet<QString> presentes_;  // office headers already in the database: their lines stay out
    QSet<QString> insertados_; // office headers this run inserted: their lines go in

    // Rows inserted by the run but not written yet, all of one type, and their lines. They go
    // when kFilasPorEscritura have gathered (a server takes them in one statement), when another
    // type comes, or before anything else is read or written.
    static constexpr int kFilasPorEscritura = 1024;
    Preparado* pendienteDe_ = nullptr;
    QList<QVariantList> pendientes_;
    std::vector<int> lineasPendientes_;
};

Lector::Preparado& Lector::PreparadoDe(const TipoRegistro& tipo)
{
    auto it = preparados_.find(tipo.tipo);
    if (it != preparados_.end()) return it->second;
    Preparado p;
    p.tipo = &tipo;
    for (int n : tipo.llave) {
        p.llave.push_back(n - 1);
        p.columnasLlave << tipo.campos[size_t(n - 1)].columna;
    }
    auto campoDe = [&](const QString& columna) {
        for (size_t i = 0; i < tipo.campos.size(); ++i)
            if (tipo.campos[i].columna.compare(columna, Qt::CaseInsensitive) == 0) return int(i);
        return -1;
    };
    for (const Campo& c : tipo.campos)
        p.columnas << c.columna;
    p.propio = IndiceDe(tipo.tabla, p.columnasLlave);
    if (tipo.tipoPadre) {
        p.padre = BuscaTipo(archivo_, tipo.tipoPadre);
        for (int n : p.padre->llave) {
            p.columnasPadre << p.padre->campos[size_t(n - 1)].columna;
            p.llavePadre.push_back(campoDe(p.columnasPadre.last()));
        }
        p.dePadre = IndiceDe(p.padre->tabla, p.columnasPadre);
    }
    const bool productos = archivo_ == Archivo::Sitio && tipo.tipo == 10;
    if (productos) p.porClave = IndiceDe(tipo.tabla, {QStringLiteral("PRD_Clave")});
    QStringList sets;
    for (size_t i = 0; i < tipo.campos.size(); ++i) {
        if (std::find(p.llave.begin(), p.llave.end(), int(i)) != p.llave.end()) continue;
        // A product found by its code keeps its own internal key.
        if (productos && i == 0) continue;
        // A flag or a date the file writes with less than the row holds keeps the row's value when
        // the file's says the same (any true flag for "1", any time of that day for a date), so
        // an export read back into its own database changes nothing.
        const QString& columna = tipo.campos[i].columna;
        switch (tipo.campos[i].clase) {
        case Clase::Bandera:
            sets << columna + QStringLiteral(" = CASE WHEN ? = 0 THEN 0 WHEN %1 <> 0 THEN %1 ELSE ? END").arg(columna);
            break;
        case Clase::Fecha:
            sets << columna + QStringLiteral(" = CASE WHEN %1 >= ? AND %1 < ? THEN %1 ELSE ? END").arg(columna);
            break;
        default:
            sets << columna + QStringLiteral(" = ?");
            break;
        }
        p.camposActualizados.push_back(int(i));
        p.clasesActualizadas.push_back(tipo.campos[i].clase);
    }
    p.actualizacion = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                          .arg(tipo.tabla, sets.join(QStringLiteral(", ")), Condicion(p.columnasLlave));
    return preparados_.emplace(tipo.tipo, std::move(p)).first->second;
}

Indice* Lector::IndiceDe(const QString& tabla, const QStringList& columnas)
{
    for (const auto& i : indices_)
        if (i->columnas == columnas && i->tabla.compare(tabla, Qt::CaseInsensitive) == 0) return i.get();
    // The table as it stands, with the rows this run has inserted so far.
    if (const auto fallo = Vacia()) throw *fallo;
    auto nuevo = std::make_unique<Indice>();
    nuevo->tabla = tabla;
    nuevo->columnas = columnas;
    const db::Recordset rs =
        cnn_.execute(QStringLiteral("SELECT %1 FROM %2").arg(columnas.join(QStringLiteral(", ")), tabla));
    for (const QVariantList& fila : rs.rows())
        nuevo->firmas.insert(Firma(0, fila));
    indices_.push_back(std::move(nuevo));
    return indices_.back().get();
}

void Lector::Anota(const Preparado& p, const QVariantList& valores, const QString& propia, const QString& deClave)
{
    const TipoRegistro& tipo = *p.tipo;
    for (const auto& i : indices_) {
        if (i.get() == p.propio || (p.porClave && i.get() == p.porClave)) {
            i->firmas.insert(i.get() == p.propio ? propia : deClave);
            continue;
        }
        if (i->tabla.compare(tipo.tabla, Qt::CaseInsensitive) != 0) continue;
        auto pos = i->posiciones.find(tipo.tipo);
        if (pos == i->posiciones.end()) {
            std::vector<int> campos;
            for (const QString& c : i->columnas)
                for (size_t k = 0; k < tipo.campos.size(); ++k)
                    if (tipo.campos[k].columna.compare(c, Qt::CaseInsensitive) == 0) campos.push_back(int(k));
            pos = i->posiciones.insert(tipo.tipo, campos);
        }
        i->firmas.insert(Firma(0, valores, *pos));
    }
}

// The key values as one text: the type, then each value (Null apart), unit-separated.
QString Lector::Firma(int tipo, const QVariantList& valores)
{
    std::vector<int> todos(size_t(valores.size()));
    for (int i = 0; i < int(valores.size()); ++i)
        todos[size_t(i)] = i;
    return Firma(tipo, valores, todos);
}

QString Lector::Firma(int tipo, const QVariantList& valores, const std::vector<int>& campos)
{
    QString firma = QString::number(tipo);
    for (int k : campos) {
        firma += QChar(0x1F);
        const QVariant v = k >= 0 ? valores.value(k) : QVariant();
        if (v.isNull() || !v.isValid())
            firma += QChar(0x01);
        else if (v.metaType() == QMetaType::fromType<Decimal>())
            firma += v.value<Decimal>().toString();
        else if (v.metaType().id() == QMetaType::QDate)
            firma += FormatoFechaHora(QDateTime(v.toDate(), QTime(0, 0)));
        else if (v.metaType().id() == QMetaType::QDateTime)
            firma += FormatoFechaHora(v.toDateTime());
        else
            firma += v.toString();
    }
    return firma;
}

std::optional<Fallo> Lector::Vacia()
{
    if (lineasPendientes_.empty()) return std::nullopt;
    Preparado& p = *pendienteDe_;
    auto rechazo = [&](qsizetype fila, const db::DbError& e) {
        const QVariantList& valores = pendientes_.at(fila);
        if (e.nativeNumber() == db::native::DuplicateKey && EscritoPorOtro(p, valores)) {
            // Another workstation wrote the row after this run read the table: the file is not at
            // fault, and a second run finds the row and keeps it.
            QVariantList clave;
            for (int k : p.llave)
                clave << valores.value(k);
            return Fallo{lineasPendientes_[size_t(fila)],
                         QStringLiteral("otro usuario guardó el registro de tipo %1 (%2) mientras se importaba el "
                                        "archivo; vuelva a procesarlo.")
                             .arg(p.tipo->tipo)
                             .arg(NombraLlave(p.columnasLlave, clave))};
        }
        return Fallo{lineasPendientes_[size_t(fila)],
                     QStringLiteral("la base de datos rechazó el registro de tipo %1: %2")
                         .arg(p.tipo->tipo)
                         .arg(e.description())};
    };
    try {
        db::InsertaFilas(cnn_, p.tipo->tabla, p.columnas, pendientes_);
    } catch (const db::DbError& e) {
        // The refused write undid itself: its rows one by one find the line at fault.
        for (qsizetype i = 0; i < pendientes_.size(); ++i) {
            try {
                db::InsertaFilas(cnn_, p.tipo->tabla, p.columnas, {pendientes_.at(i)});
            } catch (const db::DbError& uno) {
                return rechazo(i, uno);
            }
        }
        return rechazo(0, e);
    }
    pendientes_.clear(); // keeps its room for the next rows
    lineasPendientes_.clear();
    pendienteDe_ = nullptr;
    return std::nullopt;
}

bool Lector::EscritoPorOtro(const Preparado& p, const QVariantList& valores)
{
    QVariantList clave;
    for (int k : p.llave)
        clave << valores.value(k);
    try {
        return !cnn_.execute(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(p.tipo->tabla, Condicion(p.columnasLlave)),
                             clave)
                    .eof();
    } catch (const db::DbError&) {
        return false;
    }
}

std::optional<Fallo> Lector::Termina()
{
    return Vacia();
}

const Destinos& Lector::DestinosDeColumnas()
{
    if (destinos_) return *destinos_;
    using T = db::ColumnInfo::Type;
    Destinos d;
    for (const TipoRegistro& tipo : TiposRegistro(archivo_)) {
        QHash<QString, T> columnas;
        for (const db::ColumnInfo& c : cnn_.columns(tipo.tabla))
            columnas.insert(c.name.toLower(), c.type);
        std::vector<Destino>& deTipo = d[tipo.tipo];
        for (const Campo& c : tipo.campos) {
            switch (columnas.value(c.columna.toLower(), T::Text)) {
            case T::Integer:
            case T::Boolean:
                deTipo.push_back(Destino::Entero);
                break;
            case T::Decimal:
                deTipo.push_back(Destino::Numero);
                break;
            case T::Date:
                deTipo.push_back(Destino::Fecha);
                break;
            default:
                deTipo.push_back(Destino::Texto);
                break;
            }
        }
    }
    return *(destinos_ = std::move(d));
}

// A line needs its header, and an office document found present keeps its lines out: true for a
// line left out; a line whose header is nowhere throws its refusal.
bool Lector::FueraPorPadre(const Preparado& p, const TipoRegistro& tipo, const QVariantList& valores, int linea)
{
    if (!p.padre) return false;
    const auto clave = [&] {
        QVariantList c;
        for (int k : p.llavePadre)
            c << (k >= 0 ? valores.value(k) : QVariant());
        return NombraLlave(p.columnasPadre, c);
    };
    if (archivo_ == Archivo::Oficina) {
        const QString firma = Firma(p.padre->tipo, valores, p.llavePadre);
        if (presentes_.contains(firma)) return true;
        if (insertados_.contains(firma)) return false;
        if (p.dePadre->firmas.contains(Firma(0, valores, p.llavePadre))) return true;
        throw Fallo{linea, QStringLiteral("el registro de tipo %1 no tiene su encabezado (%2) en el archivo ni en "
                                          "la base de datos.")
                               .arg(tipo.tipo)
                               .arg(clave())};
    }
    if (p.dePadre->firmas.contains(Firma(0, valores, p.llavePadre))) return false;
    throw Fallo{linea, QStringLiteral("el registro de tipo %1 no tiene su registro padre (%2) en el archivo ni en "
                                      "la base de datos.")
                           .arg(tipo.tipo)
                           .arg(clave())};
}

// A row the table holds already: its fields outside the key written over.
void Lector::Actualiza(const Preparado& p, const QVariantList& valores)
{
    QVariantList params;
    for (size_t n = 0; n < p.camposActualizados.size(); ++n) {
        const QVariant& v = valores.value(p.camposActualizados[n]);
        if (p.clasesActualizadas[n] == Clase::Bandera) {
            params << v << v;
        } else if (p.clasesActualizadas[n] == Clase::Fecha) {
            const QDateTime dia = v.isNull() ? QDateTime() : v.toDateTime();
            const QVariant nada{QMetaType(QMetaType::QDateTime)};
            params << (dia.isValid() ? QVariant(dia) : nada) << (dia.isValid() ? QVariant(dia.addDays(1)) : nada) << v;
        } else {
            params << v;
        }
    }
    for (int k : p.llave)
        params << valores.value(k);
    cnn_.execute(p.actualizacion, params);
}

// The site already uses the product's internal key for another product: the next free one, and
// the row's signatures with it.
void Lector::ClaveLibre(const Preparado& p, QVariantList& valores, QString& propia, QString& deClave)
{
    db::Recordset rs = cnn_.execute(QStringLiteral("SELECT COALESCE(MAX(PRD_Clave), 0) + 1 FROM GEN_Producto"));
    valores[0] = rs.value(0).toLongLong();
    if (std::find(p.llave.begin(), p.llave.end(), 0) != p.llave.end()) propia = Firma(0, valores, p.llave);
    deClave = Firma(0, valores, {0});
}

// A new row among the run's inserts, written once a batch of them has gathered.
std::optional<Fallo> Lector::Encola(Preparado& p, const TipoRegistro& tipo, QVariantList& valores,
                                    const QString& propia, const QString& deClave, int linea)
{
    Anota(p, valores, propia, deClave);
    if (archivo_ == Archivo::Oficina && !tipo.tipoPadre) insertados_.insert(Firma(tipo.tipo, valores, p.llave));
    if (pendienteDe_ != &p) {
        if (auto fallo = Vacia()) return fallo;
        pendientes_.reserve(kFilasPorEscritura);
    }
    pendienteDe_ = &p;
    pendientes_.append(std::move(valores));
    lineasPendientes_.push_back(linea);
    if (int(lineasPendientes_.size()) == kFilasPorEscritura) return Vacia();
    return std::nullopt;
}

std::optional<Fallo> Lector::Procesa(Registro& registro, int linea, Resultado& r)
{
    const TipoRegistro& tipo = *registro.tipo;
    try {
        Preparado& p = PreparadoDe(tipo);
        QVariantList& valores = registro.valores;
        if (FueraPorPadre(p, tipo, valores, linea)) return std::nullopt;
        QString propia = Firma(0, valores, p.llave);
        if (p.propio->firmas.contains(propia)) {
            if (archivo_ == Archivo::Oficina && !tipo.tipoPadre) {
                presentes_.insert(Firma(tipo.tipo, valores, p.llave));
                ++r.documentosExistentes;
            }
            if (tipo.soloInserta) return std::nullopt;
            // The row may still be waiting among the run's inserts.
            if (auto fallo = Vacia()) return fallo;
            Actualiza(p, valores);
            return std::nullopt;
        }
        QString deClave = p.porClave ? Firma(0, valores, {0}) : QString();
        if (p.porClave && p.porClave->firmas.contains(deClave)) {
            if (auto fallo = Vacia()) return fallo;
            ClaveLibre(p, valores, propia, deClave);
        }
        return Encola(p, tipo, valores, propia, deClave, linea);
    } catch (const Fallo& f) {
        return f;
    } catch (const db::DbError& e) {
        return Fallo{
            linea,
            QStringLiteral("la base de datos rechazó el registro de tipo %1: %2").arg(tipo.tipo).arg(e.description())};
    }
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
    db::Transaccion transaccion(cnn);
    auto detiene = [&](const Fallo& f) {
        transaccion.rollback();
        av.Termina();
        r.error = QStringLiteral("Línea %1: %2\nNo se importó ningún registro del archivo.").arg(f.linea).arg(f.texto);
        r.registros = 0;
        r.documentosExistentes = 0;
        return r;
    };
    QVariantList libre; // a line's list serves the next line unless its row waits to be written
    try {
        // A table that takes many of the file's rows has its foreign keys checked once, at the
        // commit, over all of them.
        QHash<QString, qsizetype> filasPorTabla;
        for (const Linea& linea : lineas)
            if (const TipoRegistro* tipo = TipoDeLinea(archivo, linea.bytes)) ++filasPorTabla[tipo->tabla];
        for (auto it = filasPorTabla.cbegin(); it != filasPorTabla.cend(); ++it)
            cnn.checkForeignKeysInBulk(it.key(), it.value());
        const Destinos& destinos = lector.DestinosDeColumnas();
        for (const Linea& linea : lineas) {
            lineaActual = linea.numero;
            LecturaRegistro leido = LeeRegistro(archivo, linea.bytes, &destinos, std::exchange(libre, {}));
            if (!leido.error.isEmpty()) return detiene(Fallo{linea.numero, leido.error});
            if (!leido.registro->tipo) continue;
            const TipoRegistro& tipo = *leido.registro->tipo;
            // The bar moves with the type; the window repaints every few hundred lines.
            if (tipo.tipo != tipoAnterior || ++sinPintar >= 256) {
                av.Paso(tipo.tipo - desplazamiento, tipo.tipo != tipoAnterior ? tipo.leyendaImporta : QString());
                tipoAnterior = tipo.tipo;
                sinPintar = 0;
            }
            if (const auto fallo = lector.Procesa(*leido.registro, linea.numero, r)) return detiene(*fallo);
            libre = std::move(leido.registro->valores);
            ++r.registros;
        }
        lineaActual = 0;
        if (const auto fallo = lector.Termina()) return detiene(*fallo);
        transaccion.commit();
    } catch (const db::DbError& e) {
        // A statement outside a record's own work, or the commit (a reference the file's rows
        // name and nobody has): nothing was written.
        transaccion.rollback();
        av.Termina();
        r.error = (lineaActual ? QStringLiteral("Línea %1: ").arg(lineaActual) : QString()) +
                  QStringLiteral("los registros del archivo hacen referencia a datos que no existen o fueron "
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
        // What failed before the run's own handling (an import's transaction that cannot begin),
        // and what became of the work, as the run itself words it.
        r.error =
            QStringLiteral("Error número: %1, %2\n%3")
                .arg(e.nativeNumber())
                .arg(e.description(), datos.escribe ? QStringLiteral("No se generó el archivo.")
                                                    : QStringLiteral("No se importó ningún registro del archivo."));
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
