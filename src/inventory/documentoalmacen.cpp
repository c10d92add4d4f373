// The stock documents' engine: the two rows of its table of differences, the header's key boxes
// and readers, the lines grid's order, inserted rows, lookup, amounts and totals, and the save's
// hold on the stored header.
#include "inventory/documentoalmacen.h"

#include "core/db/connection.h"
#include "core/db/vigencia.h"
#include "core/documento/cbuscaclave.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "inventory/impresion.h"
#include "inventory/requisicion.h"
#include "inventory/requisicion_datos.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using rqa::Numero;

// ---- The table of differences ------------------------------------------------------------------

const DiferenciasAlmacen& DiferenciasAlmacen::Requisiciones()
{
    // Built once, on the first call, and shared by reference from then on, so the row must be
    // treated as read-only. Fields not set here keep the defaults of DiferenciasAlmacen.
    static const DiferenciasAlmacen d = [] {
        DiferenciasAlmacen r;
        // In SQL a NULL TOD_Ubicacion makes this comparison unknown, so a destination without a
        // location is left out along with the workshops.
        r.restriccionTalleres = QStringLiteral("TOD_Ubicacion <> 'TALLERES'");
        r.totales = QStringLiteral("#,##0.00");
        r.totalRenglones = true;
        // %1 takes the new folio and %2 the old one; avisaFolioCambiado fills them in that order,
        // so a reworded text must keep it.
        r.folioCambiado =
            QStringLiteral("Este Documento se registro con el folio [ %1 ] debido a que el folio Anterior "
                           "[ %2 ] ya fue utilizado por otro usuario");
        r.estiloFolioCambiado = vbInformation;
        r.tituloFolioCambiado = Requisicion::kTitulo;
        r.escSinTipoEsDeRejilla = true;
        return r;
    }();
    return d;
}

// The row for stock movements. It differs from requisitions in behaviour as well as wording:
// huecoDeInsercion lets an inserted empty row stay among the lines, which fueraDeOrden and
// tomaInsercion both read.
const DiferenciasAlmacen& DiferenciasAlmacen::Movimientos()
{
    static const DiferenciasAlmacen d = [] {
        DiferenciasAlmacen r;
        r.huecoDeInsercion = true;
        // COALESCE turns a NULL location into an empty text, so unlike the requisitions' condition
        // this one keeps destinations with no location.
        r.restriccionTalleres = QStringLiteral("COALESCE(TOD_Ubicacion, '') <> 'TALLERES'");
        r.totales = QStringLiteral("##,###,##0.00");
        r.folioCambiado =
            QStringLiteral("Este Documento se registro con el folio [ %1 ] debido a que el folio original "
                           "[ %2 ] ya fue utilizado por otro usuario");
        return r;
    }();
    return d;
}

// Keeps d for the whole life of the document. Taking a VentanaRequisicion here, not just the base
// window, is what makes the cast in vr() valid.
DocumentoAlmacen::DocumentoAlmacen(const DiferenciasAlmacen& d, ControlesDocumento& controles,
                                   RejillaDocumento& rejilla, VentanaRequisicion& v)
    : DocumentoCaptura(controles, rejilla, v), diferencias(d)
{
}

// The base class holds the window under its general type. The static_cast has no runtime check and
// relies on the constructor having accepted a VentanaRequisicion.
VentanaRequisicion& DocumentoAlmacen::vr() const
{
    return static_cast<VentanaRequisicion&>(ventana);
}

// ---- Header readers ----------------------------------------------------------------------------

qint32 DocumentoAlmacen::Folio() const
{
    // The header readers take their values from the boxes at each call and cache nothing, so code
    // that changes a box must write it before calling anything that depends on it.
    return qint32(Numero(c.Texto(rqa::stxtCES(rqa::kFolio))));
}

int DocumentoAlmacen::Almacen() const
{
    return int(Numero(c.Texto(rqa::stxtCES(rqa::kAlmacen))));
}

