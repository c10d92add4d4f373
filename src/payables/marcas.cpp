// The daily lists of exercised and paid documents: load, save and print of one day.
#include "payables/marcas.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>

namespace talvero::Marcas {

namespace {

using PagosRevision::Canal;
using PagosRevision::FilaPago;
using PagosRevision::ListaDe;
using PagosRevision::ListaDiaria;

// Midnight of the day, the one form in which a list's date is stored and looked up. The load, the
// delete and the insert all pass through here because the queries compare the date with "=": a row
// stored with 10:30 as its time would not be found by its day.
QDateTime diaDe(const QDate& fecha)
{
    return QDateTime(fecha, QTime(0, 0));
}

QString fechaMarca(const QVariant& v)
{
    return MenuModulo::NzFecha(v).date().toString(QStringLiteral("dd/MM/yyyy"));
}

// Any kind but the order is taken for a receipt, as the entry check does.
int claseDe(const QString& tipo)
{
    return tipo.trimmed() == PagosRevision::TextoTipo(1) ? 1 : 2;
}

// One document of a list: kind and own folio.
struct Clave {
    int tipo = 0;
    qint32 folio = 0;
    bool operator==(const Clave&) const = default;
};
// Lets Clave be kept in a QSet. The kind fills the upper 32 bits and the folio the lower: kind 1
// with folio 5 gives 4294967301. The cast to quint32 keeps a negative folio from spreading its
// sign over the kind's bits.
size_t qHash(const Clave& c, size_t semilla = 0)
{
    return ::qHash(qint64(c.tipo) << 32 | quint32(c.folio), semilla);
}

// What the save compares to tell whether the day changed since it was loaded.
QStringList huellaDe(const QList<FilaPago>& filas)
{
    // One text per row with kind, own folio and withdrawn flag, such as "1|45|0". Name and amount
    // take no part, so a difference in those alone does not count as a change of the day.
    QStringList h;
    for (const FilaPago& f : filas)
        h << QStringLiteral("%1|%2|%3")
                 .arg(claseDe(f.tipo))
                 .arg(MenuModulo::ValLargo(f.referencia.trimmed()))
                 .arg(MenuModulo::ValLargo(f.cancelado.trimmed()));
    // Sorted so that two lists with the same documents in another order compare equal.
    std::sort(h.begin(), h.end());
    return h;
}

// A refusal of the save: the transaction is undone and the message shown.
struct Rehusado {
    QString mensaje;
    int estilo = vbInformation;
    QString titulo;
    // Index of the offending row in the list given to GuardaDia; -1 when the refusal concerns no
    // row of it.
    int fila = -1;
};

QString inicioDocumento(const FilaPago& f)
{
    return QStringLiteral("Este Documento ") + f.tipo.trimmed() + QStringLiteral(" - ") + f.folio.trimmed();
}

// The day of the first row of `l` (other than the day saved) that holds the document, withdrawn
// marks left out; empty when none does.
QString diaQueLoTiene(const ListaDiaria& l, const Clave& c)
{
    const QString vigente = l.conCancelado ? QStringLiteral(" AND %1_Cancelado = 0").arg(l.prefijo) : QString();
    // Ordered by date, so the earliest day is the one named when several rows match. The query
    // does not leave out the day being saved by itself: the caller must have deleted that day's
    // rows first.
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT %1_Fecha FROM %2 WHERE %1_Tipo = ? AND %1_Folio = ?").arg(l.prefijo, l.tabla) + vigente +
            QStringLiteral(" ORDER BY %1_Fecha").arg(l.prefijo),
        {c.tipo, c.folio});
    return rs.eof() ? QString() : fechaMarca(rs.value(0));
}

// Sets or clears the withdrawn flag of a document's mark, whatever day it is on. The last
// condition asks for the opposite of the new value, so a row already in the wanted state is left
// untouched.
void fijaRetiro(const ListaDiaria& marcas, const Clave& c, bool retirado)
{
    gCnn.execute(
        QStringLiteral("UPDATE %2 SET %1_Cancelado = ? WHERE %1_Tipo = ? AND %1_Folio = ? AND %1_Cancelado = ?")
            .arg(marcas.prefijo, marcas.tabla),
        {retirado ? 1 : 0, c.tipo, c.folio, retirado ? 0 : 1});
}

// The folio names cross between row and table: the _Folio column takes the document's own folio,
// which the row carries in referencia, while _Referencia takes the folio text shown in the row.
// CargaDia reads them back the same crossed way; changing one side alone would break the keys.
void insertaFila(const ListaDiaria& l, const QDate& fecha, const FilaPago& f, const Clave& c)
{
    QString columnas = QStringLiteral("%1_Fecha, %1_Tipo, %1_Folio, %1_Nombre, %1_Importe, %1_Referencia");
    QString marcas = QStringLiteral("?, ?, ?, ?, ?, ?");
    QVariantList valores{
        diaDe(fecha),     c.tipo, c.folio, f.nombre.trimmed(), QVariant::fromValue(PagosRevision::ImporteDe(f.importe)),
        f.folio.trimmed()};
    // The day is deleted and inserted again, so the flag has to travel with the row; without it,
    // saving a day of marks would bring its withdrawn ones back to life.
    if (l.conCancelado) {
        columnas += QStringLiteral(", %1_Cancelado");
        marcas += QStringLiteral(", ?");
        valores << (MenuModulo::ValLargo(f.cancelado.trimmed()) != 0 ? 1 : 0);
    }
    // The two "%1" are different things: the table's name is filled in the first piece, and the
    // column prefix in the column list, before they are joined.
    gCnn.execute(QStringLiteral("INSERT INTO %1 (").arg(l.tabla) + columnas.arg(l.prefijo) +
                     QStringLiteral(") VALUES (") + marcas + u')',
                 valores);
}

// The save inside its transaction; throws Rehusado to refuse.
void guardaEnTransaccion(Lista lista, const QDate& fecha, const QList<FilaPago>& filas, const QList<int>& escritas,
                         const QList<FilaPago>& cargadas)
{
    const Definicion& d = DefinicionDe(lista);
    const ListaDiaria& l = ListaDe(d.tabla);
    // The day is read again inside the transaction and compared with what the window loaded. If
    // another workstation withdrew a mark meanwhile, its text went from "1|45|0" to "1|45|1" and
    // the save is refused before anything is written.
    const QList<FilaPago> guardadas = CargaDia(lista, fecha);
    if (huellaDe(guardadas) != huellaDe(cargadas))
        throw Rehusado{QStringLiteral("La lista del día ") + fecha.toString(QStringLiteral("dd/MM/yyyy")) +
                           QStringLiteral(" fue modificada en otra estación; vuelva a cargarla, Verifique..."),
                       vbInformation, d.titulo};

    // The documents stored on the day and, below, those about to be written. Their differences
    // drive the rest: what is only in the first was taken off, what is only in the second is new.
    QSet<Clave> antes;
    for (const FilaPago& f : guardadas)
        antes.insert({claseDe(f.tipo), MenuModulo::ValLargo(f.referencia)});
    QSet<Clave> ahora;
    for (int i : escritas)
        ahora.insert({claseDe(filas[i].tipo), MenuModulo::ValLargo(filas[i].referencia)});

    if (d.marcas) {
        // A withdrawal taken off the list gives the mark back, unless the document was marked
        // again meanwhile on another day: two live marks of one document are never made.
        const ListaDiaria& m = ListaDe(*d.marcas);
        // Example for a withdrawal list: with folios 10 and 11 stored and 11 and 12 to write, 10
        // gets its mark back here, 11 is skipped, and 12 has its mark withdrawn in the writing
        // loop.
        for (const FilaPago& f : guardadas) {
            const Clave c{claseDe(f.tipo), MenuModulo::ValLargo(f.referencia)};
            if (ahora.contains(c)) continue;
            const QString dia = diaQueLoTiene(m, c);
            if (!dia.isEmpty())
                throw Rehusado{inicioDocumento(f) + m.palabras + dia + QStringLiteral(", Verifique..."), vbCritical,
                               QStringLiteral("DUPLICADO")};
            fijaRetiro(m, c, false);
        }
    }
    // The day is replaced as a whole, so with no rows to write it ends up empty. It must be
    // deleted before the loop: otherwise diaQueLoTiene would find the day's own former rows and
    // refuse documents that were merely kept.
    gCnn.execute(QStringLiteral("DELETE FROM %2 WHERE %1_Fecha = ?").arg(l.prefijo, l.tabla), {diaDe(fecha)});
    for (int i : escritas) {
        const FilaPago& f = filas[i];
        const Clave c{claseDe(f.tipo), MenuModulo::ValLargo(f.referencia)};
        const bool nueva = !antes.contains(c);
        // Which rows are checked depends on the list. A withdrawal list checks only documents new
        // to the day; a mark list checks each live row, kept or new, and lets withdrawn ones
        // through. As rows are inserted one by one, a document entered twice and checked is
        // refused too: its second row finds the first, and the message names the day being saved.
        const bool vigente = MenuModulo::ValLargo(f.cancelado.trimmed()) == 0;
        // A document that another day's list holds (a live mark, or a withdrawal) stays there.
        if (d.marcas ? nueva : vigente) {
            const QString dia = diaQueLoTiene(l, c);
            if (!dia.isEmpty())
                throw Rehusado{inicioDocumento(f) + l.palabras + dia + QStringLiteral(", Verifique..."), vbCritical,
                               QStringLiteral("DUPLICADO"), i};
        }
        // A new withdrawal needs a live mark to act on, which may have gone since the row was
        // entered. The mark is then flagged as withdrawn in the same transaction that inserts the
        // withdrawal, so one is not stored without the other.
        if (d.marcas && nueva) {
            const ListaDiaria& m = ListaDe(*d.marcas);
            if (gCnn.execute(QStringLiteral("SELECT 1 FROM %2 WHERE %1_Tipo = ? AND %1_Folio = ? AND %1_Cancelado = 0")
                                 .arg(m.prefijo, m.tabla),
                             {c.tipo, c.folio})
                    .eof())
                throw Rehusado{inicioDocumento(f) + QStringLiteral(" ya no está registrado en la lista, Verifique..."),
                               vbInformation, d.titulo, i};
            fijaRetiro(m, c, true);
        }
        insertaFila(l, fecha, f, c);
    }
}

} // namespace

