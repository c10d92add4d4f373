/*
 * Keeps a purchasing contract's screen and its tables in step: a folio is loaded or opened as new,
 * material requests are added to it, the detail is built from them, and the whole is saved or
 * deleted. Everything passes through the text fields of pantalla, which the methods parse when
 * they calculate or write; foco names the control to go to next. A contract is detailed either by
 * product or by cost centre, and porProducto picks the grid, the table and the total used. Loading
 * keeps a fingerprint of the stored rows in cargado_, and a later change or deletion goes ahead
 * only if it still matches. detalleGenerado_ records that the detail was built since the last
 * clearing, which a new contract needs before it can be saved.
 */
#include "contracts/contratos.h"

#include "contracts/obras.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/connection.h"
#include "core/db/trozos.h"
#include "core/db/vigencia.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "mainwin/administracion.h"
#include "purchasing/ordencompra_p.h"

#include <QDateTime>
#include <algorithm>
#include <QMap>
#include <QVariantList>

namespace talvero::Contratos {

namespace {

// An empty or unreadable date gives an empty text, so the boxes and messages show nothing in its
// place.
QString textoFecha(const QVariant& valor)
{
    const QDateTime f = MenuModulo::NzFecha(valor);
    return f.isValid() ? f.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// "?, ?, ?" for the numbers, and the numbers bound in the same order.
QString marcas(const QVariantList& valores)
{
    // An empty list would give "IN ()", which is not valid SQL; GenerarDetalle turns back before
    // calling this when it has no requests.
    QStringList m;
    for (qsizetype i = 0; i < valores.size(); ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// A percentage without the zeros after its point ("16", "10.5").
QString textoPorcentaje(const Decimal& p)
{
    return FormatoCantidad(p);
}

// Amounts live in the grids as text, so this has to read back what FormatoImporte writes,
// thousands commas included: "1,234.50" must come back as 1234.50.
Decimal valor(const QString& texto)
{
    return GLOBALES::ValorMoneda(texto);
}

} // namespace

// Two decimals are shown even for a whole amount: 1234.5 gives "1,234.50".
QString FormatoImporte(const Decimal& importe)
{
    return printmask::formatoNumero(importe, u"###,###,##0.00");
}

QString FormatoCantidad(const Decimal& cantidad)
{
    // The decimals a quantity has, none for a whole one ("12", "2.5").
    QString t = printmask::formatoNumero(cantidad, u"##,###,##0.0000");
    // The mask puts four decimals on each number, so the trimming stops at the point at the latest
    // and cannot eat into the whole part: 100 goes "100.0000", "100.", "100", and 2.5 goes
    // "2.5000", "2.5". With a mask that had no decimals, 100 would end as "1".
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t;
}

// Descriptions, units and brands are stored with a caret where the screen has a comma: "Cable,
// negro" is kept as "Cable^ negro". Whatever writes those columns goes through here and whatever
// reads them through DeGuardado, or the carets would show on the screen.
QString AGuardado(const QString& texto)
{
    return QString(texto).replace(u',', u'^');
}

QString DeGuardado(const QString& texto)
{
    return QString(texto).replace(u'^', u',');
}

// The callers take zero or less as "no folio given", so stored contracts have positive numbers;
// contratoDeSolicitud relies on that when it is passed 0.
qint32 Registro::folio() const
{
    return MenuModulo::ValLargo(pantalla.folio.trimmed());
}

// Empties the screen but leaves the typed folio and the state of the three buttons, because the
// callers set those themselves, some of them before this call. It also forgets that the detail was
// generated. cargado_ is not touched; the next load replaces it.
void Registro::LimpiarDatos(const QDate& hoy)
{
    const QString numero = pantalla.folio;
    const bool generar = pantalla.generarHabilitado, cancelar = pantalla.cancelarHabilitado,
               nuevo = pantalla.nuevoHabilitado;
    // The whole structure is replaced, so a field added to it later is cleared without a change
    // here; one that must survive has to be saved above and put back below.
    pantalla = PantallaContrato{};
    pantalla.folio = numero;
    pantalla.generarHabilitado = generar;
    pantalla.cancelarHabilitado = cancelar;
    pantalla.nuevoHabilitado = nuevo;
    pantalla.fecha = hoy.toString(QStringLiteral("dd/MM/yyyy"));
    detalleGenerado_ = false;
}

void Registro::Nuevo()
{
    LimpiarDatos();
    // Set after the clearing, which would otherwise put it back to its default.
    pantalla.nuevo = true;
    foco = QStringLiteral("txtFolio");
}

// Tells whether the folio is taken and, if the caller passes a text, describes the contract found.
// The text is left as it was when there is none, so Grabar can use a non-empty text as the sign of
// a clash.
bool Registro::existeContrato(qint32 numero, QString* descripcion) const
{
    db::Recordset rs = cnn_.execute(
        QStringLiteral("SELECT C.CON_Folio, C.CON_Fecha, C.CON_Proveedor, P.PRO_Nombre FROM COM_Contratos C INNER JOIN "
                       "GEN_Proveedor P ON C.CON_Proveedor = P.PRO_Clave WHERE C.CON_Folio = ?"),
        {numero});
    if (rs.eof()) return false;
    if (descripcion)
        *descripcion = QStringLiteral("Contrato: ") + QString::number(numero) + QStringLiteral("\rFecha: ") +
                       textoFecha(rs.value(1)) + QStringLiteral("\rProveedor: ") +
                       QString::number(MenuModulo::NzLargo(rs.value(2))) + u' ' + MenuModulo::NzTexto(rs.value(3));
    return true;
}

// Fills the screen from the contract whose folio is in the box. A folio with no contract is not an
// error: the screen is cleared, marked as new and true is returned; false is returned only when
// there is no folio.
bool Registro::CargaContrato()
{
    const qint32 numero = folio();
    if (numero <= 0) {
        MsgBox(QStringLiteral("Debe indicar el folio."), vbInformation, kTitulo);
        foco = QStringLiteral("txtFolio");
        return false;
    }
    db::Recordset c = cnn_.execute(
        QStringLiteral("SELECT C.CON_Fecha, C.CON_Proveedor, C.CON_Tipo, C.CON_Observaciones, C.CON_FechaLib, "
                       "P.PRO_Nombre FROM COM_Contratos C INNER JOIN GEN_Proveedor P ON C.CON_Proveedor = P.PRO_Clave "
                       "WHERE C.CON_Folio = ?"),
        {numero});
    if (c.eof()) {
        // These two are set before LimpiarDatos, which carries the button states over; the new
        // mark has to come after it, since it does not survive.
        pantalla.nuevoHabilitado = false;
        pantalla.cancelarHabilitado = false;
        LimpiarDatos();
        pantalla.generarHabilitado = true;
        pantalla.nuevo = true;
        foco.clear();
        return true;
    }
    LimpiarDatos();
    pantalla.fecha = textoFecha(c.value(0));
    pantalla.proveedor = QString::number(MenuModulo::NzLargo(c.value(1)));
    pantalla.nombreProveedor = MenuModulo::NzTexto(c.value(5));
    pantalla.observaciones = MenuModulo::NzTexto(c.value(3));
    const QDateTime liberacion = MenuModulo::NzFecha(c.value(4));
    // kSinFecha is what escribe stores when the release date is blank, so that date, or an earlier
    // one, comes back as an empty box and not as a real date.
    pantalla.fechaLib = liberacion.isValid() && liberacion.date() > Obras::kSinFecha
                            ? liberacion.date().toString(QStringLiteral("dd/MM/yyyy"))
                            : QString();
    pantalla.porProducto = MenuModulo::NzLargo(c.value(2)) != 0;

    pantalla.solicitudes.clear();
    db::Recordset d = cnn_.execute(QStringLiteral("SELECT COD_FolioSMS, COD_FechaSMS, COD_Observaciones FROM "
                                                  "COM_ContratosDet WHERE COD_Folio = ? ORDER BY COD_Renglon"),
                                   {numero});
    for (; !d.eof(); d.moveNext())
        pantalla.solicitudes.append({QString::number(MenuModulo::NzLargo(d.value(0))), textoFecha(d.value(1)),
                                     MenuModulo::NzTexto(d.value(2))});
    // The grid is left with at least one row, a blank one when nothing was stored; the two detail
    // grids get the same below.
    if (pantalla.solicitudes.isEmpty()) pantalla.solicitudes.append(FilaSolicitud{});

    if (pantalla.porProducto) {
        pantalla.productos.clear();
        db::Recordset p = cnn_.execute(
            QStringLiteral(
                "SELECT COP_Producto, COP_DescripcionP, COP_Cantidad, COP_UnidadM, COP_Marca, COP_TiempoENT, "
                "COP_PrecioUnitario, COP_Importe, COP_Impuesto, COP_Total FROM COM_ContratosProd WHERE "
                "COP_Folio = ? ORDER BY COP_Renglon"),
            {numero});
        for (; !p.eof(); p.moveNext()) {
            FilaProducto f;
            f.codigo = MenuModulo::NzTexto(p.value(0));
            // Undoes the caret that AGuardado put in for each comma when the line was saved.
            f.descripcion = DeGuardado(MenuModulo::NzTexto(p.value(1)));
            f.cantidad = FormatoCantidad(MenuModulo::NzDecimal(p.value(2)));
            f.unidad = DeGuardado(MenuModulo::NzTexto(p.value(3)));
            f.marca = DeGuardado(MenuModulo::NzTexto(p.value(4)));
            f.dias = QString::number(MenuModulo::NzLargo(p.value(5)));
            f.precio = MenuModulo::NzDecimal(p.value(6)).rounded(4).toString();
            f.importe = FormatoImporte(MenuModulo::NzDecimal(p.value(7)));
            f.impuesto = MenuModulo::NzDecimal(p.value(8)).rounded(4).toString();
            f.total = MenuModulo::NzDecimal(p.value(9)).rounded(4).toString();
            // The rate is not stored with the contract: it is read from the product at each load.
            f.iva = PorcentajeIva(f.codigo);
            pantalla.productos.append(f);
        }
        if (pantalla.productos.isEmpty()) pantalla.productos.append(FilaProducto{});
        // Works out the amount, tax and total of each line that has a code again, from its
        // quantity, price and the rate just read, so these replace the figures taken from the
        // table above. It also sets the contract's total.
        TotalizaProductos();
    } else {
        pantalla.centros.clear();
        db::Recordset cc =
            cnn_.execute(QStringLiteral("SELECT CCC_CentroCostos, CCC_Importe FROM COM_ContratosCC WHERE "
                                        "CCC_Folio = ? ORDER BY CCC_Renglon"),
                         {numero});
        for (; !cc.eof(); cc.moveNext()) {
            const QString codigo = MenuModulo::NzTexto(cc.value(0));
            pantalla.centros.append(
                {codigo, ModContabilidad::NombreCCosto(codigo), FormatoImporte(MenuModulo::NzDecimal(cc.value(1)))});
        }
        if (pantalla.centros.isEmpty()) pantalla.centros.append(FilaCentro{});
        TotalizaCentrosCostos();
    }
    pantalla.generarHabilitado = false;
    pantalla.cancelarHabilitado = true;
    pantalla.nuevoHabilitado = true;
    pantalla.nuevo = false;
    // Taken at each load, since cambioDeOtraEstacion compares the stored rows with this text
    // before a change or a deletion. Without it a contract loaded now would be compared with the
    // one loaded before.
    cargado_ = huella(numero);
    foco.clear();
    return true;
}

// Joins the contents of the contract's four tables into one text, so a difference in any of them
// shows as a different text. The lines are read in line order, as rows coming back in another
// order would look like a change.
QString Registro::huella(qint32 numero) const
{
    QString h;
    // The separator after each table keeps the end of one from running into the start of the next.
    for (const char* consulta : {"SELECT * FROM COM_Contratos WHERE CON_Folio = ?",
                                 "SELECT * FROM COM_ContratosDet WHERE COD_Folio = ? ORDER BY COD_Renglon",
                                 "SELECT * FROM COM_ContratosProd WHERE COP_Folio = ? ORDER BY COP_Renglon",
                                 "SELECT * FROM COM_ContratosCC WHERE CCC_Folio = ? ORDER BY CCC_Renglon"})
        h += db::Huella(cnn_, QString::fromLatin1(consulta), {numero}) + QChar(0x1D);
    return h;
}

// Returns the message to show, or an empty text when the contract is still as it was loaded. It
// has to run inside the same transaction as the write that follows, because the row it holds is
// what keeps others out between the comparison and that write.
QString Registro::cambioDeOtraEstacion(qint32 numero) const
{
    // The header row held first: another workstation's save or deletion of it waits for ours.
    if (!db::RetieneFila(cnn_, QStringLiteral("COM_Contratos"), {QStringLiteral("CON_Folio")},
                         QStringLiteral("CON_Folio = ?"), {numero}))
        return QStringLiteral("El Contrato %1 fue eliminado por otro usuario, Verifique...").arg(numero);
    if (huella(numero) != cargado_)
        return QStringLiteral("El Contrato %1 fue modificado por otro usuario; vuelva a cargarlo, Verifique...")
            .arg(numero);
    return {};
}

// Looks up the supplier's name for the typed key. An empty or zero key passes and clears the name,
// so the box can be left blank; Grabar is where a supplier becomes compulsory, and it asks for
// both key and name.
bool Registro::ValidaProveedor()
{
    const qint32 clave = MenuModulo::ValLargo(pantalla.proveedor.trimmed());
    if (clave < 1) {
        pantalla.nombreProveedor.clear();
        return true;
    }
    db::Recordset rs = cnn_.execute(
        QStringLiteral("SELECT PRO_Clave, PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = ? AND PRO_Clave <> 0"),
        {clave});
    if (rs.eof()) {
        MsgBox(QStringLiteral("No existe el PROVEEDOR registrado con la clave ") + QString::number(clave) +
                   QStringLiteral(". Favor de verificar su captura..."),
               vbCritical, QStringLiteral("ERROR"));
        foco = QStringLiteral("txtProveedor");
        return false;
    }
    pantalla.nombreProveedor = MenuModulo::NzTexto(rs.value(1));
    return true;
}

// Returns a ready message when another contract already has the request, or an empty text when it
// is free. A request belongs to one contract at most. excepto leaves one contract out of the
// search; 0 leaves out none, as folios start at 1.
QString Registro::contratoDeSolicitud(qint32 solicitud, qint32 excepto) const
{
    db::Recordset cubierta = cnn_.execute(
        QStringLiteral("SELECT C.CON_Folio, C.CON_Fecha FROM COM_ContratosDet D INNER JOIN COM_Contratos C ON "
                       "D.COD_Folio = C.CON_Folio WHERE D.COD_FolioSMS = ? AND D.COD_Folio <> ?"),
        {solicitud, excepto});
    if (cubierta.eof()) return {};
    return QStringLiteral("La Solicitud ") + QString::number(solicitud) +
           QStringLiteral(" Ya fue registrada en el contrato: ") +
           QString::number(MenuModulo::NzLargo(cubierta.value(0))) + QStringLiteral("  ") +
           textoFecha(cubierta.value(1)) + QStringLiteral(", Verifique...");
}

// Checks a request typed in row fila, zero or more, and fills the row only once the request has
// passed every test: a number above zero, not repeated in the grid, not in a saved contract,
// existing, and neither rejected nor cancelled. On a refusal the rows stay as they were.
bool Registro::ValidaSolicitud(int fila, const QString& texto)
{
    const qint32 numero = MenuModulo::ValLargo(texto.trimmed());
    if (numero < 1) {
        MsgBox(QStringLiteral("Debe de especificar el Folio de la Solicitud, Verifique..."), vbCritical,
               QStringLiteral("ERROR"));
        return false;
    }
    const QString n = QString::number(numero);
    // The row being edited is skipped, or typing the same number again in it would count as a
    // duplicate of itself. Numbers are compared, not texts, so "0012" and "12" are the same
    // request.
    for (int i = 0; i < pantalla.solicitudes.size(); ++i)
        if (i != fila && MenuModulo::ValLargo(pantalla.solicitudes[i].numero.trimmed()) == numero) {
            MsgBox(QStringLiteral("La Solicitud ") + n + QStringLiteral(" ya esta Registrado, Verifique..."),
                   vbCritical, QStringLiteral("DUPLICADO"));
            return false;
        }
    // This test is for telling the user early. It holds nothing, so Grabar repeats it under a
    // lock.
    if (const QString cubierta = contratoDeSolicitud(numero, 0); !cubierta.isEmpty()) {
        MsgBox(cubierta, vbInformation, kTitulo);
        return false;
    }
    db::Recordset s = cnn_.execute(
        QStringLiteral("SELECT SMSC_Consecutivo, SMSC_FechaElab, SMSC_Observaciones, SMSC_Estatus, SMSC_Situacion FROM "
                       "COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
        {numero});
    if (s.eof()) {
        MsgBox(QStringLiteral("La Solicitud capturada de no existe."), vbInformation, kTitulo);
        return false;
    }
    const int situacion = MenuModulo::NzLargo(s.value(4));
    if (situacion == 3 || situacion == 4) {
        MsgBox(situacion == 3 ? QStringLiteral("La Solicitud esta rechazada, Verifique...")
                              : QStringLiteral("La Solicitud esta cancelada, Verifique..."),
               vbInformation, kTitulo);
        return false;
    }
    // The row may lie past the end of the list: with two rows and fila 3, two blank ones are added
    // and index 3 exists.
    while (pantalla.solicitudes.size() <= fila)
        pantalla.solicitudes.append(FilaSolicitud{});
    pantalla.solicitudes[fila] = {n, textoFecha(s.value(1)), MenuModulo::NzTexto(s.value(2))};
    // A request added before the detail has been built makes building it possible; once it has
    // been generated, the button is left as it is.
    if (!detalleGenerado_) pantalla.generarHabilitado = true;
    return true;
}

// Returns true only when a row was really removed: a row out of range, a blank one or a "No" gives
// false and changes nothing.
bool Registro::EliminaSolicitud(int fila)
{
    if (fila < 0 || fila >= pantalla.solicitudes.size() || pantalla.solicitudes[fila].numero.trimmed().isEmpty())
        return false;
    const FilaSolicitud& s = pantalla.solicitudes[fila];
    // The question is put together before removeAt, because s refers to an element of the list and
    // must not be used once the list changes.
    const QString pregunta = QStringLiteral("¿Desea ELIMINAR el Registro?\rSolicitud: ") + s.numero +
                             QStringLiteral("\rFecha: ") + s.fecha + QStringLiteral("\rObservaciones: ") +
                             s.observaciones;
    if (MsgBox(pregunta, vbYesNo + vbQuestion + vbDefaultButton2, kTitulo) != vbYes) return false;
    pantalla.solicitudes.removeAt(fila);
    if (pantalla.solicitudes.isEmpty()) pantalla.solicitudes.append(FilaSolicitud{});
    // After the removal the next row sits at the same index. If it holds a request the selection
    // stays there; otherwise it goes to the first row. Removing row 1 of three filled rows leaves
    // row 1 selected, while removing row 2 selects row 0.
    const bool llena = fila < pantalla.solicitudes.size() && !pantalla.solicitudes[fila].numero.trimmed().isEmpty();
    pantalla.filaSeleccionada = llena ? fila : 0;
    pantalla.columnaSeleccionada = 0;
    return true;
}

// Empty when the product has no rate. GenerarDetalle turns that into "0", while a loaded line
// keeps it empty; TotalizaProductos calculates no tax for either.
QString Registro::PorcentajeIva(const QString& codigo) const
{
    // The purchase order's reading of a product's tax rate, the same for a contract's line.
    const std::optional<Decimal> tasa = OrdenCompra::detalle::tasaDeProducto(codigo);
    return tasa ? textoPorcentaje(*tasa) : QString();
}

// Rebuilds the detail grid from the requests, in three steps: it sets aside what the user had
// typed, reads the lines of the requests, and puts the typed values back on the codes that are
// still there. That way it can be run again after adding or removing a request without typing
// everything anew.
void Registro::GenerarDetalle()
{
    // What was typed for products and cost centres that may remain, first entry of a code winning.
    struct Tecleado {
        QString marca, dias, precio;
    };
    // Only lines with an amount above zero are kept, so a brand or delivery time typed on a line
    // without a price is lost when the detail is built again.
    QMap<QString, Tecleado> productos;
    for (const FilaProducto& p : pantalla.productos)
        if (!p.codigo.trimmed().isEmpty() && !p.descripcion.trimmed().isEmpty() && valor(p.importe) > Decimal() &&
            !productos.contains(p.codigo.trimmed()))
            productos.insert(p.codigo.trimmed(), {p.marca, p.dias, p.precio});
    QMap<QString, QString> centros;
    for (const FilaCentro& c : pantalla.centros)
        if (!c.ccosto.trimmed().isEmpty() && !c.nombre.trimmed().isEmpty() && valor(c.importe) > Decimal() &&
            !centros.contains(c.ccosto.trimmed()))
            centros.insert(c.ccosto.trimmed(), c.importe);

    QVariantList solicitudes;
    for (const FilaSolicitud& s : pantalla.solicitudes)
        if (MenuModulo::ValLargo(s.numero.trimmed()) > 0 && !s.observaciones.trimmed().isEmpty())
            solicitudes << MenuModulo::ValLargo(s.numero.trimmed());
    if (solicitudes.isEmpty()) {
        // Nothing to build from: the grids stay, and the contract still asks for its detail.
        MsgBox(QStringLiteral("Debe indicar minimo una Solicitud."), vbInformation, kTitulo);
        pantalla.pestana = 0;
        foco = QStringLiteral("fgSMS");
        return;
    }

    if (pantalla.porProducto) {
        // One line per product: a product two requests describe differently is still one
        // contracted product (the product is the line's key).
        db::Recordset rs = cnn_.execute(
            QStringLiteral("SELECT PRD_Codigo, MAX(SMSD_Descripcion), MAX(SMSD_UnidadM), SUM(SMSD_Cantidad) FROM "
                           "COM_SolicMaterialD WHERE SMSC_Consecutivo IN (") +
                marcas(solicitudes) + QStringLiteral(") GROUP BY PRD_Codigo ORDER BY PRD_Codigo"),
            solicitudes);
        // When the requests have no product lines the grid is left untouched rather than emptied.
        if (!rs.eof()) {
            pantalla.productos.clear();
            for (; !rs.eof(); rs.moveNext()) {
                FilaProducto f;
                f.codigo = MenuModulo::NzTexto(rs.value(0));
                f.descripcion = MenuModulo::NzTexto(rs.value(1));
                f.cantidad = FormatoCantidad(MenuModulo::NzDecimal(rs.value(3)));
                f.unidad = MenuModulo::NzTexto(rs.value(2));
                f.impuesto = f.total = QStringLiteral("0");
                f.iva = PorcentajeIva(f.codigo);
                if (f.iva.isEmpty()) f.iva = QStringLiteral("0");
                // The quantity comes from the requests each time; only brand, days and price are
                // restored, found by the trimmed code, as they were stored above.
                const auto antes = productos.constFind(f.codigo.trimmed());
                if (antes != productos.cend()) {
                    f.marca = antes->marca;
                    f.dias = antes->dias;
                    f.precio = antes->precio;
                }
                pantalla.productos.append(f);
            }
            // A price that came back gives its amount at once, so the contract saves as it shows.
            TotalizaProductos();
            pantalla.pestana = 1;
            pantalla.filaSeleccionada = 0;
            pantalla.columnaSeleccionada = ColMarca;
            foco = QStringLiteral("fgProductos");
        }
    } else {
        // DISTINCT gives one line per cost centre, even when several requests charge the same one.
        db::Recordset rs = cnn_.execute(
            QStringLiteral("SELECT DISTINCT SMSC_CentroCosto FROM COM_SolicMaterialC WHERE SMSC_Consecutivo IN (") +
                marcas(solicitudes) + QStringLiteral(") ORDER BY SMSC_CentroCosto"),
            solicitudes);
        if (!rs.eof()) {
            pantalla.centros.clear();
            for (; !rs.eof(); rs.moveNext()) {
                const QString codigo = MenuModulo::NzTexto(rs.value(0));
                // A centre that was not in the grid starts at "0", which Grabar refuses, so an
                // amount has to be typed for it before the contract can be saved.
                pantalla.centros.append({codigo, ModContabilidad::NombreCCosto(codigo),
                                         centros.value(codigo.trimmed(), QStringLiteral("0"))});
            }
            TotalizaCentrosCostos();
            pantalla.pestana = 1;
            pantalla.filaSeleccionada = 0;
            pantalla.columnaSeleccionada = 2;
            foco = QStringLiteral("fgCentrosCostos");
        }
    }
    // Grabar asks for this on a new contract. The early return above leaves it as it was, so a
    // failed attempt does not count as a generated detail.
    detalleGenerado_ = true;
}

bool Registro::ImporteCentroValido(const QString& texto)
{
    if (valor(texto) > Decimal()) return true;
    MsgBox(QStringLiteral("Debe de especificar un Importe para el Centro de Costos..."), vbCritical,
           QStringLiteral("ERROR"));
    return false;
}

void Registro::ponTotal(const Decimal& total)
{
    pantalla.total = FormatoImporte(total);
}

// Recalculates each line that has a code and the contract's total. The total adds the amounts
// before tax; the tax appears only in the line's own total. It must be run after a quantity, price
// or rate changes, since Grabar checks and stores the texts written here and does not recalculate
// them.
void Registro::TotalizaProductos()
{
    Decimal suma;
    for (FilaProducto& p : pantalla.productos) {
        if (p.codigo.trimmed().isEmpty()) continue;
        // The amount is rounded before the tax and the sum use it, so the total matches the
        // amounts shown line by line.
        const Decimal importe = rGenerales::Redondea2(valor(p.cantidad) * valor(p.precio));
        p.importe = FormatoImporte(importe);
        p.impuesto.clear();
        Decimal impuesto;
        const Decimal iva = valor(p.iva);
        if (iva > Decimal()) {
            impuesto = importe * (iva / Decimal(100));
            // The parameter chooses between two and four decimals. With quantity 2, price 5.275
            // and a rate of 16, the amount is 10.55 and the raw tax 1.688: two decimals give 1.69
            // and a line total of 12.24, four keep 1.688 and 12.238.
            impuesto = Parametros.PAR_DecimalesRedondeo == 2 ? rGenerales::Redondea2(impuesto)
                                                             : rGenerales::Redondea4(impuesto);
            p.impuesto = impuesto.toString();
        }
        p.total = (importe + impuesto).toString();
        suma = suma + importe;
    }
    ponTotal(rGenerales::Redondea2(suma));
}

// Adds up the typed amounts without changing the rows; a row lacking its code or its name does not
// count.
void Registro::TotalizaCentrosCostos()
{
    Decimal suma;
    for (const FilaCentro& c : pantalla.centros)
        if (!c.ccosto.trimmed().isEmpty() && !c.nombre.trimmed().isEmpty()) suma = suma + valor(c.importe);
    ponTotal(suma);
}

// Decides which requests are counted, locked and written. The date is filled in by ValidaSolicitud
// or by a load, so a number that has none is left out.
bool Registro::solicitudValida(const FilaSolicitud& s) const
{
    return MenuModulo::ValLargo(s.numero.trimmed()) > 0 && !s.fecha.trimmed().isEmpty();
}

bool Registro::productoGuardable(const FilaProducto& p) const
{
    return !p.codigo.trimmed().isEmpty() && valor(p.importe) > Decimal();
}

bool Registro::centroGuardable(const FilaCentro& c) const
{
    return !c.ccosto.trimmed().isEmpty() && valor(c.importe) > Decimal();
}

// Summarises the contract for the activity log, using the same row tests as escribe. It reads the
// screen, so it has to be called before LimpiarDatos empties it.
QString Registro::DatosBITContrato() const
{
    int solicitudes = 0, renglones = 0;
    Decimal suma;
    for (const FilaSolicitud& s : pantalla.solicitudes)
        if (solicitudValida(s)) ++solicitudes;
    for (const FilaProducto& p : pantalla.productos)
        if (productoGuardable(p)) {
            ++renglones;
            suma = suma + valor(p.importe);
        }
    for (const FilaCentro& c : pantalla.centros)
        if (centroGuardable(c)) {
            ++renglones;
            suma = suma + valor(c.importe);
        }
    return (pantalla.porProducto ? QStringLiteral("Por Producto") : QStringLiteral("Por Monto")) +
           QStringLiteral(" con SMS = ") + QString::number(solicitudes) +
           (pantalla.porProducto ? QStringLiteral(" y Productos = ") : QStringLiteral(" y Centro de Costos = ")) +
           QString::number(renglones) + QStringLiteral(" Importe Total = $ ") +
           printmask::formatoNumero(suma, u"#,##0.00");
}

void Registro::rehusa(const QString& texto, const QString& control)
{
    MsgBox(texto, vbInformation, kTitulo);
    foco = control;
}

// Runs inside the caller's transaction: the four deletions have to succeed or fail together.
void Registro::borra(qint32 numero)
{
    // The lines before the header they refer to.
    cnn_.execute(QStringLiteral("DELETE FROM COM_ContratosDet WHERE COD_Folio = ?"), {numero});
    cnn_.execute(QStringLiteral("DELETE FROM COM_ContratosProd WHERE COP_Folio = ?"), {numero});
    cnn_.execute(QStringLiteral("DELETE FROM COM_ContratosCC WHERE CCC_Folio = ?"), {numero});
    cnn_.execute(QStringLiteral("DELETE FROM COM_Contratos WHERE CON_Folio = ?"), {numero});
}

// Writes the contract from the screen; a change is done by deleting the stored contract and
// inserting it again. It makes no checks and opens no transaction, so it must be called inside
// one: a failure halfway would otherwise leave the contract deleted or incomplete.
void Registro::escribe(qint32 numero, bool nuevo)
{
    if (!nuevo) borra(numero);
    // The release date is optional: a blank or invalid one is stored as kSinFecha, which
    // CargaContrato shows as an empty box.
    const QDate liberacion = Obras::LeeFecha(pantalla.fechaLib);
    cnn_.execute(QStringLiteral("INSERT INTO COM_Contratos (CON_Folio, CON_Fecha, CON_Proveedor, CON_Tipo, "
                                "CON_Observaciones, CON_FechaLib) VALUES (?, ?, ?, ?, ?, ?)"),
                 {numero, QDateTime(Obras::LeeFecha(pantalla.fecha), QTime(0, 0)),
                  MenuModulo::ValLargo(pantalla.proveedor.trimmed()), pantalla.porProducto ? 1 : 0,
                  pantalla.observaciones.left(255),
                  QDateTime(liberacion.isValid() ? liberacion : Obras::kSinFecha, QTime(0, 0))});
    // Each kind of row goes in as one multi-row write: a round trip each on a server, not one a row.
    int renglon = 0;
    QList<QVariantList> filas;
    // The line number goes up only for rows that are written, so skipped rows leave no gaps: if
    // the second of three is blank, the others are stored as 1 and 2.
    for (const FilaSolicitud& s : pantalla.solicitudes)
        if (solicitudValida(s))
            filas.append({numero, ++renglon, MenuModulo::ValLargo(s.numero.trimmed()),
                          QDateTime(Obras::LeeFecha(s.fecha), QTime(0, 0)), s.observaciones.trimmed().left(255)});
    db::InsertaFilas(cnn_, QStringLiteral("COM_ContratosDet"),
                     {QStringLiteral("COD_Folio"), QStringLiteral("COD_Renglon"), QStringLiteral("COD_FolioSMS"),
                      QStringLiteral("COD_FechaSMS"), QStringLiteral("COD_Observaciones")},
                     filas);
    // The detail goes to another table, with its own numbering from 1.
    renglon = 0;
    filas.clear();
    if (pantalla.porProducto) {
        for (const FilaProducto& p : pantalla.productos)
            if (productoGuardable(p))
                filas.append({numero, ++renglon, p.codigo.trimmed(), AGuardado(p.descripcion),
                              QVariant::fromValue(valor(p.cantidad)), AGuardado(p.unidad), AGuardado(p.marca),
                              MenuModulo::ValLargo(p.dias.trimmed()), QVariant::fromValue(valor(p.precio)),
                              QVariant::fromValue(valor(p.importe)), QVariant::fromValue(valor(p.impuesto)),
                              QVariant::fromValue(valor(p.total))});
        db::InsertaFilas(cnn_, QStringLiteral("COM_ContratosProd"),
                         {QStringLiteral("COP_Folio"), QStringLiteral("COP_Renglon"), QStringLiteral("COP_Producto"),
                          QStringLiteral("COP_DescripcionP"), QStringLiteral("COP_Cantidad"),
                          QStringLiteral("COP_UnidadM"), QStringLiteral("COP_Marca"), QStringLiteral("COP_TiempoENT"),
                          QStringLiteral("COP_PrecioUnitario"), QStringLiteral("COP_Importe"),
                          QStringLiteral("COP_Impuesto"), QStringLiteral("COP_Total")},
                         filas);
    } else {
        for (const FilaCentro& c : pantalla.centros)
            if (centroGuardable(c))
                filas.append({numero, ++renglon, c.ccosto.trimmed(), QVariant::fromValue(valor(c.importe))});
        db::InsertaFilas(cnn_, QStringLiteral("COM_ContratosCC"),
                         {QStringLiteral("CCC_Folio"), QStringLiteral("CCC_Renglon"),
                          QStringLiteral("CCC_CentroCostos"), QStringLiteral("CCC_Importe")},
                         filas);
    }
}

// Checks the screen first, without touching the stored contract, stopping at the first problem and
// pointing to its tab, cell or box; then checks against the database and writes in one
// transaction. On a refusal the typed data stays on the screen; after a save it is cleared.
bool Registro::Grabar()
{
    const qint32 numero = folio();
    // Drops the selection, so that a cell is marked afterwards only if one of the checks below
    // points to it.
    pantalla.filaSeleccionada = pantalla.columnaSeleccionada = -1;
    // rehusa returns nothing; the comma operator runs it and then makes false the value returned.
    if (numero <= 0) return rehusa(QStringLiteral("Debe indicar el folio."), QStringLiteral("txtFolio")), false;
    if (!Obras::LeeFecha(pantalla.fecha).isValid())
        return rehusa(QStringLiteral("Debe indicar la Fecha del Contrato."), QStringLiteral("txtFecha")), false;
    if (MenuModulo::ValLargo(pantalla.proveedor.trimmed()) <= 0 || pantalla.nombreProveedor.trimmed().isEmpty())
        return rehusa(QStringLiteral("Debe indicar el Proveedor."), QStringLiteral("txtProveedor")), false;
    if (std::none_of(pantalla.solicitudes.cbegin(), pantalla.solicitudes.cend(),
                     [this](const FilaSolicitud& s) { return solicitudValida(s); })) {
        pantalla.pestana = 0;
        return rehusa(QStringLiteral("Debe indicar minimo una Solicitud."), QStringLiteral("fgSMS")), false;
    }
    // A loaded contract already has its stored detail, so only a new one has to generate it.
    if (pantalla.nuevo && !detalleGenerado_) {
        pantalla.pestana = 0;
        return rehusa(QStringLiteral("Debe generar los detalles."), QStringLiteral("btnGenerarDetalle")), false;
    }
    if (pantalla.porProducto) {
        // Each row is tested, and the first without an amount above zero is selected on its price,
        // since the amount is calculated from it.
        for (int i = 0; i < pantalla.productos.size(); ++i)
            if (!(valor(pantalla.productos[i].importe) > Decimal())) {
                pantalla.pestana = 1;
                pantalla.filaSeleccionada = i;
                pantalla.columnaSeleccionada = ColPrecio;
                return rehusa(QStringLiteral("Debe indicar el Precio unitario."), QStringLiteral("fgProductos")), false;
            }
    } else {
        for (int i = 0; i < pantalla.centros.size(); ++i)
            if (!(valor(pantalla.centros[i].importe) > Decimal())) {
                pantalla.pestana = 1;
                pantalla.filaSeleccionada = i;
                pantalla.columnaSeleccionada = 0;
                return rehusa(QStringLiteral("Debe indicar el Importe para el Centro de Costos."),
                              QStringLiteral("fgCentrosCostos")),
                       false;
            }
    }
    const bool nuevo = pantalla.nuevo;
    QString existente, cubierta, cambiado;
    // The number and the requests are checked again inside the transaction: another workstation
    // may have saved them since they were typed. Each request's header row is locked first, so two
    // contracts saving the same request at once wait for each other and the second sees the first.
    const bool hecho = Administracion::Transaccion(
        cnn_,
        [&] {
            // These texts decide which message is shown afterwards, so they start empty each time
            // the body runs; one left from an earlier run would report the wrong reason.
            existente.clear();
            cubierta.clear();
            // Throwing leaves the transaction before anything has been written; the text filled in
            // by existeContrato carries the reason out.
            if (nuevo && existeContrato(numero, &existente)) throw Administracion::Rehusado{};
            // A change rewrites only the contract the window loaded, as it loaded it.
            if (!nuevo && !(cambiado = cambioDeOtraEstacion(numero)).isEmpty()) throw Administracion::Rehusado{};
            for (const FilaSolicitud& s : pantalla.solicitudes) {
                if (!solicitudValida(s)) continue;
                const qint32 solicitud = MenuModulo::ValLargo(s.numero.trimmed());
                db::Bloquea(cnn_, QStringLiteral("COM_SolicMaterialC"), QStringLiteral("SMSC_Consecutivo = ?"),
                            {solicitud});
                // The contract's own folio is left out: on a change its old lines are still stored
                // at this point and would make it clash with itself.
                cubierta = contratoDeSolicitud(solicitud, numero);
                if (!cubierta.isEmpty()) throw Administracion::Rehusado{};
            }
            // Comes last, once no check has refused: on a change it begins by deleting the stored
            // contract.
            escribe(numero, nuevo);
        },
        true);
    // The texts tell the refusals apart. If all three are empty the transaction failed for some
    // other reason, and this method adds no message of its own.
    if (!hecho) {
        if (!cambiado.isEmpty())
            rehusa(cambiado, QStringLiteral("txtFolio"));
        else if (!existente.isEmpty())
            rehusa(QStringLiteral("Ya existe un Contrato registrado con ese Folio.\r") + existente,
                   QStringLiteral("txtFolio"));
        else if (!cubierta.isEmpty()) {
            pantalla.pestana = 0;
            rehusa(cubierta, QStringLiteral("fgSMS"));
        }
        return false;
    }
    // Logged only after the transaction has succeeded, and before LimpiarDatos, because the
    // summary is read from the screen.
    GLOBALES::RecordTrace(GLOBALES::bitacora::Contrato, nuevo ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio,
                          QStringLiteral("Contrato No. ") + QString::number(numero) + u' ' + DatosBITContrato());
    MsgBox(QStringLiteral("Contrato guardado con éxito."), vbInformation, kTitulo);
    LimpiarDatos();
    foco = QStringLiteral("txtFolio");
    return true;
}

// Deletes the loaded contract after two confirmations, both with "No" as the default button. A new
// contract has nothing stored, so it returns false without asking.
bool Registro::Cancelar()
{
    if (pantalla.nuevo) return false;
    const qint32 numero = folio();
    if (numero <= 0) return false;
    if (MsgBox(QStringLiteral("¿Desea eliminar el Contrato?"), vbYesNo + vbQuestion + vbDefaultButton2, kTitulo) !=
        vbYes)
        return false;
    if (MsgBox(QStringLiteral("Despues de eliminado no se podrá recuperar la información. ¿Esta seguro que desea "
                              "eliminar el Contrato?"),
               vbYesNo + vbQuestion + vbDefaultButton2, kTitulo) != vbYes)
        return false;
    // Taken from the screen before the deletion; the log entry is written only if the deletion
    // succeeds.
    const QString resumen = DatosBITContrato();
    QString cambiado;
    if (!Administracion::Transaccion(cnn_, [&] {
            // Deleted only as the window shows it: what another workstation changed or deleted is told.
            cambiado = cambioDeOtraEstacion(numero);
            if (!cambiado.isEmpty()) throw Administracion::Rehusado{};
            borra(numero);
        })) {
        if (!cambiado.isEmpty()) rehusa(cambiado, QStringLiteral("txtFolio"));
        return false;
    }
    GLOBALES::RecordTrace(GLOBALES::bitacora::Contrato, GLOBALES::bitacora::Baja,
                          QStringLiteral("Contrato No. ") + QString::number(numero) + u' ' + resumen);
    MsgBox(QStringLiteral("Contrato eliminado con éxito."), vbInformation, kTitulo);
    LimpiarDatos();
    foco = QStringLiteral("txtFolio");
    return true;
}

} // namespace talvero::Contratos
