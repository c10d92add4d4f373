// The requisition's header: the direction (classic window), movement type, destination and
// warehouse with their lookups, the receiver, the folio that loads a document, the date and
// its process-date rule, the requesting area with its ledger account and cost centre, the
// reference and order numbers; the copy of the header into the document engine and the check
// of what is missing.
#include "inventory/requisicion.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/documento/cbuscaclave.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/requisicion_p.h"
#include "core/platform/vbkeys.h"

namespace talvero {

using namespace rqa;

// ---- Direction -------------------------------------------------------------------------------------

void Requisicion::aplicaTipoMovimiento()
{
    // The option button counts only in the window that offers both directions. Without that
    // variant the result is "S" whatever the button holds, so an exits-only window cannot start an
    // entry.
    const bool entradas = variante.entradasYSalidas && c.Marcado(OptEntradas);
    TipoMovimiento = entradas ? QStringLiteral("E") : QStringLiteral("S");
    c.FijaTexto(lblTipoMovimiento, entradas ? QStringLiteral("Tipo de Entrada:") : QStringLiteral("Tipo de Salida:"));
    if (variante.entradasYSalidas) {
        c.FijaColor(OptEntradas, entradas ? kAmarillo : kGrisClaro);
        c.FijaColor(OptSalidas, entradas ? kGrisClaro : kAmarillo);
    }
}

// Changes the direction by hand in the window that has both. The type key and its name are emptied
// even when the same direction is clicked again, so a type has to be chosen afterwards, and the
// header is copied at once so that TES_Tipo and TES_Clave in the document follow the boxes.
void Requisicion::TipoMovimiento_Click(bool entradas)
{
    // The flag is used up here: one suppressed click resets it. The other handlers of the header
    // only test it and leave it set.
    if (OmitirEvento) {
        OmitirEvento = false;
        return;
    }
    if (!variante.entradasYSalidas) return;
    c.Marca(entradas ? OptEntradas : OptSalidas, true);
    c.FijaTexto(stxtCES(kTipo), QString());
    c.FijaTexto(slblCES(kTipo), QString());
    aplicaTipoMovimiento();
    // Both cost flags fall together with the emptied type; leeBanderasTipo runs again when
    // stxtCES_Validar accepts a new one.
    CapturaCosto = ActualizaCosto = false;
    EncabezadoADocumento();
    c.Foco(stxtCES(kTipo));
}

// ---- Movement type, destination, warehouse ------------------------------------------------------------

QString Requisicion::ArmaCuenta(int renglon)
{
    // Joins the account segments of one grid row from left to right and stops at the first empty
    // cell, so anything typed after a gap is left out: cells "5100", "" and "12" give a code made
    // of "5100" alone. Each segment is padded to the width of its level, and the padded text is
    // also written back to the grid, so the call changes the row it reads.
    QString codigo;
    for (int i = 0; i < col.NumSegCuenta; ++i) {
        const QString celda = FG.TextMatrix(renglon, col.ColCuenta1 + i).trimmed();
        if (celda.isEmpty()) break;
        const QString relleno = GLOBALES::RellenaCeros(celda, gNivelesCuenta.value(i));
        FG.setTextMatrix(renglon, col.ColCuenta1 + i, relleno);
        codigo += relleno;
    }
    return ModContabilidad::FormateaCuenta(codigo);
}

// Gives the tail of an SQL condition that runs from the date to the last day of its own year, both
// included. For 15 March 2024 it yields BETWEEN '20240315' AND '20241231'.
QString Requisicion::FechaIniFin(const QDate& fecha)
{
    return QStringLiteral("  BETWEEN '") + fecha.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("' AND '") +
           QDate(fecha.year(), 12, 31).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("'");
}

void Requisicion::stxtCES_Buscar(int i)
{
    if (i == kTipo || i == kDestino || i == kAlmacen) buscaEnCatalogo(i);
}

// Decides whether a header box may be left. It only ever sets cancelar to true and never resets
// it, so the caller must pass it in as false, the way NuevoDocumento does.
void Requisicion::stxtCES_Validar(int i, bool& cancelar)
{
    if (OmitirEvento) return;
    const QString valor = c.Texto(stxtCES(i)).trimmed();
    try {
        if (i == kTipo || i == kDestino || i == kAlmacen) {
            if (valor.isEmpty()) {
                mensajeClave(i, true, valor);
                cancelar = true;
                return;
            }
            // A warehouse the user may not work in is refused before its catalogue is read.
            if ((i == kAlmacen && !MenuModulo::ValidaAlmacenUsuario(qint16(Numero(valor)))) || !nombraClave(i, valor)) {
                cancelar = true;
                return;
            }
            // An accepted type puts the form key back to 1. That key is part of what BuscaUltimo,
            // BuscaFolio and filtroNavegacion search by, so it must be settled before any folio is
            // proposed or looked up.
            if (i == kTipo) {
                FormaClave = 1;
                c.FijaTexto(stxtCES(kFolio), QString::number(Folio()));
                leeBanderasTipo();
            }
            return;
        }
        if (i == kFolio && Numero(valor) < 1) {
            faltaFolio();
            cancelar = true;
            return;
        }
        if (i == kFecha && !fechaDeTexto(valor).isValid()) {
            faltaFecha();
            cancelar = true;
        }
    } catch (const std::exception& e) {
        // A failed lookup counts as a refusal: a key that could not be checked does not get past
        // the box.
        GLOBALES::ManejaErrorADO(e);
        cancelar = true;
    }
}

void Requisicion::stxtCES_Cambio(int i)
{
    if (OmitirEvento) return;
    switch (i) {
    case kTipo: {
        // A new type makes a new document under the folio on screen (or the next one).
        FormaClave = 1;
        // With no folio on screen one is proposed from the highest stored and reserved for this
        // session. A folio already typed is kept and only rewritten as a plain number.
        if (Folio() < 1) {
            // The folio this session held since the window opened, if it still does.
            c.FijaTexto(stxtCES(kFolio), QString::number(FolioPropuesto(BuscaUltimo(), kClaseFolio)));
            ReservaFolio(stxtCES(kFolio), kClaseFolio, GuardadoEn(Documento));
        } else {
            c.FijaTexto(stxtCES(kFolio), QString::number(Folio()));
        }
        c.Muestra(MensajeALTA, true);
        // A new document can be processed (saved first in the same click), whatever the
        // document shown before it was.
        c.Habilita(btnPROCESAR, !UsuarioComun);
        // The header is copied after Restaura, so the new document ends up with what the window
        // shows and not with fields of the one before it. CambioEnEncabezado comes last and opens
        // the edit state.
        LimpiaVentana();
        Documento.Restaura();
        EncabezadoADocumento();
        CambioEnEncabezado();
        break;
    }
    case kFolio: {
        // The folio is taken before LimpiaVentana, so the search does not depend on what the
        // clearing leaves in the box.
        const qint32 folio = Folio();
        if (folio < 1) return;
        LimpiaVentana();
        BuscaFolio(folio);
        break;
    }
    case kFecha:
        RevisaFecha();
        CambioEnEncabezado();
        break;
    case kRecibe:
        // The name is typed whole: each letter is a change, so the focus stays in the box (Tab
        // goes on to the ledger account beside it).
    default:
        CambioEnEncabezado();
        break;
    }
}

void Requisicion::stxtCES_LostFocus(int i)
{
    if (i == kFecha && !OmitirEvento) RevisaFecha();
}

void Requisicion::RevisaFecha()
{
    RevisaFechaDocumento(c, vr(), stxtCES(kFecha), EsProcesada());
}

// ---- Area, ledger account, cost centre -----------------------------------------------------------

void Requisicion::txtClaveDire_Validar(bool& cancelar)
{
    if (OmitirEvento) return;
    // Compares the typed directorate with the one the document still holds; txtClaveDire_LostFocus
    // stores the new key later, so the old one is available here. With 3 stored, 5 typed and two
    // lines captured, the lines go and the department is blanked. With nothing stored yet, or no
    // lines, nothing is dropped.
    const qlonglong direccion = Numero(c.Texto(txtClaveDire));
    if (direccion < 1) {
        MsgBox(QStringLiteral("Debe de especificar la CLAVE de la DIRECCION del área solicitante..."), vbCritical,
               QStringLiteral("ERROR"));
        cancelar = true;
        return;
    }
    const QString anterior = Documento.Campo(QStringLiteral("DYD_ClaveDire")).ValorActual.toString();
    if (QString::number(direccion) != anterior && Numero(anterior) > 0 && RenglonesCapturados() > 0) {
        // Lines charged to another area go with it.
        vaciaRenglones();
        CalculaTotales();
        c.FijaTexto(txtClaveDepa, QString());
        c.FijaTexto(lblNomTitDepa, QString());
    }
}

void Requisicion::txtClaveDire_LostFocus(int ultimaTecla)
{
    if (OmitirEvento || ultimaTecla == vbKeyEscape) return;
    const qlonglong direccion = Numero(c.Texto(txtClaveDire));
    if (direccion > 0) {
        // The directorate is the row of GEN_DirecDepa whose department key is 0, which is why the
        // department queries leave 0 out.
        const db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT DYD_NombreDD, DYD_TitularDD, DYD_CuentaMayor FROM GEN_DirecDepa WHERE "
                                        "DYD_ClaveDire = ? AND DYD_ClaveDepa = 0"),
                         {direccion});
        if (!rs.eof()) {
            c.FijaTexto(lblNomTitDire, MenuModulo::NzTexto(rs.value(0)).trimmed() + QStringLiteral(" - ") +
                                           MenuModulo::NzTexto(rs.value(1)).trimmed());
            // The directorate proposes its ledger account when it changed or none is typed.
            const QString anterior = Documento.Campo(QStringLiteral("DYD_ClaveDire")).ValorActual.toString();
            if (QString::number(direccion) != anterior || Numero(c.Texto(txtCuentaMAYOR)) < 1)
                c.FijaTexto(txtCuentaMAYOR, QString::number(MenuModulo::NzLargo(rs.value(2))));
        } else {
            c.FijaTexto(lblNomTitDire, QString());
        }
        // Stored only after the comparison above. Set earlier, the typed and stored keys would
        // always match and a change of directorate would no longer propose its ledger account.
        Documento.Campo(QStringLiteral("DYD_ClaveDire")).ValorActual = direccion;
        CambioEnEncabezado();
    }
    // The focus moves on even when no directorate was typed; txtClaveDepa_GotFocus then beeps and
    // sends it back.
    c.Habilita(txtClaveDepa, true);
    c.Foco(txtClaveDepa);
}

