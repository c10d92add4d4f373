// The posting rule through the database: lock, read the four rows, value the line in memory
// (posicion.cpp), write the rows (the columns that changed), their mirror and the kardex line.
#include "inventory/existencias.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/servicios/globales_codigos.h"
#include "inventory/columnas.h"

#include <QHash>
#include <QMutex>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace talvero::Inventario {

namespace {

namespace col = columnas;

// The statement texts, built once per shape and shared by every thread that posts.
const QString& texto(const QString& llave, const std::function<QString()>& construye)
{
    static QMutex mutex;
    static QHash<QString, QString> textos;
    QMutexLocker bloqueo(&mutex);
    auto it = textos.find(llave);
    if (it == textos.end()) it = textos.insert(llave, construye());
    return *it;
}

// The products of a statement, as one list: on a server one text serves any number of them.
QString listaDeProductos(const db::Connection& cnn, int n)
{
    return db::EnLista(cnn, QStringLiteral("PRD_Codigo"), QStringLiteral("varchar"), n);
}

// A shape's key: its own parts and the engine's, which writes a list its own way.
QString llaveDe(const db::Connection& cnn, const QString& forma)
{
    return QString::number(int(cnn.engine())) + u'|' + forma;
}

// The read of the document's rows: for its products, the company's current and year rows and
// its warehouses' current and month rows, each one sought by its key (two reads in one, so no
// key of a level the posting does not keep is sought); each kind reads the columns it writes.
const QString& sqlLeeFilas(const db::Connection& cnn, int tipo, int productos, int almacenes)
{
    const QString forma = QStringLiteral("lee|%1|%2|%3").arg(tipo).arg(productos).arg(almacenes);
    return texto(llaveDe(cnn, forma), [&cnn, tipo, productos, almacenes] {
        const QString lee = QStringLiteral("SELECT %1 FROM INV_Existencias WHERE EMP_Clave = ? AND %2 AND "
                                           "EXI_AAAAMMProceso IN (999999, ?) AND ")
                                .arg(col::ListaSelect(col::DeTipo(tipo)), listaDeProductos(cnn, productos));
        // The warehouses as marks of their own even on a server: a document names one or two, and
        // a server told no more than "a list" would reckon on some ten and plan the read anew for
        // every document's values rather than once.
        return lee + QStringLiteral("ALM_Clave = 0 UNION ALL ") + lee + QStringLiteral("ALM_Clave IN ") +
               db::MarcasFilas(1, almacenes);
    });
}

// `fecha`: the document's date at midnight, made once per document (a local date and time
// looks up the time zone's rules each time it is made).
LineaKardex lineaDe(const DocumentoExistencias& d, const QDateTime& fecha, const RenglonExistencias& r)
{
    LineaKardex l;
    l.empresa = d.empresa;
    l.producto = r.producto;
    l.almacen = r.almacen > 0 ? r.almacen : d.almacen;
    l.fecha = fecha;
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

// A row of the document's rows: product, period, warehouse.
struct LlaveFila {
    QString producto;
    int periodo = 0;
    int almacen = 0;
    bool operator<(const LlaveFila& o) const
    {
        return std::tie(producto, periodo, almacen) < std::tie(o.producto, o.periodo, o.almacen);
    }
};

struct Fila {
    FilaExistencia fila;
    FilaExistencia leida; // as it stood in the table
    bool existia = false;
    bool tocada = false; // a line of the document posts into it
    bool espejo = false; // a kardex line moved it: its mirror is written
};

using Filas = QList<std::pair<const LlaveFila*, const Fila*>>;

QList<QVariantList> valoresFilas(int empresa, const Filas& filas, const QList<int>& columnas)
{
    QList<QVariantList> v;
    v.reserve(filas.size());
    for (const auto& [llave, f] : filas) {
        QVariantList fila;
        fila.reserve(4 + columnas.size());
        fila << empresa << llave->producto << llave->periodo << llave->almacen;
        for (int c : columnas)
            fila << col::Valor(f->fila, c);
        v << std::move(fila);
    }
    return v;
}

// Rows that exist: only the columns a line of the document changed in some of them (none: no
// statement).
std::optional<db::Connection::Sentencia> actualizacion(const QList<int>& columnas, int empresa, const Filas& filas)
{
    QList<int> cambian;
    for (int c : columnas)
        for (const auto& [llave, f] : filas)
            if (col::Cambia(f->leida, f->fila, c)) {
                cambian << c;
                break;
            }
    if (cambian.isEmpty()) return std::nullopt;
    return db::FilasActualizadas(QStringLiteral("INV_Existencias"), col::Llave(), col::Nombres(cambian),
                                 valoresFilas(empresa, filas, cambian));
}

// The statements that lock the products' stock (BloqueaProductos), to go ahead of the reads
// that need the lock in the same round trip.
QList<db::Connection::Sentencia> sentenciasBloqueo(db::Connection& cnn, QStringList productos)
{
    // Held as an update of each catalog row to its own value would hold it, until the transaction
    // ends; where the transaction already holds the whole database, nothing runs.
    if (cnn.dialect().lockRows(QStringLiteral("GEN_Producto"), QStringLiteral("1 = 1")).isEmpty()) return {};
    for (QString& p : productos)
        p = NormalizaCodigo(p);
    productos.removeAll(QString());
    std::sort(productos.begin(), productos.end());
    productos.erase(std::unique(productos.begin(), productos.end()), productos.end());
    // The catalog row, not a stock row: a lock on rows that may not be there yet would miss a
    // product whose first posting another workstation has not committed, and this one would then
    // read that posting's rows once committed and write over the next one's.
    return db::SentenciasEnLista(cnn, cnn.dialect().lockRows(QStringLiteral("GEN_Producto"), QStringLiteral("%1")),
                                 QStringLiteral("PRD_Codigo"), productos);
}

// The lines that move stock, with their place among the document's: normalised, each naming its
// warehouse.
QList<std::pair<qsizetype, LineaKardex>> lineasQueMueven(const DocumentoExistencias& d, const QDateTime& fecha,
                                                         const QList<RenglonExistencias>& renglones)
{
    QList<std::pair<qsizetype, LineaKardex>> lineas;
    for (qsizetype i = 0; i < renglones.size(); ++i) {
        const RenglonExistencias& r = renglones.at(i);
        LineaKardex l = lineaDe(d, fecha, r);
        if (LineaSinEfecto(l)) continue;
        l.producto = NormalizaCodigo(l.producto);
        if (LineaSinEfecto(l)) continue;
        if (l.almacen <= 0)
            throw db::DbError(db::native::Other,
                              QStringLiteral("El renglón %1 del producto %2 no indica el almacén que afecta")
                                  .arg(r.renglon)
                                  .arg(l.producto));
        lineas.append({i, l});
    }
    return lineas;
}

// The reads of the stock rows the lines touch: their products' rows of the document's year and
// month in their warehouses, a statement for each group of products.
void agregaLecturasDeFilas(const db::Connection& cnn, const DocumentoExistencias& d,
                           const QList<std::pair<qsizetype, LineaKardex>>& lineas,
                           QList<db::Connection::Sentencia>& lecturas)
{
    const int anio = PeriodoAnio(d.fecha);
    const int mes = PeriodoMes(d.fecha);
    QStringList productos;
    QList<int> almacenes;
    for (const auto& [i, l] : lineas) {
        productos << l.producto;
        almacenes << l.almacen;
    }
    std::sort(productos.begin(), productos.end());
    productos.erase(std::unique(productos.begin(), productos.end()), productos.end());
    std::sort(almacenes.begin(), almacenes.end());
    almacenes.erase(std::unique(almacenes.begin(), almacenes.end()), almacenes.end());
    const QVariantList todos = db::Valores(productos);
    qsizetype desde = 0;
    for (int n : db::TrozosEnLista(cnn, productos.size())) {
        QVariantList valores;
        const QVariantList deTrozo = todos.mid(desde, n);
        for (const QVariant& periodo : {QVariant(anio), QVariant(mes)}) {
            valores << d.empresa;
            db::ValoresEnLista(cnn, deTrozo, valores);
            valores << periodo;
        }
        for (int a : almacenes)
            valores << a;
        desde += n;
        lecturas.append({sqlLeeFilas(cnn, d.tipo, n, int(almacenes.size())), valores});
    }
}

// The document's own lines, all of its date, have that date as the least from them on; the
// earlier lines whose least date lay after it now have it too (none but where the document is
// back-dated, so a posting in date order rewrites no stored line).
void agregaFechaMinima(const db::Connection& cnn, int empresa, const QDateTime& fecha,
                       const QList<LineaKardex*>& kardex, QList<db::Connection::Sentencia>& escrituras)
{
    std::set<std::pair<int, QString>> llaves;
    for (LineaKardex* l : kardex) {
        l->fechaMinPosterior = l->fecha;
        llaves.insert({l->almacen, l->producto});
    }
    for (auto it = llaves.cbegin(); it != llaves.cend();) {
        const int almacen = it->first;
        QStringList deAlmacen;
        for (; it != llaves.cend() && it->first == almacen; ++it)
            deAlmacen << it->second;
        escrituras << db::SentenciasEnLista(
            cnn,
            QStringLiteral("UPDATE INV_Kardex SET KAR_FechaMinPosterior = ? WHERE EMP_Clave = ? AND ALM_Clave = ? "
                           "AND %1 AND KAR_FechaMinPosterior > ?"),
            QStringLiteral("PRD_Codigo"), deAlmacen, {fecha, empresa, almacen}, {fecha});
    }
}

// Posts the lines: reads every row they touch at once, values them in memory in line order,
// then writes the rows, their mirror and the kardex lines in a few statements.
QList<ResultadoRenglon> postea(db::Connection& cnn, const DocumentoExistencias& d,
                               const QList<RenglonExistencias>& renglones, QList<db::Connection::Sentencia> bloqueo,
                               const QList<db::Connection::Sentencia>& delLlamador = {},
                               QList<db::Recordset>* leidasDelLlamador = nullptr)
{
    // The caller's reads go right behind the lock; their results are handed back as they come.
    const qsizetype primeraDelLlamador = bloqueo.size();
    bloqueo << delLlamador;
    const auto entregaLasDelLlamador = [&](QList<db::Recordset>& leidas) {
        if (leidasDelLlamador) *leidasDelLlamador = leidas.mid(primeraDelLlamador, delLlamador.size());
    };
    QList<ResultadoRenglon> resultados(renglones.size());
    const QDateTime fecha(d.fecha, QTime(0, 0));
    QList<std::pair<qsizetype, LineaKardex>> lineas = lineasQueMueven(d, fecha, renglones);
    if (lineas.isEmpty()) {
        QList<db::Recordset> leidas = cnn.executeBatchAll(bloqueo);
        entregaLasDelLlamador(leidas);
        return resultados;
    }

    const int anio = PeriodoAnio(d.fecha);
    const int mes = PeriodoMes(d.fecha);
    const QList<int>& columnas = col::DeTipo(d.tipo);

    // The rows the lines touch, as they stand, read in the lock's round trip.
    std::map<LlaveFila, Fila> filas;
    QList<db::Connection::Sentencia> lecturas = std::move(bloqueo);
    const qsizetype primeraLectura = lecturas.size();
    agregaLecturasDeFilas(cnn, d, lineas, lecturas);
    QList<db::Recordset> leidas = cnn.executeBatchAll(lecturas);
    entregaLasDelLlamador(leidas);
    for (qsizetype k = primeraLectura; k < leidas.size(); ++k)
        for (db::Recordset& rs = leidas[k]; !rs.eof(); rs.moveNext()) {
            const int periodo = int(rs.value(2).toLongLong());
            const int almacen = int(rs.value(3).toLongLong());
            Fila& f = filas[{rs.value(1).toString(), periodo, almacen}];
            f.fila = col::LeeFila(rs, columnas);
            f.leida = f.fila;
            f.existia = true;
        }
    const auto fila = [&](const QString& producto, int periodo, int almacen) {
        Fila& f = filas[{producto, periodo, almacen}];
        f.fila.periodo = periodo;
        f.fila.almacen = almacen;
        f.tocada = true;
        return &f;
    };

    // The lines in order.
    QList<LineaKardex*> kardex;
    for (auto& [i, l] : lineas) {
        Fila* niveles[4] = {fila(l.producto, kPeriodoActual, 0), fila(l.producto, anio, 0),
                            fila(l.producto, kPeriodoActual, l.almacen), fila(l.producto, mes, l.almacen)};
        if (!AplicaLinea({&niveles[0]->fila, &niveles[1]->fila, &niveles[2]->fila, &niveles[3]->fila}, l)) continue;
        for (Fila* f : niveles)
            f->espejo = true;
        kardex << &l;
        resultados[i] = {l.consecutivo, l.existencia, l.costo};
    }

    // The rows in key order: new ones inserted, the others updated; then their mirror.
    Filas nuevas, existentes, espejoNuevas, espejoExistentes;
    for (const auto& [llave, f] : filas) {
        if (!f.fila.existe || !f.tocada) continue;
        (f.existia ? existentes : nuevas).append({&llave, &f});
        if (f.espejo) (f.existia ? espejoExistentes : espejoNuevas).append({&llave, &f});
    }
    // The writes go together, in one round trip on a server.
    QList<db::Connection::Sentencia> escrituras{db::FilasInsertadas(
        QStringLiteral("INV_Existencias"), col::ColumnasFila(columnas), valoresFilas(d.empresa, nuevas, columnas))};
    if (auto cambio = actualizacion(columnas, d.empresa, existentes)) escrituras << *cambio;
    // The caller rolls the document back on any failure: no write needs undoing alone.
    constexpr auto entera = db::Connection::Guard::WholeTransaction;
    if (kardex.isEmpty()) {
        cnn.executeBatch(escrituras, entera);
        return resultados;
    }
    // The mirror of rows that existed is updated (when it lacks some of them, they all go in
    // again as an insert or update, below); the mirror of new rows goes in.
    const QString espejo = QStringLiteral("INV_ExiGlobal");
    static const QStringList nombresEspejo = col::Nombres(col::Espejo());
    const QList<QVariantList> valoresEspejo = valoresFilas(d.empresa, espejoExistentes, col::Espejo());
    const qsizetype cuentaEspejo = escrituras.size();
    escrituras << db::FilasActualizadas(espejo, col::Llave(), nombresEspejo, valoresEspejo)
               << db::FilasInsertadas(espejo, col::ColumnasFila(col::Espejo()),
                                      valoresFilas(d.empresa, espejoNuevas, col::Espejo()),
                                      col::AlCoincidir(col::Espejo()));

    agregaFechaMinima(cnn, d.empresa, fecha, kardex, escrituras);
    QList<QVariantList> lineasKardex;
    lineasKardex.reserve(kardex.size());
    for (const LineaKardex* l : std::as_const(kardex))
        lineasKardex << col::ValoresKardex(*l);
    escrituras << db::FilasInsertadas(QStringLiteral("INV_Kardex"), col::ColumnasKardex(), lineasKardex);
    const QList<db::Recordset> escritas = cnn.executeBatchAll(escrituras, entera);
    if (escritas.at(cuentaEspejo).recordsAffected() < valoresEspejo.size())
        db::InsertaFilas(cnn, espejo, col::ColumnasFila(col::Espejo()), valoresEspejo, col::AlCoincidir(col::Espejo()));
    return resultados;
}

} // namespace

QString NormalizaCodigo(const QString& codigo)
{
    QString c = codigo.trimmed();
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(c, modo);
    return c;
}

void BloqueaProductos(db::Connection& cnn, QStringList productos)
{
    cnn.executeBatch(sentenciasBloqueo(cnn, std::move(productos)));
}

ResultadoRenglon AfectaExistenciasRenglon(db::Connection& cnn, const DocumentoExistencias& documento,
                                          const RenglonExistencias& renglon)
{
    return postea(cnn, documento, {renglon}, sentenciasBloqueo(cnn, {renglon.producto})).constFirst();
}

QList<ResultadoRenglon> AfectaExistenciasRenglon(db::Connection& cnn, const DocumentoExistencias& documento,
                                                 const QList<RenglonExistencias>& renglones,
                                                 const QList<db::Connection::Sentencia>& lecturas,
                                                 QList<db::Recordset>* leidas)
{
    QList<ResultadoRenglon> resultados;
    TransaccionConReintento(cnn, [&] {
        resultados.clear();
        QStringList productos;
        for (const RenglonExistencias& r : renglones)
            productos << r.producto;
        resultados = postea(cnn, documento, renglones, sentenciasBloqueo(cnn, productos), lecturas, leidas);
    });
    return resultados;
}

void TransaccionConReintento(db::Connection& cnn, const std::function<void()>& trabajo, int intentos)
{
    // Retried or rolled back whole on any failure: no statement of it is undone alone.
    db::ConReintento(cnn, trabajo,
                     {.intentos = intentos,
                      .guard = db::Connection::Guard::WholeTransaction,
                      .repite = db::EsColision,
                      .antesDeRepetir = [](const db::DbError&, int intento) { db::PausaEntreIntentos(intento); }});
}

QString ObservacionKardex(int tipoDocumento, int tipoKardex, const QString& descripcionTipo,
                          const QString& descripcionOrigen)
{
    const QString tipo = descripcionTipo.trimmed();
    const QString origen = descripcionOrigen.trimmed();
    QString texto;
    switch (tipoKardex) {
    case kCompra:
        texto = QStringLiteral("Entrada por Compra");
        break;
    case kAjuste:
        texto = QStringLiteral("Ajuste Inventario Físico");
        break;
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