int DocumentoAlmacen::TipoES() const
{
    return int(Numero(c.Texto(rqa::stxtCES(rqa::kTipo))));
}

QDate DocumentoAlmacen::Fecha() const
{
    return rqa::fechaDeTexto(c.Texto(rqa::stxtCES(rqa::kFecha)));
}

// ---- Header boxes -------------------------------------------------------------------------------

namespace {

// The catalogue behind each of the three key boxes.
struct CatalogoCaja {
    QString tabla, clave, descripcion;
    QString nombre;     // how its messages name it
    QString encabezado; // its lookup's heading
};

// Gives the table, columns and wording for one key box. Only the type box depends on the
// direction: entries and exits share INV_TipoEntradaSalida, and just the wording changes here. Any
// index other than type and destination falls to the warehouse catalogue.
CatalogoCaja catalogoDe(int i, bool entradas)
{
    switch (i) {
    case rqa::kTipo:
        return {QStringLiteral("INV_TipoEntradaSalida"), QStringLiteral("TES_Clave"), QStringLiteral("TES_Descripcion"),
                entradas ? QStringLiteral("Tipo de ENTRADA") : QStringLiteral("Tipo de SALIDA"),
                entradas ? QStringLiteral("Catálogo de ENTRADAS") : QStringLiteral("Catálogo de SALIDAS")};
    case rqa::kDestino:
        return {QStringLiteral("INV_TipoOrigenDestino"), QStringLiteral("TOD_Clave"), QStringLiteral("TOD_Descripcion"),
                QStringLiteral("Tipo de ORIGEN/DESTINO"), QStringLiteral("Catálogo de Tipos de ORIGENES/DESTINOS")};
    default:
        return {QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"),
                QStringLiteral("ALMACEN"), QStringLiteral("Catálogo de Almacenes")};
    }
}

} // namespace

// Looks the key up under the same restriction the lookup window uses, so a key typed by hand is
// accepted or refused as one picked from the list. The restriction's text and its values must
// travel together, since the values fill the text's placeholders.
bool DocumentoAlmacen::buscaClave(int i, const QString& valor, QString& descripcion)
{
    const CatalogoCaja k = catalogoDe(i, EsEntrada());
    const rqa::RestriccionCaja r = restriccionDe(i);
    return cBuscaCLAVE().BuscaClave(gCnn, k.tabla, k.clave, k.descripcion, r.texto, valor.trimmed(), descripcion, true,
                                    r.valores);
}

rqa::RestriccionCaja DocumentoAlmacen::restriccionDe(int i) const
{
    return rqa::RestriccionDeCatalogo(catalogoDe(i, EsEntrada()).tabla, EsEntrada(), restriccionDestino());
}

QString DocumentoAlmacen::restriccionDestino() const
{
    // The condition applies to users whose warehouse number is 2 or higher; for 0 and 1 the text
    // is empty and adds no condition on the destination.
    return gAlmacenUsuario > 1 ? diferencias.restriccionTalleres : QString();
}

// Lets the user pick a key from the catalogue, then checks the choice through buscaClave, which
// also brings the description. A cancelled or blank pick gives no positive number and leaves box
// and label as they were; focus returns to the box either way.
void DocumentoAlmacen::buscaEnCatalogo(int i)
{
    const CatalogoCaja k = catalogoDe(i, EsEntrada());
    LocalizarCampos campos = CamposBusqueda(k.encabezado, k.tabla, k.clave, k.descripcion, 3);
    campos.FldFind = 1;
    const rqa::RestriccionCaja r = restriccionDe(i);
    campos.FldFiltro = r.texto;
    campos.FldFiltroValores = r.valores;
    // Events are held off while the lookup is open, so that the focus leaving the box does not run
    // its validation on a half-made choice.
    OmitirEvento = true;
    const QString elegido = vr().Localiza(campos).trimmed();
    OmitirEvento = false;
    if (Numero(elegido) > 0) {
        QString descripcion;
        if (buscaClave(i, elegido, descripcion)) {
            // The box is written before leeBanderasTipo and stxtCES_Cambio, because the type flags
            // are read through TipoES(), which takes the number from this very box.
            c.FijaTexto(rqa::stxtCES(i), elegido);
            c.FijaTexto(rqa::slblCES(i), descripcion.trimmed());
            if (i == rqa::kTipo) leeBanderasTipo();
            stxtCES_Cambio(i);
        }
    }
    c.Foco(rqa::stxtCES(i));
}