void Requisicion::txtClaveDepa_GotFocus()
{
    ventana.Pista(QStringLiteral("Clave del  Departamento"));
    const qlonglong direccion = Numero(c.Texto(txtClaveDire));
    if (direccion < 1) {
        ui().beep();
        c.Foco(txtClaveDire);
        return;
    }
    // The catalogue is narrowed on each entry to the box, so it lists the departments of the
    // directorate now on screen.
    vr().FiltraCatalogo(txtClaveDepa, QStringLiteral("DYD_ClaveDire = ? AND DYD_ClaveDepa <> 0"), {direccion});
    // An empty department only beeps and the user stays to type it. The missing ledger account is
    // asked for once a department is there, and only with the accounting link on.
    if (Numero(c.Texto(txtClaveDepa)) < 1) {
        ui().beep();
    } else if (Parametros.EMP_EnlaceContable && Numero(c.Texto(txtCuentaMAYOR)) < 1) {
        ui().beep();
        c.Foco(txtCuentaMAYOR);
    }
}

void Requisicion::txtClaveDepa_Validar(bool& cancelar, int ultimaTecla)
{
    if (OmitirEvento || ultimaTecla == vbKeyEscape) return;
    ventana.Pista(QStringLiteral("Clave del  Departamento"));
    // Checks the department within its directorate, fills its name and the cost centre, and stores
    // the key. Unlike the directorate, which is stored when its box loses the focus, the
    // department is stored here, during validation.
    const qlonglong direccion = Numero(c.Texto(txtClaveDire));
    const qlonglong departamento = Numero(c.Texto(txtClaveDepa));
    if (departamento < 1) {
        MsgBox(QStringLiteral("Debe de especificar la clave del Departamento.  ejem: 10"), vbCritical,
               QStringLiteral("ERROR"));
        c.FijaTexto(txtClaveDepa, QString());
        cancelar = true;
        return;
    }
    try {
        const db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT DYD_NombreDD, DYD_Funcion FROM GEN_DirecDepa WHERE "
                                        "DYD_ClaveDire = ? AND DYD_ClaveDepa = ?"),
                         {direccion, departamento});
        if (rs.eof()) {
            MsgBox(QStringLiteral("La clave %1 del DEPARTAMENTO no existe. Favor de verificar su captura...")
                       .arg(departamento),
                   vbCritical, QStringLiteral("ERROR"));
            c.FijaTexto(lblNomTitDepa, QString());
            cancelar = true;
            return;
        }
        c.FijaTexto(lblNomTitDepa, MenuModulo::NzTexto(rs.value(0)).trimmed());
        const qlonglong funcion = MenuModulo::NzLargo(rs.value(1));
        // Function, directorate and department are the first three cost-centre segments.
        if (funcion > 0 && Parametros.EMP_EnlaceContable) {
            // The boxes are filled in this order, as far as there are boxes. Function 2,
            // directorate 5 and department 10 go to boxes 0, 1 and 2; with only two boxes the
            // department is left out.
            const QList<qlonglong> partes{funcion, direccion, departamento};
            for (int i = 0; i < std::min(3, NumCajasCCosto); ++i)
                c.FijaTexto(txtCentrodeCostos(i), GLOBALES::RellenaCeros(partes.at(i), gNivelesCCosto.value(i)));
        }
        // The previous key has to be read before the assignment below. Lines captured under
        // another department are dropped, but a first department, with 0 or nothing stored, keeps
        // them.
        const QString anterior = Documento.Campo(QStringLiteral("DYD_ClaveDepa")).ValorActual.toString();
        if (QString::number(departamento) != anterior && Numero(anterior) > 0 && RenglonesCapturados() > 0) {
            vaciaRenglones();
            CalculaTotales();
        }
        Documento.Campo(QStringLiteral("DYD_ClaveDepa")).ValorActual = departamento;
        CambioEnEncabezado();
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        cancelar = true;
    }
}

