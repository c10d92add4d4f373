// The receipt's save in one transaction, and the remaining quantities of its order.
#include "inventory/entradacompra_datos.h"
#include "inventory/entradacompra_escritura.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/db/trozos.h"
#include "core/db/vigencia.h"
#include "core/documento/documentocaptura.h"
#include "core/documento/folio_libre.h"
#include "core/documento/globales_bitacora.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <filesystem>
#include <map>

namespace talvero::Inventario {

using entrada::Dec;
using entrada::Texto;
using entrada::Valor;
using entrada::ValorFecha;
using rGenerales::Redondea2;
using rGenerales::Redondea3;

namespace {

// A function-local static: the callback exists from the first call on, and the setter and the
// notifier below reach the same object through the returned reference.
std::function<void(const QString&)>& punto()
{
    static std::function<void(const QString&)> p;
    return p;
}

} // namespace

// The callback stays installed until another call replaces it. Passing an empty std::function
// turns the notices off, since PuntoDeEscrituraEntrada tests it before calling.
void FijaPuntoDeEscrituraEntrada(std::function<void(const QString& paso)> p)
{
    punto() = std::move(p);
}

// Called just before a group of writes with the name of the table or step. Whatever the callback
// throws travels up like a failed write: during GuardaEntrada it drops the file copies and ends in
// the same catch blocks.
void PuntoDeEscrituraEntrada(const QString& paso)
{
    if (punto()) punto()(paso);
}

// ---- The order's remaining quantities ----------------------------------------------------------------

void ActualizaRestantesOrden(db::Connection& cnn, qint32 orden)
{
    // GuardaEntrada passes the receipt's order without testing it, so a receipt with order 0 has
    // to end here without touching any row.
    if (orden <= 0) return;
    PuntoDeEscrituraEntrada(QStringLiteral("INV_ActualizaRestantesOC"));
    // The order's row is held first: two workstations saving receipts of one order take turns,
    // and the later one counts the earlier one's committed lines (the figures below are
    // computed from what is read, then written whole).
    const std::optional<QVariantList> cab =
        db::RetieneFila(cnn, QStringLiteral("COM_OrdenCOMPRA"), {QStringLiteral("ORDC_EstatusC")},
                        QStringLiteral("SMSC_FolioORC = ?"), {orden});
    // An order without a row leaves nothing to update, and the receipt's own save goes on.
    if (!cab) return;
    const QString estatusOrden = MenuModulo::NzTexto(cab->at(0));

    // What the live receipts of the order delivered, per product, and the latest of them.
    struct Recibido {
        // Added up over all the receipts read, while the date and folio below describe just the
        // last one.
        Decimal cantidad;
        QDate fecha;
        qint32 folio = 0;
    };
    QHash<QString, Recibido> recibidos;
    // Receipts in status 'B' are left out, so recalculating after a receipt gets that status gives
    // its quantity back to the order. The ordering by date, then folio, matters: the loop below
    // keeps the values of the last row it sees.
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT D.PRD_Codigo, D.DEC_Cantidad, C.CEC_Fecha, C.CEC_Folio FROM INV_DetalleEntradaCompra D "
                       "INNER JOIN INV_CuerpoEntradaCompra C ON C.EMP_Clave = D.EMP_Clave AND C.CEC_ForClave = "
                       "D.CEC_ForClave AND C.CEC_Folio = D.CEC_Folio WHERE C.COC_Folio = ? AND C.CEC_Estatus <> 'B' "
                       "AND C.CEC_ForClave = ? ORDER BY C.CEC_Fecha, C.CEC_Folio"),
        {orden, kFormaEntradaCompra});
    for (; !rs.eof(); rs.moveNext()) {
        Recibido& r = recibidos[MenuModulo::NzTexto(rs.value(0))];
        r.cantidad += Dec(rs.value(1));
        // Overwritten by each row. If a product came in receipts 41 and 45, in that order,
        // cantidad holds the sum of both and folio ends as 45.
        r.fecha = entrada::Fecha(rs.value(2));
        r.folio = MenuModulo::NzLargo(rs.value(3));
    }

    // Each product's receipts fill its lines in line order; the last line takes any excess.
    struct Linea {
        int renglon = 0;
        QString producto;
        Decimal capacidad, importe;
    };
    QList<Linea> lineas;
    rs = cnn.execute(
        QStringLiteral("SELECT ORDC_Renglon, PRD_Codigo, ORDC_Cantidad, DOC_CantDevuelta, DOC_CantCancelada, "
                       "DOC_CantDevueltaDef, ORDC_Importe FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ? "
                       "ORDER BY ORDC_Renglon"),
        {orden});
    QHash<QString, int> ultimaDe;
    for (; !rs.eof(); rs.moveNext()) {
        Linea l;
        l.renglon = MenuModulo::NzLargo(rs.value(0));
        l.producto = MenuModulo::NzTexto(rs.value(1));
        // What the line can still absorb before counting receipts: ordered plus returned, less
        // cancelled, less the second kind of return. With 100 ordered, 5, 10 and 2 that is 100 + 5
        // - 10 - 2 = 93.
        l.capacidad = Dec(rs.value(2)) + Dec(rs.value(3)) - Dec(rs.value(4)) - Dec(rs.value(5));
        l.importe = Dec(rs.value(6));
        ultimaDe[l.producto] = int(lineas.size());
        lineas << l;
    }
    bool algoRecibido = false;
    // Starts true and is lowered by a line with something pending, so it proves nothing while no
    // receipt exists. That is why the status below looks at algoRecibido first.
    bool todoRecibido = true;
    // A separate running balance per product, because recibidos is still read below to tell which
    // lines get a date and folio.
    QHash<QString, Decimal> porRepartir;
    for (auto it = recibidos.cbegin(); it != recibidos.cend(); ++it)
        porRepartir.insert(it.key(), it->cantidad);
    QList<QVariantList> cambios;
    // The walk is over the order's lines, so a product that was received but is not in the order
    // changes no figure here.
    for (int i = 0; i < lineas.size(); ++i) {
        const Linea& l = lineas.at(i);
        // The reference lets the subtraction below carry over to the product's next line. A
        // product without receipts gets a zero entry.
        Decimal& resto = porRepartir[l.producto];
        // A negative capacity counts as zero. With 12 received and two lines of capacity 5 and 4,
        // the first takes 5 and leaves 7; the last one then takes all 7, and its balance is max(4
        // - 7, 0) = 0.
        Decimal entrada = std::min(resto, std::max(l.capacidad, Decimal()));
        if (ultimaDe.value(l.producto) == i) entrada = resto;
        resto -= entrada;
        const Decimal saldo = std::max(l.capacidad - entrada, Decimal());
        const auto r = recibidos.constFind(l.producto);
        // A line that got no share shows no last receipt, even if another line of the same product
        // did.
        const bool conEntrada = r != recibidos.cend() && !entrada.isZero();
        if (conEntrada) algoRecibido = true;
        // A line with no amount does not hold the order open: with a balance of 3 and an amount of
        // zero the order can still count as fully received.
        if (l.importe > Decimal() && !saldo.isZero()) todoRecibido = false;
        // The first two values are the row's key; the other four follow the order of the columns
        // given to ActualizaFilas below.
        cambios.append({orden, l.renglon, Valor(entrada), Valor(saldo),
                        conEntrada ? ValorFecha(r->fecha) : ValorFecha({}), conEntrada ? r->folio : 0});
    }
    // Every line's figures in one write (one statement on a server).
    db::ActualizaFilas(cnn, QStringLiteral("COM_OrdenCOMPRAD"),
                       {QStringLiteral("SMSC_FolioORC"), QStringLiteral("ORDC_Renglon")},
                       {QStringLiteral("DOC_CantEntrada"), QStringLiteral("DOC_CantSaldo"),
                        QStringLiteral("DOC_FechaUltEntrada"), QStringLiteral("DOC_FolioUltEntrada")},
                       cambios);
    // An order in status C keeps it, although the figures of its lines have already been refreshed
    // above.
    if (estatusOrden == u"C") return;
    // Nothing received gives an empty status, so an order whose receipts were all cancelled goes
    // back to it. Otherwise T means that no line with an amount is pending, and P that at least
    // one is.
    const QString estatus = !algoRecibido ? QString() : (todoRecibido ? QStringLiteral("T") : QStringLiteral("P"));
    cnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = ? WHERE SMSC_FolioORC = ?"),
                {Texto(estatus), orden});
}