void DocumentoAlmacen::mensajeClave(int i, bool vacio, const QString& valor) const
{
    const CatalogoCaja k = catalogoDe(i, EsEntrada());
    // The two-argument form of arg replaces both marks in one pass, so a typed value that itself
    // contains %2 is shown as typed. With vacio set, valor is not used.
    MsgBox(vacio
               ? QStringLiteral("La clave del %1 es dato requerido. Favor de verificar su captura...").arg(k.nombre)
               : QStringLiteral("La clave %1 del %2 no existe. Favor de verificar su captura...").arg(valor, k.nombre),
           vbCritical, QStringLiteral("ERROR"));
}

// Puts the description beside the box, or reports the unknown key and blanks the label so that no
// description of an earlier key remains. The box text is left for the user to correct.
bool DocumentoAlmacen::nombraClave(int i, const QString& valor)
{
    QString descripcion;
    if (!buscaClave(i, valor, descripcion)) {
        mensajeClave(i, false, valor);
        c.FijaTexto(rqa::slblCES(i), QString());
        return false;
    }
    c.FijaTexto(rqa::slblCES(i), descripcion.trimmed());
    return true;
}

// Common path of the four navigation buttons: mueve is the cCuerpoDetalle method to run, and
// filtroNavegacion fills valores for the placeholders of the filter it returns. With no movement
// type chosen nothing moves, yet trasNavegar still runs with the button number.
void DocumentoAlmacen::navega(void (cCuerpoDetalle::*mueve)(const QString&, const QVariantList&), int boton)
{
    if (TipoES() != 0) {
        QVariantList valores;
        const QString filtro = filtroNavegacion(valores);
        (Documento.*mueve)(filtro, valores);
    }
    trasNavegar(boton);
}

void DocumentoAlmacen::btnINICIOClick()
{
    navega(&cCuerpoDetalle::Inicio, 4);
}

void DocumentoAlmacen::btnANTERIORClick()
{
    navega(&cCuerpoDetalle::Anterior, 5);
}

void DocumentoAlmacen::btnSIGUIENTEClick()
{
    navega(&cCuerpoDetalle::Siguiente, 6);
}

void DocumentoAlmacen::btnFINClick()
{
    // Done before the move, while the header still shows the document being left.
    liberaFolioAlFin();
    navega(&cCuerpoDetalle::Fin, 7);
}

void DocumentoAlmacen::btnCERRARClick()
{
    ventana.Cierra();
}

// Saves first when there are changes, then processes. A refused save stops here, so stale stored
// data is never processed. If processing fails after a save, aviso tells the user under which
// folio the document was kept; with nothing changed, no notice is given here.
void DocumentoAlmacen::procesaAlmacenado(bool cambiado, const std::function<bool()>& guarda,
                                         const std::function<bool()>& procesa, const QString& aviso,
                                         const QString& titulo)
{
    if (cambiado && !guarda()) {
        // The refusal has been dealt with, so the flag is cleared and does not carry over to the
        // next attempt.
        GuardadoRechazado = false;
        return;
    }
    // Read after the save, because saving may give the document another folio when the first was
    // taken.
    const qint32 folio = Folio();
    if (!procesa() && cambiado) MsgBox(aviso.arg(folio), vbInformation, titulo);
}