void Requisicion::txtClaveDepa_LostFocus()
{
    ventana.Pista(QString());
}

void Requisicion::txtCuentaMAYOR_Validar(bool& cancelar, int ultimaTecla)
{
    ventana.Pista(QString());
    if (OmitirEvento || ultimaTecla == vbKeyEscape || !Parametros.EMP_EnlaceContable) return;
    const QString valor = c.Texto(txtCuentaMAYOR).trimmed();
    if (valor.isEmpty()) {
        MsgBox(QStringLiteral("Debe de registrar la CUENTA DE MAYOR del catálogo de contabilidad, Verifique..."),
               vbCritical, QStringLiteral("ERROR"));
        cancelar = true;
        return;
    }
    // The box holds only the first account level. Its width comes from gNivelesCuenta, or is 4
    // when that list is empty, and the value is accepted if some account starts with the padded
    // text. The name shown is that of the lowest such account code.
    const int largo = gNivelesCuenta.value(0, 4);
    const QString relleno = GLOBALES::RellenaCeros(valor, largo);
    // An empty optional stands for "not found" and is also the fallback handed to
    // EnConexionContable, so both end in the message below. An account whose name is blank still
    // counts as found.
    const std::optional<QString> nombre = ModContabilidad::EnConexionContable<std::optional<QString>>(
        [&]() -> std::optional<QString> {
            const db::Recordset rs = gCnnContable.execute(
                QStringLiteral("SELECT CNOM FROM CUENTAS WHERE SUBSTR(CCTAS, 1, ?) = ? ORDER BY CCTAS LIMIT 1"),
                {largo, relleno});
            if (rs.eof()) return std::nullopt;
            return MenuModulo::NzTexto(rs.value(0));
        },
        std::nullopt);
    if (!nombre) {
        MsgBox(QStringLiteral("La CUENTA DE MAYOR no está registrada en el catálogo de contabilidad, Verifique..."),
               vbCritical, QStringLiteral("ERROR"));
        c.FijaTexto(txtCuentaMAYOR, QString());
        cancelar = true;
        return;
    }
    c.FijaTexto(lblNOMCTAS, nombre->trimmed());
}