// The fifth value tells the two sorts of list apart: the mark lists have none, and the withdrawal
// lists name the mark list whose rows they withdraw. The save takes its rules from it. The
// definitions are static, so the returned reference stays valid.
const Definicion& DefinicionDe(Lista lista)
{
    using M = PagosRevision::MiembroRevision;
    static const Definicion ejercido{QStringLiteral("frmMarcarEjercidoOCyRO"),
                                     QStringLiteral("Seleccionar OC y RO Ejercidos"),
                                     M::MarcarEjercido,
                                     Canal::EjercidoDocumentos,
                                     std::nullopt,
                                     QStringLiteral("Recibos Oficiales y Ordenes de Compra Ejercidos el ")};
    static const Definicion pago{QStringLiteral("frmMarcarPagoOCyRO"),
                                 QStringLiteral("Seleccionar OC y RO Pagados"),
                                 M::MarcarPago,
                                 Canal::PagoDocumentos,
                                 std::nullopt,
                                 QStringLiteral("Recibos Oficiales y Ordenes de Compra Pagados al ")};
    static const Definicion ejercidoCancela{
        QStringLiteral("frmMarcarEjercidoOCyROCancela"),
        QStringLiteral("Seleccionar OC y RO Ejercidos (Cancelado)"),
        M::MarcarEjercidoCancela,
        Canal::EjercidoCancela,
        Canal::EjercidoDocumentos,
        QStringLiteral("Recibos Oficiales y Ordenes de Compra Ejercidos Cancelados el ")};
    static const Definicion pagoCancela{QStringLiteral("frmMarcarPagoOCyROCancela"),
                                        QStringLiteral("Seleccionar OC y RO Pagados (Cheque Cancelado)"),
                                        M::MarcarPagoCancela,
                                        Canal::PagoCancela,
                                        Canal::PagoDocumentos,
                                        QStringLiteral("Recibos Oficiales y Ordenes de Compra Pagados Cancelados al ")};
    switch (lista) {
    case Lista::Ejercido:
        return ejercido;
    case Lista::Pago:
        return pago;
    case Lista::EjercidoCancela:
        return ejercidoCancela;
    case Lista::PagoCancela:
        return pagoCancela;
    }
    // Reached only with a value outside the four of the enum.
    return ejercido;
}