void DocumentoAlmacen::faltaFolio()
{
    MsgBox(QStringLiteral("Debe de especificar el NUMERO DE FOLIO del movimiento, verifique..."), vbCritical,
           QStringLiteral("ERROR"));
}

void DocumentoAlmacen::faltaFecha()
{
    MsgBox(QStringLiteral("La fecha es un dato requerido. Favor de verificar su captura..."), vbCritical,
           QStringLiteral("ERROR"));
}

void DocumentoAlmacen::leeBanderasTipo()
{
    rqa::LeeBanderasTipo(EsEntrada() ? QStringLiteral("E") : QStringLiteral("S"), TipoES(), CapturaCosto,
                         ActualizaCosto);
}

// Checks that the catalogues a document needs have rows, and stops at the first empty one with its
// message. Both directions of movement type are required, whichever kind of document is being
// opened.
bool DocumentoAlmacen::revisaCatalogos()
{
    struct Catalogo {
        const char* sql;
        const char* mensaje;
    };
    const Catalogo catalogos[] = {
        {"SELECT COUNT(*) FROM INV_TipoEntradaSalida WHERE TES_Tipo = 'E'",
         "No se han registrado Tipos de ENTRADA para ser asigandos a un movimiento del inventario. Favor de "
         "llevar a cabo "
         "el registro en la opción del Menú Inventarios - Tipos de Entradas / Salidas... "},
        {"SELECT COUNT(*) FROM INV_TipoEntradaSalida WHERE TES_Tipo = 'S'",
         "No se han registrado Tipo de SALIDA para ser asigandos a un movimiento del inventario. Favor de "
         "llevar a cabo "
         "el registro en la opción del Menú Inventarios - Tipos de Entradas / Salidas... "},
        {"SELECT COUNT(*) FROM INV_TipoOrigenDestino",
         "No se han registrado Tipos de ORIGEN/DESTINO para ser asigandos a un movimiento del inventario. "
         "Favor de llevar "
         "a cabo el registro en la opción del Menú Inventario - Tipos de Origenes y Destinos... "},
        {"SELECT COUNT(*) FROM INV_Almacen WHERE EMP_Clave = ?",
         "No se han registrado Almacenes para ser asigandos a un movimiento del inventario. Favor de llevar "
         "a cabo el "
         "registro en la opción del Menú Inventario - Almacenes... "},
    };
    for (const Catalogo& k : catalogos) {
        const QString sql = QString::fromUtf8(k.sql);
        // The company is bound only when the text holds a placeholder. Of these queries just the
        // warehouse one does; the others count rows of all companies. A new query that needs
        // another value cannot rely on this test.
        const db::Recordset rs = gCnn.execute(sql, sql.contains(u'?') ? QVariantList{gEmpClave} : QVariantList{});
        if (!rs.eof() && rs.value(0).toLongLong() > 0) continue;
        MsgBox(QString::fromUtf8(k.mensaje), vbInformation, QStringLiteral("MENSAJE DEL SISTEMA"));
        return false;
    }
    return true;
}

// With porAlmacen set, a user tied to a warehouse gets the last document of that warehouse;
// warehouse 0 means no such limit. The values are positional, so each condition and its value must
// be appended together.
void DocumentoAlmacen::ultimoDocumento(const QString& columnaFecha, bool porAlmacen)
{
    QString filtro = QStringLiteral("EMP_Clave = ?");
    QVariantList valores{gEmpClave};
    if (porAlmacen && gAlmacenUsuario != 0) {
        filtro += QStringLiteral(" AND ALM_Clave = ?");
        valores << gAlmacenUsuario;
    }
    Documento.UltimoDocumento(filtro, columnaFecha, QStringLiteral("FOR_Clave"), valores);
}

// ---- Lines --------------------------------------------------------------------------------------

std::optional<Decimal> DocumentoAlmacen::cifra(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(u',');
    if (t.isEmpty()) return Decimal();
    const auto d = Decimal::parse(t);
    if (!d || *d < Decimal()) return std::nullopt;
    return d;
}