void Requisicion::txtCuentaMAYOR_Cambio()
{
    if (OmitirEvento) return;
    CambioEnEncabezado();
}

QString Requisicion::CentroCostoEncabezado() const
{
    QStringList segmentos;
    for (int i = 0; i < NumCajasCCosto; ++i)
        segmentos << c.Texto(txtCentrodeCostos(i));
    return ModContabilidad::CodigoDeSegmentos(segmentos, ModContabilidad::tipoCCosto);
}

void Requisicion::txtCentrodeCostos_Cambio(int i)
{
    if (OmitirEvento || i >= NumCajasCCosto) return;
    // A change at one level empties the deeper ones, which belonged to the previous value: with
    // three boxes, changing box 0 clears boxes 1 and 2.
    for (int k = i + 1; k < NumCajasCCosto; ++k)
        c.FijaTexto(txtCentrodeCostos(k), QString());
    const QString texto = c.Texto(txtCentrodeCostos(i)).trimmed();
    if (Numero(texto) > 0 && texto.size() < gNivelesCCosto.value(i))
        c.FijaTexto(txtCentrodeCostos(i), ModContabilidad::CompletaSegmento(texto, gNivelesCCosto.value(i)));
    const QString codigo = CentroCostoEncabezado();
    // Levels count from 1 and boxes from 0, so box i needs a code that reaches level i + 1. For
    // box 2 a result of 2 is too short: that box is emptied and the focus goes back to box 1. An
    // empty code counts as level 0 and returns to the first box.
    const int nivel = codigo.isEmpty() ? 0 : ModContabilidad::NivelMaximo(codigo, ModContabilidad::tipoCCosto);
    const QString noExiste = QStringLiteral("El centro de costos especificado no existe. Verifique por favor.");
    if (nivel == 0) {
        MsgBox(noExiste, vbInformation);
        c.Foco(txtCentrodeCostos(0));
        return;
    }
    if (nivel < i + 1) {
        c.FijaTexto(txtCentrodeCostos(i), QString());
        c.Foco(txtCentrodeCostos(std::max(0, i - 1)));
        return;
    }
    // A code can reach its level and still have no name; it is then treated as not existing and
    // all the boxes are emptied. Only a named cost centre gets as far as marking the header as
    // changed.
    const QString nombre = ModContabilidad::NombreCCosto(codigo);
    c.FijaTexto(lblNOMCTAS, nombre.trimmed());
    if (nombre.trimmed().isEmpty()) {
        MsgBox(noExiste, vbInformation);
        for (int k = 0; k < NumCajasCCosto; ++k)
            c.FijaTexto(txtCentrodeCostos(k), QString());
        c.Foco(txtCentrodeCostos(0));
        return;
    }
    CambioEnEncabezado();
}