const QList<Lista>& Listas()
{
    static const QList<Lista> todas{Lista::Ejercido, Lista::Pago, Lista::EjercidoCancela, Lista::PagoCancela};
    return todas;
}

QList<FilaPago> CargaDia(Lista lista, const QDate& fecha)
{
    const ListaDiaria& l = ListaDe(DefinicionDe(lista).tabla);
    // The withdrawn flag is asked for only from tables that have it. It is the sixth column, so
    // the loop may read index 5 only under the same condition; for other lists the row's flag
    // stays empty.
    const QString cancelado = l.conCancelado ? QStringLiteral(", %1_Cancelado").arg(l.prefijo) : QString();
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT %1_Tipo, %1_Referencia, %1_Nombre, %1_Importe, %1_Folio").arg(l.prefijo) + cancelado +
            QStringLiteral(" FROM %2 WHERE %1_Fecha = ? ORDER BY %1_Tipo, %1_Folio").arg(l.prefijo, l.tabla),
        {diaDe(fecha)});
    QList<FilaPago> filas;
    for (; !rs.eof(); rs.moveNext()) {
        FilaPago f;
        // Any stored code but 1 is shown as kind 2, the same split claseDe makes on the way back.
        f.tipo = PagosRevision::TextoTipo(MenuModulo::NzLargo(rs.value(0)) == 1 ? 1 : 2);
        f.folio = MenuModulo::NzTexto(rs.value(1)).trimmed();
        f.nombre = MenuModulo::NzTexto(rs.value(2)).trimmed();
        f.importe = PagosRevision::FormatoImporte(MenuModulo::NzDecimal(rs.value(3)));
        f.referencia = QString::number(MenuModulo::NzLargo(rs.value(4)));
        if (l.conCancelado)
            f.cancelado = MenuModulo::NzLargo(rs.value(5)) != 0 ? QStringLiteral("1") : QStringLiteral("0");
        filas << f;
    }
    return filas;
}