// ---- The save ----------------------------------------------------------------------------------------

namespace {

// Saves of a new receipt whose folio another session took meanwhile, the first one included.
constexpr int kIntentosFolio = 30;

// The lowest folio from `desde` that no receipt of the company has and no other session holds.
qint32 FolioLibreEntrada(db::Connection& cnn, qint32 desde)
{
    return GLOBALES::FolioLibre(cnn,
                                {QStringLiteral("INV_CuerpoEntradaCompra"),
                                 QStringLiteral("CEC_Folio"),
                                 QStringLiteral("EMP_Clave = ? AND CEC_ForClave = ?"),
                                 {gEmpClave, kFormaEntradaCompra}},
                                GLOBALES::folio::EntradaPorCompra, desde);
}

// The tax rate of each product of the lines that has a tax type, in one read (one round trip on a
// server, however many lines the receipt has).
QHash<QString, Decimal> TasasDeProductos(db::Connection& cnn, const QStringList& productos)
{
    // The inner join gives no row for a product without a tax type, and the missing key is itself
    // the answer: EscribeRenglones takes another cost for such lines.
    QHash<QString, Decimal> tasas;
    const QList<db::Connection::Sentencia> lecturas = db::SentenciasEnLista(
        cnn,
        QStringLiteral("SELECT PRD.PRD_Codigo, TII.TII_Porcentaje FROM GEN_Producto PRD INNER JOIN GEN_TipoImpuesto "
                       "TII ON PRD.TII_Clave = TII.TII_Clave WHERE %1"),
        QStringLiteral("PRD.PRD_Codigo"), productos);
    // The list of codes may be split over several statements, so the results of each recordset are
    // gathered into the one map.
    for (db::Recordset& rs : cnn.executeBatchAll(lecturas))
        for (; !rs.eof(); rs.moveNext())
            tasas.insert(MenuModulo::NzTexto(rs.value(0)), Dec(rs.value(1)));
    return tasas;
}

// Makes two spellings of one path comparable as text: a relative path becomes absolute, and
// "a/../b" becomes "b". Symbolic links are not followed.
QString Normaliza(const QString& ruta)
{
    return QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
}

} // namespace