// Counts filled rows, not the position of the last one: with rows 1, 2 and 4 filled and row 3
// empty it gives 3. Row 0 holds the headings and is skipped.
int DocumentoAlmacen::RenglonesCapturados() const
{
    int n = 0;
    for (int r = 1; r < FG.Rows(); ++r)
        if (!EsRenglonVacio(r)) ++n;
    return n;
}

void DocumentoAlmacen::productoNoExiste()
{
    MsgBox(QStringLiteral("El producto seleccionado no existe.  Favor de verificar su captura..."), vbCritical,
           QStringLiteral("ERROR"));
}

void DocumentoAlmacen::productoRepetido()
{
    MsgBox(QStringLiteral("El producto seleccionado ya existe en el documento. Favor de verificar su captura..."),
           vbCritical, QStringLiteral("ERROR"));
}

// Keeps capture in order: no line after an empty one, and no other column before the product.
// Returns true when it refused the cell, having set cancelar and moved the selection to where
// capture must go on.
bool DocumentoAlmacen::fueraDeOrden(int renglon, int columna, bool& cancelar)
{
    // A row inserted with Ins may wait empty among the lines of a movement.
    if (renglon > 1 && EsRenglonVacio(renglon - 1) &&
        (!diferencias.huecoDeInsercion || RenglonesCapturados() < renglon - 1)) {
        // With rows 1, 2 and 4 filled and a gap at 3, editing row 4 passes, since 3 filled lines
        // are not fewer than 3. With only rows 1 and 2 filled, row 4 is refused, as 2 is fewer
        // than 3, and the selection goes to row 3.
        cancelar = true;
        int primero = 1;
        while (primero < FG.Rows() - 1 && !EsRenglonVacio(primero))
            ++primero;
        FG.Select(primero, 0);
        return true;
    }
    if (columna > 0 && EsRenglonVacio(renglon)) {
        cancelar = true;
        FG.Select(renglon, 0);
        return true;
    }
    return false;
}

// Opens an empty row at renglon by adding one at the end and shifting the rest down. Only text and
// background colour are moved, so anything else kept per cell would stay on the old row number.
void DocumentoAlmacen::abreRenglon(int renglon)
{
    FG.AddItem();
    // Works from the bottom up so that no row is overwritten before it is copied. Opening row 2 of
    // 3 copies 3 to 4, then 2 to 3, and then blanks 2.
    for (int r = FG.Rows() - 1; r > renglon; --r)
        for (int k = 0; k < FG.Cols(); ++k) {
            FG.setTextMatrix(r, k, FG.TextMatrix(r - 1, k));
            FG.setCellBackColor(r, k, FG.CellBackColor(r - 1, k));
        }
    for (int k = 0; k < FG.Cols(); ++k) {
        FG.setTextMatrix(renglon, k, QString());
        FG.setCellBackColor(renglon, k, 0xFFFFFF);
    }
}

QString DocumentoAlmacen::localizaProducto()
{
    OmitirEvento = true;
    const QString elegido = vr().Localiza(BusquedaProducto()).trimmed();
    OmitirEvento = false;
    return elegido;
}

// Enters a value from code through the same steps as typing: permission, validation, then the
// after-edit work. Returns false when either check refuses it. A refusal by AntesDeEditar writes
// nothing and skips TerminoEdicion; a refusal by ValidaCelda puts the previous text back.
bool DocumentoAlmacen::TecleaCelda(int renglon, int columna, const QString& texto)
{
    // An edit still open is dropped first, so its text cannot land in the cell chosen next.
    if (FG.Editando()) FG.CancelaEdicion();
    FG.Select(renglon, columna);
    bool cancelar = false;
    AntesDeEditar(renglon, columna, cancelar);
    if (cancelar) return false;
    const QString previo = FG.TextMatrix(renglon, columna);
    FG.setTextMatrix(renglon, columna, texto);
    ValidaCelda(renglon, columna, cancelar);
    celdaRevisada(renglon, columna, !cancelar);
    if (cancelar)
        FG.setTextMatrix(renglon, columna, previo);
    else
        DespuesDeEditar(renglon, columna);
    TerminoEdicion();
    return !cancelar;
}