// Checks the rows, then saves them in one transaction; guardado turns true only after the commit.
// On a refusal fila tells the window which row to go to, where there is one. The user has already
// seen the message when this returns.
ResultadoGuarda GuardaDia(Lista lista, const QDate& fecha, const QList<FilaPago>& filas,
                          const QList<FilaPago>& cargadas)
{
    const Definicion& d = DefinicionDe(lista);
    ResultadoGuarda r;
    // Every row to write must carry the document its check loaded: a row whose folio was refused
    // or whose kind changed afterwards holds no folio of its own and is never saved.
    QList<int> escritas;
    for (int i = 0; i < filas.size(); ++i) {
        const FilaPago& f = filas[i];
        // A row without kind or folio counts as blank and is skipped without a message. If it held
        // a stored document before, that document leaves the day like a deleted row.
        if (f.tipo.trimmed().isEmpty() || f.folio.trimmed().isEmpty()) continue;
        if (MenuModulo::ValLargo(f.referencia.trimmed()) <= 0) {
            MsgBox(inicioDocumento(f) + QStringLiteral(" no fue aceptado; capture de nuevo su Folio o elimine el "
                                                       "renglón, Verifique..."),
                   vbInformation, d.titulo);
            r.fila = i;
            return r;
        }
        // Positions are kept instead of copies, so that a later refusal can still point to the row
        // in the window's own numbering.
        escritas << i;
    }
    try {
        // Declared inside the try block, so it is destroyed before a catch block runs: no message
        // box waits for the user with the transaction still open.
        db::Transaccion transaccion(gCnn);
        guardaEnTransaccion(lista, fecha, filas, escritas, cargadas);
        transaccion.commit();
        r.guardado = true;
    } catch (const Rehusado& e) {
        MsgBox(e.mensaje, e.estilo, e.titulo);
        r.fila = e.fila;
    } catch (const db::DbError& e) {
        // Another workstation saved the same document at the same moment: its unique mark won.
        if (e.nativeNumber() == db::native::DuplicateKey) {
            MsgBox(QStringLiteral("Otra estación registró al mismo tiempo alguno de estos documentos; vuelva a "
                                  "cargar la lista, Verifique..."),
                   vbCritical, QStringLiteral("DUPLICADO"));
        } else {
            MsgBox(QStringLiteral("Ocurrió un error en la transacción de guardado de información\r\n"
                                  "No se llevó a cabo la inserción, favor de verificar"),
                   vbCritical, QStringLiteral("ERROR"));
            GLOBALES::ManejaErrorADO(e);
        }
    }
    return r;
}