// Holds the receipt's row and returns its status. The two empty-looking answers differ: nullopt
// means there is no such receipt, an empty text means it is still captured. The hold is useful
// only inside a transaction that goes on to write the receipt.
std::optional<QString> BloqueaEntrada(db::Connection& cnn, int empresa, qint32 folio)
{
    const std::optional<QVariantList> fila = db::RetieneFila(
        cnn, QStringLiteral("INV_CuerpoEntradaCompra"), {QStringLiteral("CEC_Estatus")},
        QStringLiteral("CEC_Folio = ? AND CEC_ForClave = ? AND EMP_Clave = ?"), {folio, kFormaEntradaCompra, empresa});
    if (!fila) return std::nullopt;
    return MenuModulo::NzTexto(fila->value(0)).trimmed();
}

// Invoice files copied under temporary names in the archive while the save runs; renamed once it
// is committed, dropped when it is not.
void ArchivosPendientes::agrega(const QString& origen, const QString& destino)
{
    if (origen.isEmpty() || !QFileInfo::exists(origen)) return; // a missing source is passed over
    // An invoice already archived under this very name needs no copy; this is the usual case when
    // a stored receipt is saved again with its files unchanged.
    if (Normaliza(origen) == Normaliza(destino)) return;
    const QString carpeta = QFileInfo(destino).absolutePath();
    // File failures are thrown as DbError so that they undo the whole save, just as a failed
    // statement does.
    if (!QDir().mkpath(carpeta))
        throw db::DbError(db::native::Other, QStringLiteral("No se pudo crear la carpeta ") + carpeta);
    // The copy sits in the destination's own folder, so the later rename stays within one volume.
    // The suffix is six hexadecimal digits padded with zeros: 0x2f gives ".tmp00002f".
    const QString temporal =
        destino + QStringLiteral(".tmp%1").arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16, QChar(u'0'));
    // QFile::copy does not overwrite: if the temporary name is already in use it fails, and the
    // save stops here.
    if (!QFile::copy(origen, temporal))
        throw db::DbError(db::native::Other, QStringLiteral("No se pudo copiar el archivo ") + origen);
    // Noted once the copy exists, so confirma and descarta work on files that were really made.
    copias_.append({temporal, destino});
}

// Removes the temporary files and empties the list, so that the next attempt of the same save
// starts with none. The archived files are not touched.
void ArchivosPendientes::descarta()
{
    for (const auto& [temporal, destino] : std::as_const(copias_))
        QFile::remove(temporal);
    copias_.clear();
}

// Meant for after the commit. The database can no longer be undone by then, so a file that cannot
// be put in place is reported to the user and the remaining ones still go on.
void ArchivosPendientes::confirma()
{
    for (const auto& [temporal, destino] : std::as_const(copias_)) {
        // One rename puts the new file in place of the archived one: the old file stands until
        // the new one does, and stays when the rename fails.
        std::error_code error;
        // std::filesystem::rename replaces an existing destination, which QFile::rename refuses to
        // do. The UTF-16 conversion keeps accented names intact, and the error_code form reports
        // the failure without throwing.
        std::filesystem::rename(std::filesystem::path(temporal.toStdU16String()),
                                std::filesystem::path(destino.toStdU16String()), error);
        if (error) {
            QFile::remove(temporal);
            MsgBox(QStringLiteral("No se pudo guardar el archivo ") + destino, vbExclamation);
        }
    }
    copias_.clear();
}

