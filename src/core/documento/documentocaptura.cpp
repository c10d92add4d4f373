/*
 * Gives document windows an in-memory set of controls and an in-memory grid, and runs the folio
 * and saving steps such windows share. GuardaEnTransaccion and EnTransaccion go through
 * Transaccion, which shows errors and offers a retry, and from there to intenta; GuardaOLanza
 * calls intenta directly and lets exceptions out. intenta repeats the write after a duplicate key
 * and, for a new document, first moves it to the folio that FolioLibre finds. The count of those
 * repeats is shared by all the retries of one Transaccion call. The write callback can therefore
 * run several times and must take the folio from the document on each run.
 */
#include "core/documento/documentocaptura.h"

#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/documento/ccuerpodetalle_valores.h"
#include "core/documento/globales_folios.h"
#include "core/estado/estado.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"

#include <QRegularExpression>

namespace talvero {

namespace {

// Saves run again after a duplicate before giving up: each one means another workstation took
// the same folio or number at the same moment.
constexpr int kCarreras = 20;

// The array part of a control's name: "Option3" of "Option3(2)"; empty for a plain control.
QString arregloDe(const QString& control)
{
    // Digits are required between the parentheses, so "Option3()" or a name without an index
    // counts as a plain control.
    static const QRegularExpression forma(QStringLiteral("^(.*)\\(\\d+\\)$"));
    const auto m = forma.match(control);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

QString ControlDeArreglo(const QString& arreglo, int indice)
{
    return arreglo + u'(' + QString::number(indice) + u')';
}

// ---- ControlesEnMemoria ------------------------------------------------------------------------

ControlesEnMemoria::Estado& ControlesEnMemoria::estado(const QString& control)
{
    // Creates the entry with its defaults on first use, so only the writing methods call it; the
    // readers go through busca and leave the table unchanged.
    return estados_[control];
}

const ControlesEnMemoria::Estado* ControlesEnMemoria::busca(const QString& control) const
{
    const auto it = estados_.constFind(control);
    // nullptr means the control was never written. Each reader supplies its own answer for that:
    // empty text, enabled, visible, not marked, color 0.
    return it == estados_.constEnd() ? nullptr : &*it;
}

QString ControlesEnMemoria::Texto(const QString& control) const
{
    const Estado* e = busca(control);
    return e ? e->texto : QString();
}
void ControlesEnMemoria::FijaTexto(const QString& control, const QString& texto)
{
    estado(control).texto = texto;
}
bool ControlesEnMemoria::Habilitado(const QString& control) const
{
    const Estado* e = busca(control);
    return !e || e->habilitado;
}
void ControlesEnMemoria::Habilita(const QString& control, bool habilitado)
{
    estado(control).habilitado = habilitado;
}
bool ControlesEnMemoria::Visible(const QString& control) const
{
    const Estado* e = busca(control);
    return !e || e->visible;
}
void ControlesEnMemoria::Muestra(const QString& control, bool visible)
{
    estado(control).visible = visible;
}
bool ControlesEnMemoria::Marcado(const QString& control) const
{
    const Estado* e = busca(control);
    return e && e->marcado;
}
void ControlesEnMemoria::Marca(const QString& control, bool marcado)
{
    const QString arreglo = arregloDe(control);
    // Marking "Option3(2)" clears "Option3(0)" and "Option3(1)" but not "Option4(0)". Members
    // without an entry already read as unmarked, so going over the existing ones is enough.
    // Unmarking touches no other control. The control's own entry is written after the loop, since
    // that may insert into the table being walked.
    if (marcado && !arreglo.isEmpty())
        for (auto it = estados_.begin(); it != estados_.end(); ++it)
            if (it.key() != control && arregloDe(it.key()) == arreglo) it->marcado = false;
    estado(control).marcado = marcado;
}
void ControlesEnMemoria::FijaColor(const QString& control, quint32 rgb)
{
    estado(control).color = rgb;
}
quint32 ControlesEnMemoria::Color(const QString& control) const
{
    const Estado* e = busca(control);
    return e ? e->color : 0;
}
void ControlesEnMemoria::Foco(const QString& control)
{
    // A disabled or hidden control does not take the focus, which stays where it was.
    if (Habilitado(control) && Visible(control)) foco_ = control;
}

// ---- RejillaEnMemoria ------------------------------------------------------------------------------

void RejillaEnMemoria::setRows(int rows)
{
    // New rows are born with cols_ cells, and rows in excess go from the end. The selection is
    // pulled back to the last row, or to 0 when none is left, so row_ can be 0 in an empty grid.
    rows = std::max(rows, 0);
    while (celdas_.size() < rows)
        celdas_ << QStringList(cols_);
    while (celdas_.size() > rows)
        celdas_.removeLast();
    row_ = std::min(row_, std::max(0, rows - 1));
}

void RejillaEnMemoria::setCols(int cols)
{
    cols_ = std::max(cols, 0);
    // Each row is kept exactly cols_ wide, which is what lets TextMatrix and setTextMatrix check
    // col against cols_ alone.
    for (QStringList& fila : celdas_) {
        while (fila.size() < cols_)
            fila << QString();
        while (fila.size() > cols_)
            fila.removeLast();
    }
    col_ = std::min(col_, std::max(0, cols_ - 1));
}

void RejillaEnMemoria::Select(int row, int col)
{
    // Each coordinate is judged by itself: in a grid of five rows, Select(99, 2) changes the
    // column and keeps the row.
    if (row >= 0 && row < Rows()) row_ = row;
    if (col >= 0 && col < cols_) col_ = col;
}

QString RejillaEnMemoria::TextMatrix(int row, int col) const
{
    return row >= 0 && row < Rows() && col >= 0 && col < cols_ ? celdas_.at(row).at(col) : QString();
}

void RejillaEnMemoria::setTextMatrix(int row, int col, const QString& texto)
{
    if (row >= 0 && row < Rows() && col >= 0 && col < cols_) celdas_[row][col] = texto;
}

void RejillaEnMemoria::TerminaEdicion()
{
    if (!editando) return;
    // The cell is fixed before the callbacks run, so the text lands in the cell being edited even
    // if one of them moves the selection.
    const int r = row_, c = col_;
    bool cancelar = false;
    // Validation comes before the write, so alValidar still finds the old text in the cell and the
    // typed one in edicion. Setting cancelar keeps the old text and skips despuesDeEditar, but the
    // editor closes all the same.
    if (alValidar) alValidar(r, c, cancelar);
    if (!cancelar) {
        setTextMatrix(r, c, edicion);
        if (despuesDeEditar) despuesDeEditar(r, c);
    }
    // Cleared before alCerrarEditor, so that callback finds the edit finished; during the two
    // earlier callbacks it is still true.
    editando = false;
    if (alCerrarEditor) alCerrarEditor();
}

void RejillaEnMemoria::CancelaEdicion()
{
    // Drops the typed text without validating it or writing it to the cell; only the closing
    // callback runs.
    if (!editando) return;
    editando = false;
    if (alCerrarEditor) alCerrarEditor();
}

void RejillaEnMemoria::RemoveItem(int row)
{
    if (row < 0 || row >= Rows()) return;
    celdas_.removeAt(row);
    // Formats are stored by row number, apart from the text, so they must move up with the rows or
    // they would color the wrong ones.
    recorreFormatos(row);
    // A selection below the removed row follows its row: with row 4 selected, removing row 2
    // leaves 3. If the selected row itself goes, the next one takes its place, or the new last one
    // when there is none below.
    if (row_ > row) --row_;
    row_ = std::min(row_, std::max(0, Rows() - 1));
}

void RejillaEnMemoria::recorreFormatos(int desde)
{
    // Builds a new table rather than changing keys while walking the old one, where a moved entry
    // could land on one not yet visited. decltype gives a reference for tabla, hence the
    // remove_reference_t.
    auto recorre = [desde](auto& tabla) {
        std::remove_reference_t<decltype(tabla)> nueva;
        for (auto it = tabla.begin(); it != tabla.end(); ++it) {
            // The key holds the row above the low 16 bits and the column in them, so columns must
            // stay below 65536. Removing row 2 turns the key of row 3, column 1 (196609) into that
            // of row 2, column 1 (131073); the entries of row 2 itself are dropped.
            const int r = int(it.key() >> 16);
            const int c = int(it.key() & 0xFFFF);
            if (r == desde) continue;
            nueva.insert(clave(r > desde ? r - 1 : r, c), it.value());
        }
        tabla = nueva;
    };
    recorre(textos_);
    recorre(fondos_);
    // A set has keys without values, so the lambda does not fit it and the same shift is written
    // out.
    QSet<qint64> negritas;
    for (qint64 k : std::as_const(negritas_)) {
        const int r = int(k >> 16);
        if (r != desde) negritas.insert(clave(r > desde ? r - 1 : r, int(k & 0xFFFF)));
    }
    negritas_ = negritas;
}

void RejillaEnMemoria::setColHidden(int col, bool oculta)
{
    if (oculta)
        ocultas_.insert(col);
    else
        ocultas_.remove(col);
}

void RejillaEnMemoria::setCellBold(int row, int col, bool negrita)
{
    if (negrita)
        negritas_.insert(clave(row, col));
    else
        negritas_.remove(clave(row, col));
}

// ---- DocumentoCaptura ---------------------------------------------------------------------------

DocumentoCaptura::DocumentoCaptura(ControlesDocumento& controles, RejillaDocumento& rejilla,
                                   VentanaDocumentoLogica& ventanaLogica)
    : c(controles), FG(rejilla), ventana(ventanaLogica)
{
}

void DocumentoCaptura::AplicaBarra()
{
    ventana.AplicaBarra(barra_);
}

void DocumentoCaptura::BarraEnEdicion(bool bandera)
{
    barra_.viCANCELAR = false;
    // Only these five flags follow bandera; the six below go off in either case, so passing false
    // leaves all eleven off. The window receives the bar once, after all the flags are set.
    barra_.upALTA = barra_.upCAMBIO = barra_.upOTRO = barra_.upCERRAR = barra_.upGUARDAR = bandera;
    barra_.upBAJA = barra_.upBUSCAR = barra_.upINICIO = barra_.upANTERIOR = barra_.upSIGUIENTE = barra_.upFIN = false;
    AplicaBarra();
}

void DocumentoCaptura::ReservaFolio(const QString& cajaFolio, int clase, const std::function<bool(qlonglong)>& guardado)
{
    QString texto = c.Texto(cajaFolio);
    // The number is taken from the text as it stands before the call; a blank or non-numeric box
    // gives 0. The same string goes in as an argument and is then put back in the box, so a folio
    // changed by the call is shown.
    GLOBALES::ReservaFolio(texto, true, texto.trimmed().toLongLong(), clase, guardado);
    c.FijaTexto(cajaFolio, texto);
}

void DocumentoCaptura::LiberaFolio(int clase)
{
    // The release shares the reserving call, which needs a text to work on; this one is thrown
    // away.
    QString nada;
    GLOBALES::ReservaFolio(nada, false, 1, clase);
}

void DocumentoCaptura::LiberaFolioGuardado(int clase)
{
    try {
        // A failure to release ends here and is not reported, so it cannot make the caller treat a
        // finished save as failed.
        LiberaFolio(clase);
    } catch (const std::exception&) {
    }
}

std::function<bool(qlonglong)> DocumentoCaptura::GuardadoEn(const cCuerpoDetalle& documento)
{
    // FolioLibre returns its starting number only when that folio is not stored, so a different
    // result means it is taken. The function keeps a reference to documento, which must outlive
    // it, and it always asks through gCnn.
    return [&documento](qlonglong folio) { return FolioLibre(gCnn, documento, qint32(folio)) != folio; };
}

qint32 DocumentoCaptura::FolioPropuesto(qint32 ultimo, int clase)
{
    // A folio this session already holds comes before the next in sequence; without one, an ultimo
    // of 41 proposes 42.
    const qint32 propio = qint32(GLOBALES::FolioDeEstaSesion(clase));
    return propio > 0 ? propio : ultimo + 1;
}

qint32 DocumentoCaptura::FolioLibre(db::Connection& cnn, const cCuerpoDetalle& documento, qint32 desde)
{
    // The stored folios from `desde` up, in order: the first gap is the free folio.
    const db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT ") + documento.CampoFOLIOCuerpo + QStringLiteral(" FROM ") +
                        documento.TablaCuerpo + QStringLiteral(" WHERE ") + documento.CampoFOLIOCuerpo +
                        QStringLiteral(" >= ? ORDER BY ") + documento.CampoFOLIOCuerpo,
                    {desde});
    // From 5 with 5, 6, 6 and 8 stored, folio goes to 6 and 7, the repeated 6 is passed over, and
    // 8 ends the search with 7. With no rows the answer is desde. Nothing is reserved here:
    // another workstation can take the number before it is written, which is why intenta repeats
    // after a duplicate.
    qint32 folio = desde;
    for (const QVariantList& fila : rs.rows()) {
        const qint32 ocupado = qint32(documento::comoNumero(fila.at(0), true).toLongLong());
        if (ocupado > folio) break;
        if (ocupado == folio) ++folio;
    }
    return folio;
}

bool DocumentoCaptura::GuardaEnTransaccion(db::Connection& cnn, cCuerpoDetalle& documento, bool nuevo,
                                           const Escritura& escribe,
                                           const std::function<void(qint32, qint32)>& avisoFolio)
{
    return Transaccion(cnn, &documento, nuevo, escribe, avisoFolio);
}

bool DocumentoCaptura::EnTransaccion(db::Connection& cnn, const Escritura& escribe)
{
    // Without a document a duplicate just repeats escribe unchanged, and there is nothing to
    // confirm at the end.
    return Transaccion(cnn, nullptr, false, escribe, {});
}

void DocumentoCaptura::GuardaOLanza(db::Connection& cnn, cCuerpoDetalle& documento, bool nuevo,
                                    const Escritura& escribe, const std::function<void(qint32, qint32)>& avisoFolio)
{
    // The count starts at zero for this call alone. No message is shown: what intenta cannot solve
    // reaches the caller as an exception.
    int carreras = 0;
    intenta(cnn, &documento, nuevo, escribe, avisoFolio, carreras);
}

void DocumentoCaptura::intenta(db::Connection& cnn, cCuerpoDetalle* documento, bool nuevo, const Escritura& escribe,
                               const std::function<void(qint32, qint32)>& avisoFolio, int& carreras)
{
    // A duplicate key met by a new document moves it to the next free folio; any other runs the
    // save again as it is.
    db::ConReintento(cnn, escribe,
                     {.intentos = kCarreras + 1 - carreras, .antesDeRepetir = [&](const db::DbError&, int) {
                          // Counting here lowers the limit of later calls that share the counter:
                          // the first call allows 21 runs, and after 5 repeats a new one allows
                          // 16.
                          ++carreras;
                          if (!nuevo || !documento) return;
                          // Campo is held by reference, so the number assigned below is the one
                          // the next run of escribe finds in the document.
                          cCampo& folio = documento->Campo(documento->CampoFOLIOCuerpo);
                          const qint32 anterior = qint32(documento::comoNumero(folio.ValorActual, true).toLongLong());
                          const qint32 libre = FolioLibre(cnn, *documento, anterior);
                          // An equal number means the folio is not taken and the duplicate came
                          // from another key; the write is repeated with the same folio and no
                          // notice. When it does change, the field is updated before avisoFolio,
                          // so the callback sees the new number in the document.
                          if (libre != anterior) {
                              folio.ValorActual = libre;
                              if (avisoFolio) avisoFolio(anterior, libre);
                          }
                      }});
    // Reached only when the write ended without an exception, so a failed save never marks the
    // document as confirmed.
    if (documento) documento->DocumentoConfirmado();
}

bool DocumentoCaptura::Transaccion(db::Connection& cnn, cCuerpoDetalle* documento, bool nuevo, const Escritura& escribe,
                                   const std::function<void(qint32, qint32)>& avisoFolio)
{
    // The races lost count across the error handler's retries.
    int carreras = 0;
    // The loop header does not advance intento; only a retry granted by the error handler does,
    // further down.
    for (int intento = 1;;) {
        try {
            intenta(cnn, documento, nuevo, escribe, avisoFolio, carreras);
            // Saved on the try the clerk asked for after the link was lost: told, since the
            // message before it said it was not.
            if (intento > 1)
                MsgBox(QStringLiteral("Se restableció la conexión y se guardó la información."), vbInformation);
            return true;
        } catch (const db::DbError& e) {
            // antesDeRepetir counts the duplicates followed by another run; the one that gets out
            // of intenta is added here.
            if (e.nativeNumber() == db::native::DuplicateKey) ++carreras;
            MsgBox(QStringLiteral("Ocurrió un error en la transacción de guardado de información\r\n"
                                  "No se llevó a cabo la inserción, favor de verificar"),
                   vbCritical, QStringLiteral("ERROR"));
            // This form of ManejaErrorADO receives the connection and not the exception, so the
            // errors must be placed on it first.
            cnn.setErrors(e.errors());
            bool reintentar = false;
            int codigo = 0;
            GLOBALES::ManejaErrorADO(cnn, reintentar, codigo);
            // When no retry is asked for, the first test ends the expression and intento is not
            // advanced. Otherwise the next turn runs the whole write again, with the folio the
            // document has by then.
            if (!reintentar || ++intento > GLOBALES::kIntentosComando) return false;
        } catch (const std::exception& e) {
            MsgBox(QStringLiteral("Ocurrió un error en la transacción de guardado de información\r\n"
                                  "No se llevó a cabo la inserción, favor de verificar"),
                   vbCritical, QStringLiteral("ERROR"));
            // An error that does not come from the database is reported and ends the save at once,
            // with no retry.
            GLOBALES::ManejaErrorADO(e);
            return false;
        }
    }
}

void DocumentoCaptura::VaciaRenglones(RejillaDocumento& rejilla)
{
    // Row 0 is left untouched throughout. The view is moved to row 1 only when that row exists,
    // and the number of rows does not change.
    if (rejilla.Rows() > 1) rejilla.setTopRow(1);
    for (int r = 1; r < rejilla.Rows(); ++r)
        VaciaRenglon(rejilla, r);
}

void DocumentoCaptura::VaciaRenglon(RejillaDocumento& rejilla, int renglon)
{
    // The grid's own text color is put back cell by cell, so a row colored earlier does not pass
    // its color or bold to what is written there next. The background is not touched.
    const quint32 normal = rejilla.ColorTexto();
    for (int col = 0; col < rejilla.Cols(); ++col) {
        rejilla.setTextMatrix(renglon, col, QString());
        rejilla.setCellBold(renglon, col, false);
        rejilla.setCellForeColor(renglon, col, normal);
    }
}

} // namespace talvero
