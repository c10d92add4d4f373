// The replay of a product's kardex, and the writing of what it changed.
#include "inventory/reproceso.h"

#include "core/db/connection.h"
#include "core/db/cursor.h"
#include "core/db/trozos.h"
#include "inventory/columnas.h"
#include "inventory/existencias.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <iterator>

namespace talvero::Inventario {

namespace {

namespace col = columnas;

using LlaveFila = QPair<int, int>;  // period, warehouse
using LlaveLinea = QPair<int, int>; // warehouse, number

// A line without a processed time counts as 1900-01-01, so it replays ahead of the processed lines
// that share its date.
QDateTime procesada(const LineaKardex& l)
{
    static const QDateTime minimo(QDate(1900, 1, 1), QTime(0, 0));
    return l.fechaProcesada.isValid() ? l.fechaProcesada : minimo;
}

// The key's columns, first in ColumnasKardex: company, product, warehouse, number.
constexpr int kLlaveKardex = 4;

// The kardex columns after the key in which two lines of one key differ, as the database keeps
// them: bit i for column kLlaveKardex + i of ColumnasKardex, in its order.
quint32 columnasDistintas(const LineaKardex& a, const LineaKardex& b)
{
    // The position in this array is the bit number, so entries have to follow ColumnasKardex
    // exactly: folio, third here, is bit 2. The 18 entries fit the 32 bits of the mask. Texts are
    // compared on their first 120 characters, so a difference further on does not cause a write.
    const bool distinta[] = {a.fecha != b.fecha,
                             a.forClave != b.forClave,
                             a.folio != b.folio,
                             a.tipo != b.tipo,
                             a.tipoDocumento != b.tipoDocumento,
                             a.renglon != b.renglon,
                             a.tesClave != b.tesClave,
                             a.todClave != b.todClave,
                             a.observacion.left(120) != b.observacion.left(120),
                             !(Almacenable(a.cantidad) == Almacenable(b.cantidad)),
                             !(Almacenable(a.importe) == Almacenable(b.importe)),
                             !(a.costo == b.costo),
                             !(a.existencia == b.existencia),
                             a.vendidoA.left(120) != b.vendidoA.left(120),
                             a.fechaProcesada != b.fechaProcesada,
                             !(Almacenable(a.costoUnitario) == Almacenable(b.costoUnitario)),
                             a.actualizaCosto != b.actualizaCosto,
                             a.fechaMinPosterior != b.fechaMinPosterior};
    quint32 mascara = 0;
    for (size_t i = 0; i < std::size(distinta); ++i)
        if (distinta[i]) mascara |= 1u << i;
    return mascara;
}

// The column has to be in ColumnasKardex after the four key columns, because a missing or key name
// would give a negative shift. KAR_Folio, at index 6, gives 1 << 2, the same bit
// columnasDistintas() sets for it.
quint32 bitDe(const char* columna)
{
    return 1u << (col::ColumnasKardex().indexOf(QLatin1String(columna)) - kLlaveKardex);
}

// A line to write: the replay's, and the stored one of its key (none for a new number) with the
// columns that differ.
struct Cambio {
    // Points into the lines of the Reproceso held by EscribeReproceso, which has to stay alive and
    // unchanged until the values are copied into the batch.
    const LineaKardex* linea;
    // Only meaningful when nueva is false; a new line is written whole.
    quint32 columnas = 0;
    bool nueva = true;
};

using Lote = QList<db::Connection::Sentencia>;

// The writes of the lines, new or changed (none when no line changed). A stored line whose
// indexed columns stand (most of a rebuild's: only its running cost or existence moved) gets
// only the columns that changed in some such line, so neither index is rewritten for it; another
// stored line (its number now holds another document's line) gets every column, found by its
// key; the new numbers are inserted.
void escribeLineas(const QList<Cambio>& cambios, Lote& lote)
{
    // Built once: it sets each column after the key from the row being inserted, as in "KAR_Folio
    // = excluded.KAR_Folio". An insert that meets an existing number therefore overwrites that
    // line instead of failing.
    static const QString alCoincidir = [] {
        QStringList sets;
        const QStringList& c = col::ColumnasKardex();
        for (qsizetype i = 4; i < c.size(); ++i)
            sets << QStringLiteral("%1 = excluded.%1").arg(c.at(i));
        return QStringLiteral("ON CONFLICT (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo) DO UPDATE SET ") +
               sets.join(u',');
    }();
    // The columns of the kardex's own indexes besides its key: the source document, the least
    // date from the line on.
    static const quint32 indexadas = bitDe("KAR_Folio") | bitDe("KAR_TipoDocumento") | bitDe("KAR_FechaMinPosterior");
    const QStringList& nombres = col::ColumnasKardex();
    QList<QVariantList> nuevas, enteras, parciales;
    QList<const LineaKardex*> deParciales;
    quint32 columnas = 0;
    for (const Cambio& c : cambios)
        if (c.nueva) {
            nuevas << col::ValoresKardex(*c.linea);
        } else if (c.columnas & indexadas) {
            enteras << col::ValoresKardex(*c.linea);
        } else {
            deParciales << c.linea;
            // One statement serves all partial lines, so it carries the union of their changes. If
            // one line changed its cost and another its existence, both lines get both columns,
            // and the unchanged ones are written again with the value they had.
            columnas |= c.columnas;
        }
    // Lines reach the partial list only with some bit set, so a zero mask means the list is empty.
    if (columnas) {
        QList<int> cuales;
        for (int i = 0; i < nombres.size() - kLlaveKardex; ++i)
            if (columnas & (1u << i)) cuales << kLlaveKardex + i;
        // Each row holds the key values and then the columns in the order of cuales, the same
        // order in which the column names are handed over below.
        for (const LineaKardex* l : std::as_const(deParciales)) {
            QVariantList fila;
            fila.reserve(kLlaveKardex + cuales.size());
            for (int i = 0; i < kLlaveKardex; ++i)
                fila << col::ValorKardex(*l, i);
            for (int i : cuales)
                fila << col::ValorKardex(*l, i);
            parciales << std::move(fila);
        }
        QStringList columnasParciales;
        for (int i : cuales)
            columnasParciales << nombres.at(i);
        lote << db::FilasActualizadas(QStringLiteral("INV_Kardex"), nombres.mid(0, kLlaveKardex), columnasParciales,
                                      parciales);
    }
    if (!enteras.isEmpty())
        lote << db::FilasActualizadas(QStringLiteral("INV_Kardex"), nombres.mid(0, kLlaveKardex),
                                      nombres.mid(kLlaveKardex), enteras);
    if (!nuevas.isEmpty()) lote << db::FilasInsertadas(QStringLiteral("INV_Kardex"), nombres, nuevas, alCoincidir);
}

void escribeFilas(const QString& tabla, int empresa, const QString& producto, const QList<const FilaExistencia*>& filas,
                  const QList<int>& columnas, Lote& lote)
{
    // Adding no statement for an empty list matters: EscribeReproceso takes an empty batch to mean
    // that nothing changed.
    if (filas.isEmpty()) return;
    QList<QVariantList> valores;
    valores.reserve(filas.size());
    for (const FilaExistencia* f : filas)
        valores << col::ValoresFila(empresa, producto, *f, columnas);
    lote << db::FilasInsertadas(tabla, col::ColumnasFila(columnas), valores, col::AlCoincidir(columnas));
}

// Rows that stood: only their recomputed columns.
void actualizaFilas(int empresa, const QString& producto, const QList<const FilaExistencia*>& filas, Lote& lote)
{
    if (filas.isEmpty()) return;
    static const QStringList nombres = col::Nombres(col::Recalculadas());
    QList<QVariantList> valores;
    valores.reserve(filas.size());
    for (const FilaExistencia* f : filas)
        valores << col::ValoresFila(empresa, producto, *f, col::Recalculadas());
    lote << db::FilasActualizadas(QStringLiteral("INV_Existencias"), col::Llave(), nombres, valores);
}

// One statement per row. The table name is spliced into the text because a placeholder cannot
// stand for a table; the callers pass literals.
void borraFilas(const QString& tabla, int empresa, const QString& producto, const QList<LlaveFila>& llaves, Lote& lote)
{
    for (const LlaveFila& k : llaves)
        lote << db::Connection::Sentencia{
            QStringLiteral("DELETE FROM %1 WHERE EMP_Clave = ? AND PRD_Codigo = ? AND EXI_AAAAMMProceso = ? "
                           "AND ALM_Clave = ?")
                .arg(tabla),
            {empresa, producto, k.first, k.second}};
}

// Only these four fields decide whether a mirror row is written again; a difference in any other
// field is ignored.
bool mismoEspejo(const FilaExistencia& a, const FilaExistencia& b)
{
    return a.existencia == b.existencia && a.costo == b.costo && a.importe == b.importe &&
           a.ultimoMovKardex == b.ultimoMovKardex;
}

} // namespace

// Replay order, which fixes the running cost and existence of each line. Date and time come first,
// then the processed time, then the source document, and warehouse and number settle what is left.
// Two equal lines give false both ways, as sorting requires.
bool AntesEnReproceso(const LineaKardex& a, const LineaKardex& b)
{
    if (a.fecha != b.fecha) return a.fecha < b.fecha;
    const QDateTime pa = procesada(a), pb = procesada(b);
    if (pa != pb) return pa < pb;
    if (a.tipoDocumento != b.tipoDocumento) return a.tipoDocumento < b.tipoDocumento;
    if (a.forClave != b.forClave) return a.forClave < b.forClave;
    if (a.folio != b.folio) return a.folio < b.folio;
    if (a.renglon != b.renglon) return a.renglon < b.renglon;
    if (a.almacen != b.almacen) return a.almacen < b.almacen;
    return a.consecutivo < b.consecutivo;
}

// Reads the kardex, stock rows and mirror rows of many products with three queries per group of
// keys, and files each row under its product code. A code stored in another form than the one
// asked for would land under a key of its own.
QHash<QString, HistoriaProducto> LeeHistorias(db::Connection& cnn, int empresa, const QStringList& productos)
{
    QHash<QString, HistoriaProducto> historias;
    QList<QVariantList> claves;
    for (const QString& p : productos) {
        // Seeds an empty history, so a product without any rows is still present in the result.
        historias.insert(p, {});
        claves << QVariantList{p};
    }
    const auto consulta = [&](const QString& columnas, const char* tabla, const QString& marcas) {
        return QStringLiteral("SELECT %1 FROM %2 WHERE EMP_Clave = ? AND PRD_Codigo IN (%3)")
            .arg(columnas, QLatin1String(tabla), marcas);
    };
    for (const QList<QVariantList>& grupo : db::GruposDeClaves(cnn, claves)) {
        // The company has to be first because its placeholder precedes the IN list; MarcasDeGrupo
        // then receives the list to add the group's codes.
        QVariantList valores{empresa};
        const QString marcas = db::MarcasDeGrupo(grupo, valores);
        {
            // The inner block ends the cursor's life before the next query runs on the same
            // connection.
            db::Cursor k(cnn, consulta(col::ColumnasKardex().join(u','), "INV_Kardex", marcas), valores);
            while (k.next()) {
                LineaKardex l = col::LeeKardex(k);
                historias[l.producto].kardex << std::move(l);
            }
        }
        db::Recordset rs =
            cnn.execute(consulta(col::ListaSelect(col::Recalculadas()), "INV_Existencias", marcas), valores);
        // Column 1 of the select is the product code.
        for (; !rs.eof(); rs.moveNext())
            historias[rs.value(1).toString()].existencias << col::LeeFila(rs, col::Recalculadas());
        rs = cnn.execute(consulta(col::ListaSelect(col::Espejo()), "INV_ExiGlobal", marcas), valores);
        for (; !rs.eof(); rs.moveNext())
            historias[rs.value(1).toString()].espejo << col::LeeFila(rs, col::Espejo());
    }
    return historias;
}

HistoriaProducto LeeHistoria(db::Connection& cnn, int empresa, const QString& producto)
{
    return LeeHistorias(cnn, empresa, {producto}).take(producto);
}

// Computes without touching the database: drops lines without effect, sorts the rest, applies them
// one by one to stock rows that start empty, and merges the result with the previous rows. The
// lines come by value because they are sorted and moved from.
Reproceso CalculaReproceso(QList<LineaKardex> lineas, const QList<FilaExistencia>& anteriores)
{
    lineas.erase(std::remove_if(lineas.begin(), lineas.end(), LineaSinEfecto), lineas.end());
    std::stable_sort(lineas.begin(), lineas.end(), AntesEnReproceso);

    // Four pointers into this map are held at once while further rows are being inserted. QMap
    // keeps its elements in place on insertion; a container that moves them would leave the
    // pointers dangling.
    QMap<LlaveFila, FilaExistencia> filas;
    auto fila = [&](int periodo, int almacen) -> FilaExistencia* {
        FilaExistencia& f = filas[{periodo, almacen}];
        f.periodo = periodo;
        f.almacen = almacen;
        return &f;
    };
    Reproceso r;
    r.lineas.reserve(lineas.size());
    for (LineaKardex& l : lineas) {
        const QDate fecha = l.fecha.date();
        // A line touches four rows: current and year for warehouse 0, which gathers the lines of
        // all warehouses, and current and month for its own. A line of 15 March in warehouse 5
        // feeds current/0, its year/0, current/5 and its March/5.
        const NivelesLinea niveles{fila(kPeriodoActual, 0), fila(PeriodoAnio(fecha), 0),
                                   fila(kPeriodoActual, l.almacen), fila(PeriodoMes(fecha), l.almacen)};
        // A line AplicaLinea refuses is left out of the result.
        if (AplicaLinea(niveles, l)) r.lineas << std::move(l);
    }
    // Runs after the loop because the least date from a line on depends on the lines that follow
    // it.
    FijaFechasMinimas(r.lineas);
    // The columns a replay does not recompute stay as the rows had them.
    QMap<LlaveFila, const FilaExistencia*> previas;
    for (const FilaExistencia& f : anteriores)
        previas.insert({f.periodo, f.almacen}, &f);
    for (auto it = filas.begin(); it != filas.end(); ++it) {
        // fila() creates a row merely by being asked for it, so those never marked as existing are
        // skipped here.
        if (!it->existe) continue;
        const FilaExistencia* previa = previas.value(it.key());
        // Starting from the stored row keeps its other columns; a period and warehouse not stored
        // before starts from defaults, which is why the key is set explicitly below.
        FilaExistencia final = previa ? *previa : FilaExistencia();
        for (int c : col::Recalculadas())
            col::Asigna(final, c, col::Valor(*it, c));
        final.periodo = it->periodo;
        final.almacen = it->almacen;
        final.existe = true;
        r.filas << final;
    }
    return r;
}

// Replays the lines, compares the result with the stored history and sends only the differences.
// Returns the number of statements in the batch, not of rows, and 0 when nothing differs. antes
// has to be what the database holds now, since a difference from it is the only reason to write.
int EscribeReproceso(db::Connection& cnn, int empresa, const QString& producto, QList<LineaKardex> lineas,
                     const HistoriaProducto& antes, bool sinEsperar)
{
    const Reproceso r = CalculaReproceso(std::move(lineas), antes.existencias);
    // Every write of the product goes in one batch: one round trip on a server.
    Lote lote;

    // Kardex: the numbers above the new last one of each warehouse go; the others are written
    // where they differ.
    QHash<LlaveLinea, const LineaKardex*> viejas;
    QMap<int, int> ultimoViejo;
    for (const LineaKardex& l : antes.kardex) {
        // Lines are matched by warehouse and number, not by document, so a number that now holds
        // another document's line shows up as a change.
        viejas.insert({l.almacen, l.consecutivo}, &l);
        ultimoViejo[l.almacen] = std::max(ultimoViejo.value(l.almacen), l.consecutivo);
    }
    QMap<int, int> ultimoNuevo;
    QList<Cambio> cambios;
    for (const LineaKardex& l : r.lineas) {
        ultimoNuevo[l.almacen] = std::max(ultimoNuevo.value(l.almacen), l.consecutivo);
        const LineaKardex* vieja = viejas.value({l.almacen, l.consecutivo});
        if (!vieja)
            cambios.append({&l});
        else if (const quint32 distintas = columnasDistintas(l, *vieja))
            cambios.append({&l, distintas, false});
    }
    for (auto it = ultimoViejo.cbegin(); it != ultimoViejo.cend(); ++it) {
        // With numbers 1 to 10 stored and 8 the new last one, 9 and 10 go. A warehouse left
        // without lines gives 0, so all its numbers above 0 go. Nothing below the new last number
        // is deleted, so the replay's numbering must have no gaps.
        if (it.value() <= ultimoNuevo.value(it.key())) continue;
        lote << db::Connection::Sentencia{
            QStringLiteral("DELETE FROM INV_Kardex WHERE EMP_Clave = ? AND PRD_Codigo = ? AND ALM_Clave = ? "
                           "AND KAR_Consecutivo > ?"),
            {empresa, producto, it.key(), ultimoNuevo.value(it.key())}};
    }
    escribeLineas(cambios, lote);

    // Stock rows and their mirror.
    QMap<LlaveFila, const FilaExistencia*> nuevas;
    for (const FilaExistencia& f : r.filas)
        nuevas.insert({f.periodo, f.almacen}, &f);
    QList<LlaveFila> sobran, sobranEspejo;
    QMap<LlaveFila, const FilaExistencia*> previas, previasEspejo;
    for (const FilaExistencia& f : antes.existencias) {
        previas.insert({f.periodo, f.almacen}, &f);
        if (!nuevas.contains({f.periodo, f.almacen})) sobran << LlaveFila{f.periodo, f.almacen};
    }
    // The mirror is compared on its own rows, so one that is missing or left over there is put
    // right even when its stock row did not change.
    for (const FilaExistencia& f : antes.espejo) {
        previasEspejo.insert({f.periodo, f.almacen}, &f);
        if (!nuevas.contains({f.periodo, f.almacen})) sobranEspejo << LlaveFila{f.periodo, f.almacen};
    }
    // A row that stood gets its recomputed columns; a new one is written whole.
    QList<const FilaExistencia*> distintas, agregadas, distintasEspejo;
    for (const FilaExistencia* f : nuevas) {
        const FilaExistencia* previa = previas.value({f->periodo, f->almacen});
        if (!previa)
            agregadas << f;
        else if (!(*previa == *f))
            distintas << f;
        const FilaExistencia* espejo = previasEspejo.value({f->periodo, f->almacen});
        if (!espejo || !mismoEspejo(*espejo, *f)) distintasEspejo << f;
    }
    borraFilas(QStringLiteral("INV_Existencias"), empresa, producto, sobran, lote);
    borraFilas(QStringLiteral("INV_ExiGlobal"), empresa, producto, sobranEspejo, lote);
    actualizaFilas(empresa, producto, distintas, lote);
    escribeFilas(QStringLiteral("INV_Existencias"), empresa, producto, agregadas, col::Todas(), lote);
    escribeFilas(QStringLiteral("INV_ExiGlobal"), empresa, producto, distintasEspejo, col::Espejo(), lote);
    // No differences, no trip to the server.
    if (lote.isEmpty()) return 0;
    // Either way the count returned below is that of the statements handed over.
    if (sinEsperar)
        cnn.executeBatchNoWait(lote);
    else
        cnn.executeBatch(lote);
    return int(lote.size());
}

// The product is locked before its history is read, so that the comparison and the writes rest on
// the same state. The code is normalised first, because the lock, the query and the lookup in the
// result all use it as the key.
int ReprocesaProducto(db::Connection& cnn, int empresa, const QString& producto)
{
    const QString codigo = NormalizaCodigo(producto);
    BloqueaProductos(cnn, {codigo});
    const HistoriaProducto h = LeeHistoria(cnn, empresa, codigo);
    // The lines are passed as a copy; sorting and dropping them leaves h.kardex intact as the
    // stored side of the comparison.
    return EscribeReproceso(cnn, empresa, codigo, h.kardex, h);
}

} // namespace talvero::Inventario