void Requisicion::txtCentrodeCostos_LostFocus(int i)
{
    if (i == NumCajasCCosto - 1) ventana.FocoABarra();
}

void Requisicion::txtReferencia_Cambio()
{
    if (!OmitirEvento) CambioEnEncabezado();
}

void Requisicion::txtOrdenCompra_Cambio()
{
    if (!OmitirEvento) CambioEnEncabezado();
}

void Requisicion::txtOrdenCompra_LostFocus()
{
    // Leaves the header for the first line of the grid: row 0 holds the headings and column 0 the
    // product code.
    FG.Select(1, 0);
}

// ---- Edit mode, the header into the document, what is missing ------------------------------------

void Requisicion::CambioEnEncabezado()
{
    // While the program itself fills the boxes the flag is set, and loading a document does not
    // count as editing it. Printing stays off from the first change until despuesDeGuardar turns
    // it on again.
    if (OmitirEvento) return;
    EnEdicion = HuboCambios = true;
    EstadoBotonesCaptura(true);
    c.Habilita(btnIMPRIMIR, false);
}

// Both windows keep the same editing state: with what was typed only Guardar, Cancelar and Cerrar
// (which asks) are offered, so that no Alta or Otro drops typed rows without a word.
void Requisicion::EstadoBotonesCaptura(bool enCaptura)
{
    EstadoBarra& b = Barra();
    if (enCaptura) {
        b.viCANCELAR = true;
        b.upALTA = b.upANTERIOR = b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upFIN = b.upINICIO = b.upOTRO = b.upSIGUIENTE =
            false;
        b.upGUARDAR = b.upCERRAR = true;
    } else {
        BarraDeDocumentoGuardado(b);
    }
    AplicaBarra();
}