// Replaces the document's unpaid invoices: reads which ones are paid, deletes the rest and inserts
// the captured ones that are not among the paid. File copies are only queued in archivos, and the
// caller must confirm or discard them according to how its transaction ends.
void EscribeFacturas(db::Connection& cnn, int empresa, int tipo, qint32 folio, const QString& carpeta,
                     const QList<FacturaEntrada>& facturas, ArchivosPendientes& archivos, const QString& prefijo)
{
    PuntoDeEscrituraEntrada(QStringLiteral("CXP_DetalleFacturas"));
    // The paid invoices stay: a payment names them.
    struct Pagada {
        QString uuid, factura;
        qint32 directorio;
    };
    QList<Pagada> pagadas;
    const QVariantList documento{empresa, tipo, folio};
    // One condition serves both the read and, negated, the delete, so the rows remembered as paid
    // are the rows that survive. Changing it in one place alone would duplicate or lose invoices.
    const QString pagada = QStringLiteral("(CXP_Pagado <> 0 OR CXP_Estatus = 'P')");
    for (db::Recordset rs = cnn.execute(QStringLiteral("SELECT CXP_UUID, CXP_Factura, CXP_ClaveDirectorio FROM "
                                                       "CXP_DetalleFacturas WHERE EMP_Clave = ? AND CXP_Tipo = ? AND "
                                                       "CXP_Folio = ? AND ") +
                                            pagada,
                                        documento);
         !rs.eof(); rs.moveNext())
        pagadas.append({MenuModulo::NzTexto(rs.value(0)).trimmed(), MenuModulo::NzTexto(rs.value(1)).trimmed(),
                        MenuModulo::NzLargo(rs.value(2))});
    // A stored UUID decides alone, ignoring case. Without one, the invoice number and the
    // directory key must both agree: a paid "F100" of directory 7 does not match "F100" of
    // directory 8.
    const auto esPagada = [&pagadas](const FacturaEntrada& f) {
        for (const Pagada& p : pagadas)
            if (p.uuid.isEmpty() ? (p.factura == f.factura.trimmed() && p.directorio == f.directorio)
                                 : p.uuid.compare(f.uuid.trimmed(), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    cnn.execute(QStringLiteral("DELETE FROM CXP_DetalleFacturas WHERE EMP_Clave = ? AND CXP_Tipo = ? AND CXP_Folio = ? "
                               "AND NOT ") +
                    pagada,
                documento);
    // The invoices go in few statements; their dates are made once each (making a local date
    // and time looks up the time zone's rules), most invoices sharing a few.
    QHash<QDate, QVariant> fechas;
    const auto fecha = [&fechas](const QDate& d) {
        const auto it = fechas.constFind(d);
        return it != fechas.constEnd() ? *it : *fechas.insert(d, ValorFecha(d));
    };
    // Goes in with policy number 0 and an empty policy type, the values every inserted invoice
    // starts with.
    const QVariant sinPoliza(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    QList<QVariantList> filas;
    int n = 1;
    for (const FacturaEntrada& f : facturas) {
        // Blank rows of the capture are neither stored nor numbered.
        if (f.vacia()) continue;
        // The number advances before the test for paid ones, so a paid invoice keeps its place in
        // the file names. With three invoices and the second one paid, the first and third are
        // written as 1 and 3.
        const QString base = NombreFactura(folio, n++, prefijo);
        // Its row survived the delete, so inserting it again would duplicate it; its archived
        // files are left as they are too.
        if (esPagada(f)) continue;
        const QString xml = carpeta + base + QStringLiteral(".xml");
        const QString pdf = carpeta + base + QStringLiteral(".pdf");
        // Positional: each value must stand in the same place as its column in the list below. The
        // invoice number is cut to 20 characters.
        filas.append({empresa,
                      tipo,
                      folio,
                      Texto(f.factura.left(20)),
                      fecha(f.fecha),
                      fecha(f.vencimiento),
                      Texto(f.porIva),
                      Valor(f.importe),
                      f.directorio,
                      0,
                      0,
                      QStringLiteral(""),
                      sinPoliza,
                      Texto(f.uuid),
                      f.retIsr ? 1 : 0,
                      Texto(f.xml ? xml : QString()),
                      Texto(f.pdf ? pdf : QString()),
                      Texto(f.moneda),
                      Valor(f.tipoCambio),
                      Texto(f.rfc),
                      Valor(f.totalCfdi)});
        // The row stores the path built from carpeta, while the copy goes to the place on disk
        // that RutaEnDisco makes of it and the configured root.
        const QString raiz = Parametros.PAR_RutaXML;
        if (f.xml) archivos.agrega(f.rutaXml, RutaEnDisco(raiz, xml));
        if (f.pdf) archivos.agrega(f.rutaPdf, RutaEnDisco(raiz, pdf));
    }
    static const QStringList columnas{
        QStringLiteral("EMP_Clave"),       QStringLiteral("CXP_Tipo"),     QStringLiteral("CXP_Folio"),
        QStringLiteral("CXP_Factura"),     QStringLiteral("CXP_FechaFac"), QStringLiteral("CXP_FechaVen"),
        QStringLiteral("CXP_PorcIVA"),     QStringLiteral("CXP_Importe"),  QStringLiteral("CXP_ClaveDirectorio"),
        QStringLiteral("CXP_Pagado"),      QStringLiteral("CXP_NoPoliza"), QStringLiteral("CXP_TipoPoliza"),
        QStringLiteral("CXP_FechaPoliza"), QStringLiteral("CXP_UUID"),     QStringLiteral("CXP_RetISR"),
        QStringLiteral("CXP_RutaXML"),     QStringLiteral("CXP_RutaPDF"),  QStringLiteral("CXP_Moneda"),
        QStringLiteral("CXP_TipoCambio"),  QStringLiteral("CXP_RFC"),      QStringLiteral("CXP_TotalCFDI")};
    db::InsertaFilas(cnn, QStringLiteral("CXP_DetalleFacturas"), columnas, filas);
}

// Shortcut for the current company: the folder comes from the receipt's date and order, so both
// must be final before the call.
void EscribeFacturas(db::Connection& cnn, DatosEntrada& e, ArchivosPendientes& archivos, int tipo,
                     const QString& prefijo)
{
    EscribeFacturas(cnn, gEmpClave, tipo, e.folio, CarpetaFacturas(e.fecha, e.orden), e.facturas, archivos, prefijo);
}

namespace {

// Writes the header row, which must come before the lines and the order's figures: those queries
// join through it. Names and values are gathered in two parallel lists shared by the insert and
// the update, so whatever is added to one must be added to the other at the same point.
void EscribeEncabezado(db::Connection& cnn, const DatosEntrada& e, const TotalesEntrada& t, bool nueva)
{
    QStringList columnas{QStringLiteral("CEC_Fecha"), QStringLiteral("CEC_Referencia"),
                         QStringLiteral("CEC_ObservacionesAdic"), QStringLiteral("COC_Folio"),
                         QStringLiteral("PRO_Clave")};
    QVariantList valores{ValorFecha(e.fecha), Texto(e.referencia), Texto(e.observaciones), e.orden, e.proveedor};
    for (int i = 0; i < 6; ++i) {
        columnas << QStringLiteral("CEC_Descuento%1").arg(i + 1);
        valores << Valor(e.descuentos[size_t(i)]);
    }
    const GastosEntrada& g = e.gastos;
    // With no freight class the four columns are left out of the statement, so an update keeps
    // what the row already had in them.
    if (g.flete != ClaseFlete::Ninguna) {
        const bool facturado = g.flete == ClaseFlete::Facturado;
        columnas << QStringLiteral("CEC_FleteFacturado") << QStringLiteral("CEC_IVAFleteFacturado")
                 << QStringLiteral("CEC_FleteXPagar") << QStringLiteral("CEC_IVAFleteXPagar");
        // Both pairs are written, the unused one as zero, so changing the class of a stored
        // receipt leaves no old amount behind. An invoiced freight of 500 with tax 80 stores 500
        // and 80 in the first pair and 0 and 0 in the second.
        valores << Valor(facturado ? Redondea2(g.importe[0]) : Decimal())
                << Valor(facturado ? Redondea2(g.impuesto[0]) : Decimal())
                << Valor(facturado ? Decimal() : Redondea2(g.importe[0]))
                << Valor(facturado ? Decimal() : Redondea2(g.impuesto[0]));
    }
    // Parallel to the tax columns below, and to positions 1 to 4 of the amounts; position 0 is the
    // freight handled above.
    const char* gastos[] = {"CEC_Maniobras", "CEC_OtrosGastos", "CEC_GastosdeImportacion", "CEC_AgenciaAduanal"};
    const char* impuestos[] = {"CEC_IVAManiobras", "CEC_IVAOtrosGastos", "CEC_IVAGastosdeImportacion",
                               "CEC_IVAAgenciaAduanal"};
    for (int i = 0; i < 4; ++i) {
        columnas << QString::fromLatin1(gastos[i]) << QString::fromLatin1(impuestos[i]);
        valores << Valor(Redondea2(g.importe[size_t(i) + 1])) << Valor(Redondea2(g.impuesto[size_t(i) + 1]));
    }
    // The products' figures as their labels show them, in cents: what the receipt's total adds up.
    columnas << QStringLiteral("CEC_ImporteProductos") << QStringLiteral("CEC_Impuesto1Productos")
             << QStringLiteral("CEC_Impuesto2Productos") << QStringLiteral("CEC_PorcentajeVenta");
    valores << Valor(Redondea2(t.subtotal)) << Valor(Redondea2(t.impuestos)) << Valor(Decimal())
            << Valor(e.porcentajeVenta);

    PuntoDeEscrituraEntrada(QStringLiteral("INV_CuerpoEntradaCompra"));
    // The insert takes no hold beforehand. If another session already stored this folio, the
    // duplicate key error is what tells GuardaEntrada to try the next one.
    if (nueva) {
        // A new receipt is born captured; only posting and cancellation move its status after.
        columnas << QStringLiteral("CEC_Estatus");
        valores << Texto(QString());
        // Three more marks than columns, for the company, form and folio that go in front of the
        // values.
        QStringList marcas(columnas.size() + 3, QStringLiteral("?"));
        cnn.execute(
            QStringLiteral("INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, %1) VALUES (%2)")
                .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            QVariantList{gEmpClave, kFormaEntradaCompra, e.folio} + valores);
        return;
    }
    // A stored receipt is written over only while it is still captured, its row held until the
    // commit: a posting or cancellation from another workstation either went first (and the
    // save is refused) or waits for this one.
    const std::optional<QString> estatus = BloqueaEntrada(cnn, gEmpClave, e.folio);
    // A receipt that no longer exists is refused just like one whose status is no longer empty.
    db::ExigeSinCambio(estatus && estatus->isEmpty(), QString::fromUtf8(kEntradaYaNoCapturada));
    QStringList asignaciones;
    for (const QString& c : columnas)
        asignaciones << c + QStringLiteral(" = ?");
    // The parameters go in the order of the marks: first the assigned values, then the three of
    // the key.
    cnn.execute(QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET %1 WHERE CEC_Folio = ? AND CEC_ForClave = ? AND "
                               "EMP_Clave = ?")
                    .arg(asignaciones.join(QStringLiteral(", "))),
                valores + QVariantList{e.folio, kFormaEntradaCompra, gEmpClave});
}

// Replaces all the lines of the receipt. It also changes the lines in memory (trimmed code, unit
// cost, quantity received before), which is why GuardaEntrada hands it a working copy.
void EscribeRenglones(db::Connection& cnn, DatosEntrada& e)
{
    PuntoDeEscrituraEntrada(QStringLiteral("INV_DetalleEntradaCompra"));
    cnn.execute(QStringLiteral("DELETE FROM INV_DetalleEntradaCompra WHERE CEC_Folio = ? AND CEC_ForClave = ? AND "
                               "EMP_Clave = ?"),
                {e.folio, kFormaEntradaCompra, gEmpClave});

    QStringList productos;
    // Codes are trimmed and passed through ValidaCodigoNiveles before the rates are read, so that
    // the later lookups use the same text that is stored. Lines with nothing received are skipped
    // here and in the loop below alike.
    for (RenglonEntrada& r : e.renglones)
        if (r.recibido > Decimal()) {
            int modo = 0;
            r.producto = r.producto.trimmed();
            GLOBALES::ValidaCodigoNiveles(r.producto, modo);
            productos << r.producto;
        }
    const QHash<QString, Decimal> tasas = TasasDeProductos(cnn, productos);
    // What the order's other live receipts delivered of each product before this one.
    QHash<QString, Decimal> antes;
    // This receipt is excluded by its full key, so saving it again does not count its own
    // quantities as earlier deliveries.
    db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT D.PRD_Codigo, D.DEC_Cantidad FROM INV_DetalleEntradaCompra D INNER JOIN "
            "INV_CuerpoEntradaCompra C ON C.EMP_Clave = D.EMP_Clave AND C.CEC_ForClave = D.CEC_ForClave AND "
            "C.CEC_Folio = D.CEC_Folio WHERE C.COC_Folio = ? AND C.CEC_Estatus <> 'B' AND NOT (C.EMP_Clave = "
            "? AND C.CEC_ForClave = ? AND C.CEC_Folio = ?)"),
        {e.orden, gEmpClave, kFormaEntradaCompra, e.folio});
    for (; !rs.eof(); rs.moveNext())
        antes[MenuModulo::NzTexto(rs.value(0))] += Dec(rs.value(1));

    // The lines go in together (one statement on a server), each as it was written alone.
    static const QStringList columnas =
        QStringLiteral("EMP_Clave CEC_ForClave CEC_Folio CEC_Fecha DEC_Consecutivo PRD_Codigo DEC_Cantidad "
                       "DEC_CostoUnitario DEC_Subtotal DEC_Impuesto1 DEC_Impuesto2 DEC_Total DEC_Estatus ALM_Clave "
                       "DEC_PorImpuesto1 DEC_PorImpuesto2 DEC_ClaveImpuesto1 DEC_ClaveImpuesto2 DEC_CantEntrada "
                       "DEC_CantSaldo DEC_PorDesc DEC_PrecioVenta")
            .split(u' ');
    QList<QVariantList> filas;
    // Counts written lines from 0, so skipped lines leave no gaps in the numbering.
    int consecutivo = 0;
    for (RenglonEntrada& r : e.renglones) {
        if (r.recibido <= Decimal()) continue;
        Decimal costo;
        const auto tasa = tasas.constFind(r.producto);
        if (tasa == tasas.cend()) {
            // Without a tax rate the captured cost is stored, rounded to three decimals, and
            // r.costo stays as it was.
            costo = Redondea3(r.costo);
        } else {
            // The filter above guarantees a quantity over zero for this division. An amount of 100
            // for 8 units gives 12.5; when the tax is not kept apart and the rate is 16, the cost
            // becomes 12.5 x 1.16 = 14.5.
            Decimal unitario = r.importe / r.recibido;
            if (!Parametros.PAR_SepararIVA) unitario = unitario * (Decimal(1) + *tasa / Decimal(100));
            costo = Redondea3(unitario);
            // The line in memory keeps the unrounded cost; rounding applies to the stored one.
            r.costo = unitario;
        }
        // Values follow the column list above by position. The accumulated quantity includes this
        // line: 4 delivered by other receipts and 6 on this one store 10.
        filas.append({gEmpClave,
                      kFormaEntradaCompra,
                      e.folio,
                      ValorFecha(e.fecha),
                      consecutivo++,
                      Texto(r.producto),
                      Valor(rGenerales::AMoneda(r.recibido)),
                      Valor(costo),
                      Valor(Redondea2(r.importe)),
                      Valor(Redondea2(r.importeIva)),
                      0,
                      Valor(Redondea2(r.importeIva + r.importe)),
                      Texto(r.estatus),
                      r.almacen,
                      Valor(r.porIva),
                      0,
                      r.claveIva,
                      0,
                      Valor(antes.value(r.producto) + r.recibido),
                      Valor(r.porRecibir),
                      Valor(r.porDescuento),
                      Valor(rGenerales::AMoneda(r.precioVenta))});
        // Unlike the stored figure, this one leaves out the present line: in the same case it is
        // 4.
        r.acumulado = antes.value(r.producto);
    }
    db::InsertaFilas(cnn, QStringLiteral("INV_DetalleEntradaCompra"), columnas, filas);
}

} // namespace

// Saves the receipt with its lines, invoices, order figures and log line, all or nothing. Each
// attempt works on a copy, so after a failure the caller's data is still what the user captured.
// ordenAnterior is the order the receipt belonged to before the change, or 0.
Guardado GuardaEntrada(DatosEntrada& e, bool nueva, qint32 ordenAnterior)
{
    Guardado g;
    const qint32 folioInicial = e.folio;
    DatosEntrada trabajo;
    ArchivosPendientes archivos;
    // Computed once, outside the attempts: a change of folio does not alter the amounts.
    const TotalesEntrada totales = CalculaTotales(e, nueva);
    // A new receipt whose folio another session stored meanwhile moves to the next free folio
    // and is written again after a short pause, until one is taken; a clash that never ends is
    // refused in the program's words.
    bool folioTomado = false;
    QString carpeta; // of the archived invoices
    // Repeats for a taken folio and for no other error. If 120 is taken, the search starts at 121,
    // and the next attempt picks the new number up when it copies e.
    const db::Reintento otroFolio{.intentos = kIntentosFolio,
                                  .repite = [&](const db::DbError&) { return folioTomado; },
                                  .antesDeRepetir =
                                      [&](const db::DbError&, int intento) {
                                          db::PausaEntreIntentos(intento);
                                          e.folio = FolioLibreEntrada(gCnn, e.folio + 1);
                                      }};
    try {
        db::ConReintento(
            gCnn,
            [&] {
                trabajo = e;
                // Cleared on each attempt; otherwise a different error on a later one would still
                // look like a folio clash and be repeated.
                folioTomado = false;
                try {
                    try {
                        EscribeEncabezado(gCnn, trabajo, totales, nueva);
                    } catch (const db::DbError& error) {
                        // The inner try covers the header alone, so a duplicate key in the lines
                        // or invoices is not mistaken for a taken folio. An existing receipt does
                        // not change folio.
                        folioTomado = nueva && error.nativeNumber() == db::native::DuplicateKey;
                        throw;
                    }
                    EscribeRenglones(gCnn, trabajo);
                    if (Parametros.PAR_CapturaFacturas) {
                        // Remains empty when invoice capture is off, which later keeps the invoice
                        // paths from being rebuilt.
                        carpeta = CarpetaFacturas(trabajo.fecha, trabajo.orden);
                        EscribeFacturas(gCnn, gEmpClave, 1, trabajo.folio, carpeta, trabajo.facturas, archivos,
                                        QStringLiteral("ENT_"));
                    }
                    // Has to follow the header and the lines: the figures are recomputed from the
                    // stored rows, this receipt's included.
                    ActualizaRestantesOrden(gCnn, trabajo.orden);
                    // A receipt moved to another order must also give its quantities back to the
                    // one it left.
                    if (ordenAnterior > 0 && ordenAnterior != trabajo.orden)
                        ActualizaRestantesOrden(gCnn, ordenAnterior);
                    // The log line goes with the receipt: a receipt is never stored without it.
                    DatosEntrada resumen = trabajo;
                    const TotalesEntrada t = CalculaTotales(resumen, false);
                    const db::Connection::Sentencia linea =
                        entrada::LineaBitacora(nueva ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio,
                                               nueva ? QStringLiteral("Entrada - Alta - Folio: ")
                                                     : QStringLiteral("Entrada - Cambio - Folio: "),
                                               trabajo.folio, DatosBITdeEXC(trabajo, TextoImporte(t.impuestos)));
                    gCnn.execute(linea.sql, linea.params);
                } catch (...) {
                    // The temporary copies carry the attempt's folio in their destination, so they
                    // must go before another folio is tried.
                    archivos.descarta();
                    throw;
                }
            },
            otroFolio);
    } catch (const db::CambioDeOtraEstacion& cambio) {
        MsgBox(cambio.mensaje, vbInformation, QStringLiteral("GUARDAR"));
        // Lets the caller tell this refusal, where the receipt was changed elsewhere, from a
        // failure that could be tried again.
        g.yaNoCapturada = true;
        return g;
    } catch (const std::exception& error) {
        // The attempts may have advanced the folio, so the one the window had is put back.
        e.folio = folioInicial;
        // Still set here when the last attempt also met a taken folio; any other error is reported
        // as an ordinary failure.
        if (folioTomado)
            MsgBox(db::kBaseOcupada, vbExclamation, QStringLiteral("ERROR"));
        else
            entrada::ReportaFallo(error, entrada::Operacion::Guardar);
        return g;
    }
    // Only past the commit: renaming earlier could replace archived files for a receipt that was
    // then undone.
    archivos.confirma();
    // The stored figures go back to the window: the unit costs, the received-before figures and
    // the invoice files, now the archived ones.
    e = trabajo;
    // Counts as EscribeFacturas does: blank invoices take no number, paid ones do.
    int n = 1;
    for (FacturaEntrada& f : e.facturas) {
        if (f.vacia() || carpeta.isEmpty()) continue;
        const QString base = NombreFactura(e.folio, n++);
        if (f.xml) f.rutaXml = RutaEnDisco(Parametros.PAR_RutaXML, carpeta + base + QStringLiteral(".xml"));
        if (f.pdf) f.rutaPdf = RutaEnDisco(Parametros.PAR_RutaXML, carpeta + base + QStringLiteral(".pdf"));
    }
    g.guardada = true;
    g.folio = e.folio;
    // Set just when the folio moved, and tested below to decide whether the user is told about the
    // new number.
    if (e.folio != folioInicial) g.folioAnterior = folioInicial;
    // The reservation goes once the receipt is stored, not before: held until the commit.
    DocumentoCaptura::LiberaFolioGuardado(GLOBALES::folio::EntradaPorCompra);
    if (g.folioAnterior)
        MsgBox(QStringLiteral("Este Documento se registro con el folio [ %1 ] debido a que el folio Anterior [ %2 ] ya "
                              "fue utilizado por otro usuario")
                   .arg(g.folio)
                   .arg(g.folioAnterior),
               vbInformation);
    return g;
}

} // namespace talvero::Inventario