// Writes quantity times cost into the amount cell at two decimals. CalculaTotales adds these cells
// up and does not multiply again, so this must run after any change of quantity or cost and before
// the totals.
void DocumentoAlmacen::importeRenglon(int renglon)
{
    const ColumnasImporte k = columnasImporte();
    FG.setTextMatrix(renglon, k.importe,
                     rqa::formato(ValorCelda(renglon, k.cantidad) * ValorCelda(renglon, k.costo), "###,##0.00"));
}

void DocumentoAlmacen::CalculaTotales()
{
    const ColumnasImporte k = columnasImporte();
    Decimal cantidad, importe;
    for (int r = 1; r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r)) continue;
        cantidad += ValorCelda(r, k.cantidad);
        // Adding the rounded amounts makes the total agree with the lines on screen: three lines
        // of 0.333 show 0.33 each and total 0.99, not 1.00.
        importe += ValorCelda(r, k.importe);
    }
    const QByteArray mascara = diferencias.totales.toLatin1();
    c.FijaTexto(rqa::lblTCant, rqa::formato(cantidad, mascara.constData()));
    c.FijaTexto(rqa::TOTAL, rqa::formato(importe, mascara.constData()));
    if (diferencias.totalRenglones) c.FijaTexto(rqa::lblRenglones, QString::number(RenglonesCapturados()));
}

QString DocumentoAlmacen::tituloSegmento(int nivel, int digitos)
{
    // Segments of one or two digits get the short heading: level 3 reads N3 with two digits and
    // Niv 3 with three.
    return digitos > 2 ? QStringLiteral("Niv %1").arg(nivel) : QStringLiteral("N%1").arg(nivel);
}

// ---- Save ---------------------------------------------------------------------------------------

DocumentoAlmacen::EstadoGuardado DocumentoAlmacen::retieneEstado(const TablaCuerpo& t, const QVariantList& llave)
{
    EstadoGuardado e;
    const auto fila = db::RetieneFila(gCnn, t.tabla, {t.estatus, t.procesada},
                                      QStringLiteral("EMP_Clave = ? AND FOR_Clave = ? AND %1 = ?").arg(t.folio), llave);
    if (!fila) return e;
    const QString guardado = MenuModulo::NzTexto(fila->at(0)).trimmed();
    // The check uses the stored status, not the one on screen, so a document that reached A or B
    // from another workstation since it was loaded is refused by exception, which ends the save.
    if (guardado == QLatin1String("A") || guardado == QLatin1String("B"))
        throw Inventario::Rehusado(kNoSeModifica.toStdString());
    e.estatus = guardado;
    if (!fila->at(1).isNull()) e.procesada = fila->at(1);
    return e;
}

// Gives the save a function to report each folio change. It captures this, so it must not outlive
// the document.
std::function<void(qint32, qint32)> DocumentoAlmacen::avisoDeFolio()
{
    return [this](qint32 anterior, qint32 nuevo) {
        // Only the first old folio is kept, while the new one is replaced each time. Changes from
        // 120 to 121 and then to 122 are announced once, as 122 in place of 120.
        if (folioAnterior_ == 0) folioAnterior_ = anterior;
        folioNuevo_ = nuevo;
    };
}

void DocumentoAlmacen::avisaFolioCambiado() const
{
    // Says nothing when no change was reported, or when the folio ended up as it began.
    if (folioNuevo_ == 0 || folioNuevo_ == folioAnterior_) return;
    MsgBox(diferencias.folioCambiado.arg(folioNuevo_).arg(folioAnterior_), diferencias.estiloFolioCambiado,
           diferencias.tituloFolioCambiado);
}