void Requisicion::EncabezadoADocumento()
{
    // Copies the boxes into the document's header fields without checking them;
    // VerificaEncabezados does the checking. It can therefore run on a half-filled header, as it
    // does right after a change of type.
    auto pon = [this](const char* campo, const QVariant& valor) {
        Documento.Campo(QString::fromLatin1(campo)).ValorActual = valor;
    };
    pon("EMP_Clave", gEmpClave);
    const QDate fecha = Fecha();
    // An invalid date is stored as null instead of an invalid date value.
    pon("CRQ_Fecha", fecha.isValid() ? QVariant(QDateTime(fecha, QTime(0, 0))) : QVariant());
    pon("FOR_Clave", FormaClave);
    pon("CRQ_Folio", Folio());
    pon("TES_Tipo", TipoMovimiento);
    pon("TES_Clave", TipoES());
    pon("TOD_Clave", Destino());
    pon("CRQ_OrdenCompra", Numero(c.Texto(txtOrdenCompra)));
    // The receiver's name is kept in the observations field, cut to its first 100 characters.
    pon("CRQ_Observaciones", c.Texto(stxtCES(kRecibe)).left(100));
    pon("ALM_Clave", Almacen());
    pon("CRQ_Estatus", EsProcesada() ? QStringLiteral("A") : EsCancelada() ? QStringLiteral("B") : QStringLiteral(""));
    pon("DYD_ClaveDire", Numero(c.Texto(txtClaveDire)));
    pon("DYD_ClaveDepa", Numero(c.Texto(txtClaveDepa)));
    pon("CRQ_CuentaMayor", Numero(c.Texto(txtCuentaMAYOR)));
    pon("CRQ_Referencia", Numero(c.Texto(txtReferencia)));
    // Written whatever the state of the document. During a save btnGUARDARClick replaces both this
    // moment and the status with the values held in EstadoGuardado, after this copy and before the
    // document is stored.
    pon("CRQ_FechaProcesada", QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    // Only the warehouse-request variant writes its own folio here. Elsewhere a value loaded with
    // the document is kept, and 0 is set only where the field is null.
    if (variante.solicitudAlmacen)
        pon("CRQ_SolAlmacen", FolioSolAlmacen);
    else if (Documento.Campo(QStringLiteral("CRQ_SolAlmacen")).ValorActual.isNull())
        pon("CRQ_SolAlmacen", 0);
}

bool Requisicion::VerificaEncabezados()
{
    // Gathers everything missing so that one message names it all: with no folio and no date it
    // lists both. The ledger account is demanded only when the accounting link is on.
    QStringList faltan;
    if (c.Texto(stxtCES(kTipo)).trimmed().isEmpty()) faltan << QStringLiteral(" Tipo de E/S ");
    if (Destino() == 0) faltan << QStringLiteral(" Clave de Destino");
    if (Almacen() == 0) faltan << QStringLiteral(" Clave de Almacen");
    if (Folio() == 0) faltan << QStringLiteral(" Folio");
    if (c.Texto(stxtCES(kFecha)).trimmed().isEmpty()) faltan << QStringLiteral(" Fecha");
    if (Numero(c.Texto(txtClaveDire)) == 0) faltan << QStringLiteral(" Clave de direccion");
    if (Numero(c.Texto(txtClaveDepa)) == 0) faltan << QStringLiteral(" Clave de Depto/CCosto");
    if (Parametros.EMP_EnlaceContable && Numero(c.Texto(txtCuentaMAYOR)) == 0)
        faltan << QStringLiteral(" Cuenta mayor");
    if (faltan.isEmpty()) return true;
    MsgBox(QStringLiteral("Falto capturar los siguientes datos\n\n") + faltan.join(u','), vbInformation, kTitulo);
    return false;
}

} // namespace talvero