// Prints the rows it is given, without reading the tables. A day with no printable row still gets
// its headings and a total line.
void ImprimeDia(Lista lista, const QDate& fecha, const QList<FilaPago>& filas)
{
    const Definicion& d = DefinicionDe(lista);
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.EncabezadoEstandar();
    p.Titulo(d.tituloImpresion + GLOBALES::PeriodoEnLetra(fecha, fecha), 2);
    const QString raya(116, u'-');
    p.AgregaEncabezado(raya);
    p.AgregaEncabezado(QStringLiteral(
        "Tipo              Folio               Nombre                                                          Importe       "));
    p.AgregaEncabezado(raya);
    p.ImprimeLinea();
    const QString mascara = QStringLiteral(
        "\\               \\ \\                 \\ \\                                                            \\  ###,###,###.00");
    Decimal total;
    for (const FilaPago& f : filas) {
        // The amount is turned from the row's text into a decimal; rows at zero or below are
        // skipped as well. With 100.00 live, 50.00 withdrawn and 0.00 live, one row is printed and
        // the total is 100.00.
        const Decimal importe = PagosRevision::ImporteDe(f.importe);
        // A mark its withdrawal list holds is no longer paid (or exercised): neither listed nor added.
        if (importe <= Decimal() || MenuModulo::ValLargo(f.cancelado.trimmed()) != 0) continue;
        p.ImprimeUsing(mascara, f.tipo, f.folio, f.nombre, importe);
        total += importe;
    }
    // The 102 blanks and 14 dashes add up to the 116 of the heading's rule, and 14 is the width of
    // the amount mask. Changing a column width in the mask means adjusting this line and the
    // total's indent too.
    p.ImprimeLinea(QString(102, u' ') + QString(14, u'-'));
    p.ImprimeUsing(QString(88, u' ') + QStringLiteral("\\          \\  ###,###,###.00"), QStringLiteral("Total"),
                   total);
    p.ImprimeLinea(QStringLiteral(" "));
    p.ImprimeLinea(QStringLiteral(" "));
    p.FinReporte();
}

} // namespace talvero::Marcas
