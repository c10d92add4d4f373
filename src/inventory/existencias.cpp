// The posting rule through the database: lock, read the four rows, value the line in memory
// (posicion.cpp), write the rows, their mirror and the kardex line.
#include "inventory/existencias.h"

#include "core/db/connection.h"
#include "core/servicios/globales_codigos.h"
#include "inventory/columnas.h"

#include <QRandomGenerator>
#include <QThread>
#include <algorithm>

namespace talvero::Inventario {

namespace {

namespace col = columnas;

// The read of a line's four rows, per kind (each kind reads the columns it writes); the texts
// are built once, before any thread posts.
const QString& sqlLeeFilas(int tipo)
{
    static const QHash<int, QString> textos = [] {
        QHash<int, QString> t;
        for (int k : {int(kCompra), int(kEntrada), int(kSalida), int(kAjuste)})
            t.insert(k, QStringLiteral("SELECT %1 FROM INV_Existencias WHERE EMP_Clave = ? AND PRD_Codigo = ? AND "
                                       "((EXI_AAAAMMProceso = 999999 AND ALM_Clave IN (0, ?)) OR "
                                       "(EXI_AAAAMMProceso = ? AND ALM_Clave = 0) OR "
                                       "(EXI_AAAAMMProceso = ? AND ALM_Clave = ?))")
                            .arg(columnas::ListaSelect(columnas::DeTipo(k))));
        return t;
    }();
    const auto it = textos.constFind(tipo);
    return it != textos.cend() ? *it : *textos.constFind(int(kEntrada));
}

LineaKardex lineaDe(const DocumentoExistencias& d, const RenglonExistencias& r)
{
    LineaKardex l;
    l.empresa = d.empresa;
    l.producto = r.producto;
    l.almacen = r.almacen > 0 ? r.almacen : d.almacen;
    l.fecha = QDateTime(d.fecha, QTime(0, 0));
    l.forClave = d.forClave;
    l.folio = d.folio;
    l.tipo = d.tipo;
    l.tipoDocumento = d.tipoDocumento;
    l.renglon = r.renglon;
    l.tesClave = d.tesClave;
    l.todClave = d.todClave;
    l.observacion = d.observacion.left(120);
    l.vendidoA = d.vendidoA.left(120);
    l.fechaProcesada = d.fechaProcesada;
    l.cantidad = Almacenable(r.cantidad);
    l.importe = Almacenable(r.importe);
    l.costoUnitario = Almacenable(r.costo);
    l.actualizaCosto = d.tipo == kCompra || d.actualizaCosto;
    l.proveedor = r.proveedor;
    l.importeOriginal = r.importeOriginal;
    l.descuentos = r.descuentos;
    l.gastos = r.gastos;
    return l;
}

ResultadoRenglon postea(db::Connection& cnn, const DocumentoExistencias& d, const RenglonExistencias& r)
{
    LineaKardex l = lineaDe(d, r);
    if (LineaSinEfecto(l)) return {};
    l.producto = NormalizaCodigo(l.producto);
    if (LineaSinEfecto(l)) return {};
    if (l.almacen <= 0)
        throw db::DbError(db::native::Other,
                          QStringLiteral("El renglón %1 del producto %2 no indica el almacén que afecta")
                              .arg(r.renglon)
                              .arg(l.producto));
    const QDate fecha = d.fecha;
    const int anio = PeriodoAnio(fecha);
    const int mes = PeriodoMes(fecha);

    std::array<FilaExistencia, 4> filas;
    const int llaves[4][2] = {{kPeriodoActual, 0}, {anio, 0}, {kPeriodoActual, l.almacen}, {mes, l.almacen}};
    for (int i = 0; i < 4; ++i) {
        filas[size_t(i)].periodo = llaves[i][0];
        filas[size_t(i)].almacen = llaves[i][1];
    }
    const QList<int>& columnas = col::DeTipo(l.tipo);
    db::Recordset rs =
        cnn.execute(sqlLeeFilas(l.tipo), {l.empresa, l.producto, l.almacen, anio, mes, l.almacen});
    for (; !rs.eof(); rs.moveNext()) {
        FilaExistencia leida = col::LeeFila(rs, columnas);
        for (FilaExistencia& f : filas)
            if (f.periodo == leida.periodo && f.almacen == leida.almacen) f = leida;
    }
    std::array<bool, 4> existian{};
    for (int i = 0; i < 4; ++i) existian[size_t(i)] = filas[size_t(i)].existe;

    const bool conKardex = AplicaLinea({&filas[0], &filas[1], &filas[2], &filas[3]}, l);

    QList<const FilaExistencia*> nuevas, existentes, espejo;
    for (int i = 0; i < 4; ++i) {
        const FilaExistencia& f = filas[size_t(i)];
        if (!f.existe) continue;
        (existian[size_t(i)] ? existentes : nuevas) << &f;
        espejo << &f;
    }
    if (!nuevas.isEmpty())
        cnn.execute(col::Insertar(QStringLiteral("INV_Existencias"), columnas, int(nuevas.size())),
                    col::ValoresFilas(l.empresa, l.producto, nuevas, columnas));
    if (!existentes.isEmpty())
        cnn.execute(col::Actualizar(QStringLiteral("INV_Existencias"), columnas, int(existentes.size())),
                    col::ValoresFilas(l.empresa, l.producto, existentes, columnas));
    if (!conKardex) return {};
    cnn.execute(col::Actualizar(QStringLiteral("INV_ExiGlobal"), col::Espejo(), int(espejo.size())),
                col::ValoresFilas(l.empresa, l.producto, espejo, col::Espejo()));

    // The earlier lines whose later lines all lay after this one's date now have it as the
    // least later date; then the line itself, the last of its warehouse.
    cnn.execute(QStringLiteral("UPDATE INV_Kardex SET KAR_FechaMinPosterior = ? WHERE EMP_Clave = ? AND "
                               "PRD_Codigo = ? AND ALM_Clave = ? AND KAR_FechaMinPosterior > ?"),
                {l.fecha, l.empresa, l.producto, l.almacen, l.fecha});
    l.fechaMinPosterior = SinFechaPosterior();
    cnn.execute(col::InsertarKardex(1), col::ValoresKardex(l));
    return {l.consecutivo, l.existencia, l.costo};
}

} // namespace

QString NormalizaCodigo(const QString& codigo)
{
    QString c = codigo.trimmed();
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(c, modo);
    return c;
}

void BloqueaProductos(db::Connection& cnn, int empresa, QStringList productos)
{
    for (QString& p : productos) p = NormalizaCodigo(p);
    productos.removeAll(QString());
    std::sort(productos.begin(), productos.end());
    productos.erase(std::unique(productos.begin(), productos.end()), productos.end());
    constexpr int kPorSentencia = 200;
    for (qsizetype i = 0; i < productos.size(); i += kPorSentencia) {
        const QStringList parte = productos.mid(i, kPorSentencia);
        QStringList marcas;
        QVariantList valores{empresa};
        for (const QString& p : parte) {
            marcas << QStringLiteral("?");
            valores << p;
        }
        // Writing a row (to its own value) holds it until the transaction ends.
        cnn.execute(QStringLiteral("UPDATE INV_Existencias SET EXI_UltimoMovKardex = EXI_UltimoMovKardex "
                                   "WHERE EMP_Clave = ? AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 0 AND "
                                   "PRD_Codigo IN (%1)")
                        .arg(marcas.join(u',')),
                    valores);
    }
}

ResultadoRenglon AfectaExistenciasRenglon(db::Connection& cnn, const DocumentoExistencias& documento,
                                          const RenglonExistencias& renglon)
{
    BloqueaProductos(cnn, documento.empresa, {renglon.producto});
    return postea(cnn, documento, renglon);
}

QList<ResultadoRenglon> AfectaExistenciasRenglon(db::Connection& cnn, const DocumentoExistencias& documento,
                                                 const QList<RenglonExistencias>& renglones)
{
    QList<ResultadoRenglon> resultados;
    TransaccionConReintento(cnn, [&] {
        resultados.clear();
        QStringList productos;
        for (const RenglonExistencias& r : renglones) productos << r.producto;
        BloqueaProductos(cnn, documento.empresa, productos);
        for (const RenglonExistencias& r : renglones) resultados << postea(cnn, documento, r);
    });
    return resultados;
}

bool EsColision(const db::DbError& error)
{
    for (const db::ErrorInfo& e : error.errors()) {
        if (e.nativeNumber == db::native::DuplicateKey) return true;
        // SQLSTATE class 40, transaction rollback: a serialization failure or a deadlock.
        if (e.sqlState.startsWith(QLatin1String("40"))) return true;
        const QString texto = e.description.toLower();
        if (texto.contains(QLatin1String("deadlock")) || texto.contains(QLatin1String("database is locked")))
            return true;
    }
    return false;
}

void TransaccionConReintento(db::Connection& cnn, const std::function<void()>& trabajo, int intentos)
{
    if (cnn.transactionLevel() > 0) {
        trabajo();
        return;
    }
    for (int intento = 1;; ++intento) {
        cnn.BeginTrans();
        try {
            trabajo();
            cnn.CommitTrans();
            return;
        } catch (const db::DbError& e) {
            cnn.RollbackTrans();
            if (!EsColision(e) || intento >= intentos) throw;
        } catch (...) {
            cnn.RollbackTrans();
            throw;
        }
        // The other workstation finishes first; a random pause keeps the two from meeting again.
        QThread::msleep(5 + QRandomGenerator::global()->bounded(20 * intento));
    }
}

QString ObservacionKardex(int tipoDocumento, int tipoKardex, const QString& descripcionTipo,
                          const QString& descripcionOrigen)
{
    const QString tipo = descripcionTipo.trimmed();
    const QString origen = descripcionOrigen.trimmed();
    QString texto;
    switch (tipoKardex) {
    case kCompra: texto = QStringLiteral("Entrada por Compra"); break;
    case kAjuste: texto = QStringLiteral("Ajuste Inventario Físico"); break;
    case kEntrada:
        texto = tipoDocumento == kDocDevRequisicion ? QStringLiteral("Entrada:Dev.Requisición/") + origen
                                                    : QStringLiteral("Entrada:") + tipo + u'/' + origen;
        break;
    default:
        texto = tipoDocumento == kDocRequisicion || tipoDocumento == kDocDevRequisicion
                    ? QStringLiteral("Salida:Requisición/") + origen
                    : QStringLiteral("Salida:") + tipo + u'/' + origen;
        break;
    }
    return texto.left(120);
}

} // namespace talvero::Inventario