void DocumentoAlmacen::vaciaRejilla(int minimos)
{
    // One row more than asked, because row 0 holds the headings. minimos must be at least 1, since
    // the selection ends on row 1.
    FG.setRows(minimos + 1);
    VaciaRenglones(FG);
    for (int r = 1; r < FG.Rows(); ++r)
        for (int k = 0; k < FG.Cols(); ++k)
            FG.setCellBackColor(r, k, 0xFFFFFF);
    c.FijaTexto(rqa::lblRenglones, QStringLiteral("0"));
    c.FijaTexto(rqa::lblTCant, QString());
    c.FijaTexto(rqa::TOTAL, QString());
    FG.Select(1, 0);
}

// ---- The grid's keys --------------------------------------------------------------------------------

void DocumentoAlmacen::TeclaEnRejilla(int& tecla)
{
    const int r = FG.Row();
    const int k = FG.Col();
    switch (tecla) {
    case vbKeyF2:
    case vbKeyF3:
        if (k != 0) return;
        tecla = 0;
        BuscaProducto();
        return;
    case vbKeyReturn:
        tecla = 0;
        switch (enterEnRejilla(r)) {
        case Enter::Guardar:
            // Enter does not save by itself here: it changes the toolbar's default button, applies
            // it and moves the focus there, so the user still has to confirm.
            Barra().btnDEFAULT = 10;
            AplicaBarra();
            ventana.FocoABarra();
            return;
        case Enter::Nada:
            return;
        case Enter::Sigue:
            celdaSiguiente(r, k);
            return;
        }
        return;
    case vbKeyEscape: {
        const bool primera = r <= 1 && k == 0;
        // For requisitions, when the type box is disabled or hidden there is nowhere to go back
        // to, so Esc in the first cell is left to the grid.
        if (primera && diferencias.escSinTipoEsDeRejilla &&
            !(c.Habilitado(rqa::stxtCES(rqa::kTipo)) && c.Visible(rqa::stxtCES(rqa::kTipo))))
            return;
        tecla = 0;
        EscapeOprimido = true;
        if (primera)
            c.Foco(rqa::stxtCES(rqa::kTipo));
        else
            celdaAnterior(r, k);
        return;
    }
    case vbKeyDelete:
        tecla = 0;
        suprimeRenglon(r);
        return;
    case vbKeyInsert:
        if (!tomaInsercion(r)) return;
        tecla = 0;
        InsertaRenglon(r);
        return;
    default:
        return;
    }
}

void DocumentoAlmacen::TeclaEnEdicion(int& tecla)
{
    if ((tecla == vbKeyF2 || tecla == vbKeyF3) && FG.Col() == 0) {
        tecla = 0;
        // The half-typed text is discarded before the search opens, so it is not validated as a
        // product.
        FG.CancelaEdicion();
        BuscaProducto();
        return;
    }
    if (tecla != vbKeyReturn) return;
    tecla = 0;
    // Row and column are taken before the edit closes, since the validation that closing sets off
    // may move the selection.
    const int r = FG.Row();
    const int k = FG.Col();
    FG.TerminaEdicion();
    enterEnEdicion(r, k);
}

bool DocumentoAlmacen::tomaInsercion(int renglon) const
{
    // Movements accept Ins on any row. Requisitions accept it only on a filled one, and otherwise
    // the key is not taken.
    return diferencias.huecoDeInsercion || !EsRenglonVacio(renglon);
}

// ---- Load ------------------------------------------------------------------------------------------

bool DocumentoAlmacen::cargaDocumento(const QString& cuerpo, const QString& detalle, const QString& folio,
                                      const QString& orden, const std::function<bool()>& propia)
{
    // Stays false until propia succeeds, so an exception at any step leaves the window marked as
    // not usable. The error is shown and not passed on, which also guarantees the busy state is
    // lifted below.
    Valida = false;
    ventana.Ocupado(true);
    try {
        Documento.TablaCuerpo = cuerpo;
        Documento.TablaDetalle = detalle;
        Documento.RelacionaFKDetalle(QStringLiteral("PRD_Codigo"), QStringLiteral("PRD_Descripcion"),
                                     QStringLiteral("GEN_Producto"));
        Documento.INICIALIZA(gCnn);
        Documento.CampoFOLIOCuerpo = folio;
        Documento.CampoORDENDetalle = orden;
        Documento.TextoFolioCambiado = nullptr;
        // Today's date goes in before propia runs, so the window's own loading can replace it.
        c.FijaTexto(rqa::stxtCES(rqa::kFecha), rqa::textoFecha(QDate::currentDate()));
        Valida = propia();
    } catch (const std::exception& e) {
        const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
        MsgBox(QStringLiteral("Error: %1 %2").arg(error.numero).arg(error.descripcion));
    }
    ventana.Ocupado(false);
    return Valida;
}

// ---- Printout --------------------------------------------------------------------------------------

DocumentoAlmacen::Producto DocumentoAlmacen::LeeProducto(const QString& codigo, bool unidadVenta)
{
    // The LEFT JOIN keeps a product whose unit is missing, with an empty unit text. The column
    // name is chosen from two fixed ones, while the code is bound as a value.
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT P.PRD_Descripcion, U.UNI_Descripcion, P.SLI_Clave FROM GEN_Producto P LEFT JOIN "
                       "GEN_Unidad U ON U.UNI_Clave = %1 WHERE P.PRD_Codigo = ?")
            .arg(unidadVenta ? QStringLiteral("P.PRD_UnidadVenta") : QStringLiteral("P.PRD_UnidadCompra")),
        {codigo});
    if (rs.eof()) return {};
    return {true, MenuModulo::NzTexto(rs.value(0)).trimmed(), MenuModulo::NzTexto(rs.value(1)).trimmed(), rs.value(2)};
}

// Prints the common frame and leaves header, lines and closing to the functions in impresion. A
// line function that returns false is left out of both the count and the totals.
void DocumentoAlmacen::imprime(const Impresion& impresion)
{
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.Titulo(impresion.titulo);
    p.SaltaLineas(1);
    impresion.encabezado(p);
    p.ImprimeLinea(u' ' + impresion.columnas);
    p.ImprimeLinea(u' ' + impresion.regla);
    int renglones = 0;
    Decimal cantidadTotal, importeTotal;
    for (const QString& k : Documento.ClavesDetalle()) {
        Decimal cantidad, importe;
        if (!impresion.linea(p, k, cantidad, importe)) continue;
        ++renglones;
        cantidadTotal += cantidad;
        importeTotal += importe;
    }
    // One line alone gets no totals, as they would repeat it; a negative columnaRegla turns them
    // off altogether.
    if (impresion.columnaRegla >= 0 && renglones > 1) {
        p.ImprimeLinea(u' ' + QString(impresion.columnaRegla, u' ') + QStringLiteral("=========") + QString(14, u' ') +
                       QStringLiteral("============="));
        // A total less than 0.001 above a whole number prints without decimals: 12.0004 shows as
        // 12, while 12.5 shows as 12.500.
        const bool entero = (cantidadTotal - cantidadTotal.truncated(0)).abs() < *Decimal::parse(u"0.001");
        p.ImprimeUsing(u' ' + QString(impresion.columnaTexto, u' ') + Inventario::CampoMascara(17) +
                           (entero ? QStringLiteral(" #,###,##0") : QStringLiteral(" #,##0.000")) +
                           QString(impresion.hueco, u' ') + QStringLiteral("##,###,##0.00"),
                       QStringLiteral("Total Documento:"), cantidadTotal, importeTotal);
        p.SaltaLineas(1);
        p.ImprimeLinea(QString(10, u' ') + QString::number(renglones) + QStringLiteral(" Renglones."));
    }
    impresion.cierre(p);
    p.SaltoPagina();
    p.FinReporte();
}

} // namespace talvero
