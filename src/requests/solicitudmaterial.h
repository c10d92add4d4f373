// SolicitudMaterial: the logic of the request window Solmaterial ("Solicitud de MATERIALES y
// SERVICIOS"), where a requesting area captures a material and service request and where the
// sub-directorate, the directorate and purchasing open the same request in their modes to
// authorise, reject, cancel or price it. One object per open window; it reads and writes the
// window only through the document-window interfaces (core/documento/documentocaptura.h) and
// VentanaSolicitud below, so every rule here runs and is tested without widgets.
//
// Files by topic: solicitudmaterial.cpp (set-up, activation, unloading), _modos.cpp (the load
// result, the folio box, the reorder services), _encabezado.cpp (header boxes), _rejilla.cpp
// (grid columns, moves, keys, totals, merging), _renglon.cpp (the row check with its account
// proposal and budget existence), _valida.cpp (the whole-request check on Guardar), _guarda.cpp
// (the save in one transaction, folios, the direct-assignment table), _carga.cpp (the load),
// _barra.cpp (toolbar, options, action buttons, clearing).
//
// The modes are the session values of core/sesion/session.h (gModoCompras, gModoSubDireccion,
// gModoDireccion, gSolicitudPorAbrir, gSolicitudDeContrato, gRegresoDeCuadro), set by whoever
// opens the window.
#pragma once

#include "core/db/recordset.h"
#include "core/documento/documentocaptura.h"
#include "core/documento/localizar_busqueda.h"
#include "core/base/decimal.h"
#include "core/sesion/session.h"
#include "requests/asignacion.h"
#include "requests/rejilla_renglones.h"
#include "requests/renglones_captura.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace talvero {

// The names of the window's controls (those both lines windows carry are the shared rules').
namespace sms {
using namespace rcap;
inline const QString txtConsecutivo = QStringLiteral("txtConsecutivo");
inline const QString txtClaveDire = QStringLiteral("txtClaveDire");
inline const QString lblNomTitDire = QStringLiteral("lblNomTitDire");
inline const QString txtClaveSubDire = QStringLiteral("txtClaveSubDire");
inline const QString lblNomTitSubDire = QStringLiteral("lblNomTitSubDire");
inline const QString txtClaveDepa = QStringLiteral("txtClaveDepa");
inline const QString lblNomTitDepa = QStringLiteral("lblNomTitDepa");
inline const QString txtCuentaMAYOR = QStringLiteral("txtCuentaMAYOR");
inline const QString lblCuentaMAYOR = QStringLiteral("lblCuentaMAYOR");
inline const QString lblAplicacion = QStringLiteral("lblAplicacion");
inline const QString stxtCES1 = QStringLiteral("stxtCES(1)");
inline const QString slblCES1 = QStringLiteral("slblCES(1)");
inline const QString sLabel1 = QStringLiteral("sLabel1");
inline const QString txtAgrupador = QStringLiteral("txtAgrupador");
inline const QString lblAgrupador = QStringLiteral("lblAgrupador");
inline const QString lblNomAgrupador = QStringLiteral("lblNomAgrupador");
inline const QString lblFechaCaptura = QStringLiteral("lblFechaCaptura");
inline const QString lblFechaSituacion = QStringLiteral("lblFechaSituacion");
inline const QString lblHoraSituacion = QStringLiteral("lblHoraSituacion");
inline const QString lblConsecutivoCompras = QStringLiteral("lblConsecutivoCompras");
inline const QString lblNombreAlmacen = QStringLiteral("lblNombreAlmacen");
inline const QString chkValidaPresupuesto = QStringLiteral("chkValidaPresupuesto");
inline const QString lblPASSWORD = QStringLiteral("lblPASSWORD");
inline const QString FraObervaciones = QStringLiteral("FraObervaciones");
inline const QString BtnObservacionesDirector = QStringLiteral("BtnObservacionesDirector");
inline const QString FrameDESCRIPCION = QStringLiteral("FrameDESCRIPCION");
inline const QString lblDESCRIPCION = QStringLiteral("lblDESCRIPCION");
inline const QString btnIMPRIMIR = QStringLiteral("btnIMPRIMIR");
inline const QString btnOrdenCOMPRA = QStringLiteral("btnOrdenCOMPRA");
inline const QString btnCONCLUIDA = QStringLiteral("btnCONCLUIDA");
inline const QString btnCUADRO = QStringLiteral("btnCUADRO");
inline const QString BtnEnviarACompras = QStringLiteral("BtnEnviarACompras");
inline const QString Frame6 = QStringLiteral("Frame6");
// The captions replaced by the company's own.
inline const QString lblDireccion = QStringLiteral("Label1(3)");
inline const QString lblSubDireccion = QStringLiteral("Label1(2)");
inline const QString lblDepartamento = QStringLiteral("Label1(8)");
inline const QString lblEntregarEn = QStringLiteral("Label1(0)");
inline QString Option1(int i)
{
    return ControlDeArreglo(QStringLiteral("Option1"), i);
}
inline QString Option2(int i)
{
    return ControlDeArreglo(QStringLiteral("Option2"), i);
}
inline QString Option3(int i)
{
    return ControlDeArreglo(QStringLiteral("Option3"), i);
}
inline QString TxtSolicitud(int i)
{
    return ControlDeArreglo(QStringLiteral("TxtSolicitud"), i);
}
} // namespace sms

// Codes of the option arrays.
namespace sms {
enum Tipo : int { Ordinaria = 1, Urgente = 2, Contrato = 3, AsignadaOrdinaria = 4, AsignadaUrgente = 5 };
enum Compra : int { Cotizar = 1, Comprar = 2, ActivoFijo = 3 };
enum Situacion : int {
    EnValoracion = 1,
    AutorizadaDireccion = 2,
    Rechazada = 3,
    Cancelada = 4,
    AutorizadaSubdireccion = 5
};
inline constexpr int kFolioCajaChica = 9999999;   // concluded, paid from petty cash
inline constexpr int kFolioSoloCotizar = 8888888; // concluded, only a quotation
inline constexpr int kFormaVentana = 6;           // folio kind of the request window
} // namespace sms

// What the request logic asks of its window besides what every document window does.
class VentanaSolicitud : public VentanaDocumentoLogica {
public:
    // Builds the header's cost-centre boxes txtCentroCOSTO(0..n-1) for the mask; answers n.
    virtual int CreaCajasCentroCosto(const QString& mascara) = 0;
    // Shows the direct-assignment dialog modally over SolicitudMaterial::Asignacion.
    virtual void MuestraAsignacion() = 0;
    // Unloads the direct-assignment dialog (its values are forgotten at its next loading).
    virtual void CierraAsignacion() = 0;
    // The stock-purchase passcode dialog for the request: true when its passcode was accepted.
    virtual bool AutorizaCompraStock(qint32 folio) = 0;
    // The lookup dialog over a catalogue: the key chosen, empty when none.
    virtual QString Localiza(const LocalizarCampos& campos) = 0;
    // Another window of the program, by name, shown or hidden (the purchasing list, the reorder
    // generation); nothing when it is not open.
    virtual void MuestraVentana(const QString& nombre, bool visible) = 0;
    // Opens the direct purchase order of the request (its folio box gets the folio) in front.
    virtual void AbreOrdenDirecta(qint32 folio) = 0;
    // Prints the request on screen through its layout.
    virtual void ImprimeSolicitud() = 0;
    // Restricts the keys a catalogue box accepts and lists (program text with "?" values).
    virtual void FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores) = 0;
};

// One row of a reorder pre-request (PSR_ObtenerListaProductos_PreSolicitud).
struct RenglonPreSolicitud {
    int almacen = 0;
    QString codigo;
    Decimal cantidad;
};

class SolicitudMaterial : public DocumentoCaptura {
public:
    SolicitudMaterial(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaSolicitud& ventana);

    static inline const QString kTitulo = QStringLiteral("Solicitud de MATERIALES y SERVICIOS");

    // The direct-assignment dialog's values (SolMaterial1), read by the save.
    AsignacionSolicitud Asignacion;
    ColumnasSolicitud col;

    // ---- Window state ----
    bool CargandoSolicitud = false; // the window writes options and cells itself
    bool OmiteEventosGrid = false;  // skip the next check (folio box, type options, grid edits)
    bool IgnorarFocoFolio = false;  // navigating: the folio box's next focus change is ignored
    bool OmiteActivacion = false;   // the next activation stops after its first steps
    bool OmiteFocoFolio = false;    // the folio box's next got focus only clears this
    bool OmiteProveedor = false;    // a loaded request has an order or quotations (or the
                                    // supplier box just gave its message)
    bool PreguntandoImpresion = false;
    bool Imprimiendo = false;
    bool Cerrando = false;
    bool PrimeraCargaFolio = true;
    bool EscBarra = false;         // Esc on the grid
    bool PrimerFocoRejilla = true; // the grid's next got focus starts in column 0
    bool EnviaACompras = false;
    bool GeneradaPorReorden = false;
    int AlmacenReorden = 0;
    int PreSolicitudReorden = 0;
    int UltimoRenglonCapturado = 0;
    int MaxRenglonesCaptura = 20;
    int RenglonesMinimos = 8;
    QDateTime HoraSolicitud, HoraElaboracion;
    qint32 FolioOrdenCompra = 0;
    QString EstatusSolicitud;
    QString TitularDireccion, TitularDepartamento, NombreSubdireccion, TitularSubdireccion;
    QString CuentaMayorAnterior; // as loaded, for the account check
    QString CuentaMayorRellena;  // the major account padded to the first level
    bool CuentaAcoplada = false;
    qint32 FolioTecleado = 0;   // the folio as typed or loaded
    qint32 FolioEnPantalla = 0; // the request the window shows (stored or begun), 0 none
    int SituacionCargada = 0;
    QString FechaSituacionCargada, HoraSituacionCargada;
    qint32 SubDireccionGuardar = 0; // the sub-directorate key the save writes (-1 none)
    Decimal SubtotalSolicitud;
    bool TodoConPrecio = false; // every row of a priced request has an amount
    int UltimaColumnaEditable = 0;
    QList<int> ColumnasSalto;        // columns the cursor is not left in
    bool Valida = false;             // the set-up finished (the window is usable)
    bool HuboGeneracion = false;     // a generated request was on this window (its unloading
                                     // brings the reorder generation back)
    bool ListaComprasOculta = false; // this window hid the purchasing list (its unloading
                                     // shows it again)
    QString CentroCostoAnterior;     // the header's cost centre as last accepted

    // ---- Set-up, activation, unloading (solicitudmaterial.cpp) ----
    // The window's load: false when the window must close (its message shown).
    bool Carga();
    void Activa();
    void Descarga();
    // The window is about to close by its frame: the Cerrar question; false keeps it open.
    bool PuedeCerrar();

    // ---- Load result, folio box, reorder services (_modos.cpp) ----
    void Documento_DatosNuevos(int msg);
    void txtConsecutivo_GotFocus();
    void txtConsecutivo_LostFocus(int ultimaTecla = 0);
    // Validation of the folio box; focoABarra: the control taking the focus is the toolbar.
    void txtConsecutivo_Validar(bool& cancelar, bool focoABarra);
    // What a list does to open a request in this window: the folio into the box and the load.
    void AbreSolicitud(qint32 folio);
    void GeneraSolicitud(const QList<RenglonPreSolicitud>& renglones, int preSolicitud);
    void MuestraSolicitudInhabilitada(qint32 folio, const QString& codigo);

    // ---- Header boxes (_encabezado.cpp) ----
    void txtClaveDire_Cambio();
    void txtClaveDire_Validar(bool& cancelar, int ultimaTecla = 0);
    void txtClaveDire_LostFocus(int ultimaTecla = 0);
    // The directorate's holder and name into their label; its major account, or none when the
    // directorate is not in the catalog.
    std::optional<qlonglong> MuestraDireccion(qlonglong direccion);
    void txtClaveSubDire_GotFocus();
    void txtClaveSubDire_LostFocus();
    void txtClaveDepa_GotFocus();
    void txtClaveDepa_Validar(bool& cancelar);
    void txtClaveDepa_Cambio();
    void txtClaveDepa_LostFocus(int ultimaTeclaDireccion = 0);
    void txtCuentaMAYOR_GotFocus();
    void txtCuentaMAYOR_Validar(bool& cancelar, int ultimaTecla = 0);
    void txtCuentaMAYOR_Cambio();
    void txtCentroCOSTO_Cambio(int i);
    void txtCentroCOSTO_Validar(int i, bool& cancelar, int ultimaTecla = 0);
    void txtCentroCOSTO_LostFocus(int i);
    void txtClavePROVEEDOR_Validar(bool& cancelar);
    void txtClavePROVEEDOR_LostFocus(int ultimaTecla = 0);
    void TxtSolicitud_GotFocus(int i);
    void TxtSolicitud_Cambio(int i);
    void TxtSolicitud_Validar(int i, bool& cancelar);
    void stxtCES_Validar(bool& cancelar);
    // Any box's change: unsaved changes, and the editing toolbar on a stored request.
    void CambioEnEncabezado();
    void CambiaCCostoRenglones(const QString& codigo);
    void ValidaRenglones();
    // The header cost centre read from its boxes; how many boxes there are.
    QString CentroCostoEncabezado() const;
    // The header's cost-centre boxes are shown and typed only when the budget is checked by
    // account and cost centre: the capture and every later mode decide it alike, so the centre
    // the capture wrote is the one the authorisation checks.
    void MuestraCajasCentroCosto();
    int NumCajasCCosto = 0;
    // The header's cost centre is one of the user's ("00" admits any only for user id 0); false
    // after its message.
    bool CentroCostoDelUsuario(const QString& codigo);

    // ---- Grid (_rejilla.cpp) ----
    void PreparaRejilla();
    void RejillaRecibeFoco();
    void RejillaPierdeFoco();
    void ClickRejilla();
    void AntesDeCambiarCelda(int renglon, int columna);
    void AntesDeEditar(int renglon, int columna, bool& cancelar);
    // The check before an edit is committed (the grid's ValidateEdit): ValidaCelda.
    void ValidaCelda(int renglon, int columna, bool& cancelar);
    void TeclaEnEdicion(int& tecla);
    void TeclaEnRejilla(int& tecla);
    void CambioEnEdicion();
    // The cell editor has closed (the grid's EndEdit): a row the check refused is removed now.
    void TerminoEdicion();
    void CalculaTotales();
    void LimpiaRenglones();
    void AgrupaRenglones();
    void BuscaProducto();
    void BuscaCuenta(int nivel, const QString& condicion);
    bool EsRenglonVacio(int renglon) const;
    QString CodigoRenglon(int renglon, int tipo) const; // the row's account (1) or cost centre (2)
    void MuestraCodigoRenglon(int renglon, const QString& codigo, int tipo);

    // ---- Row check (_renglon.cpp) ----
    // After an edit was committed (the grid's AfterEdit); `texto` is the entered text (the cell's
    // when none is given).
    void ValidaRenglon(int renglon, int columna, const QString& texto);
    void ValidaRenglon(int renglon, int columna);

    // ---- Whole-request check (_valida.cpp) ----
    // The checks of Guardar, in order, without writing; false after the failing check's message.
    bool RevisaSolicitud();
    void ValidaSolicitud(); // Guardar
    // Each captured line passes `verifica` (VerificaCuentaExiste, VerificaCuentaUsaCC); false
    // after the message naming the first that fails.
    bool VerificaCuentas(bool (SolicitudMaterial::*verifica)(int renglon));
    bool VerificaCuentaExiste(int renglon);
    bool VerificaCuentaUsaCC(int renglon);
    bool SinRenglones() const;
    QString DatosBITdeSMS() const;

    // ---- Save (_guarda.cpp) ----
    // Saves the request on screen: true when it was committed.
    bool GuardaDATOS();
    void SiguienteDOCTO();
    qint32 BuscaUltimo();
    void FolioLibre();
    void VerificaFolio();
    // The direct assignment is confirmed (the dialog accepted): the supplier notice and the
    // dialog's supplier into the request; false when not confirmed.
    bool GuardaCuadroAsignacion();
    // Writes the assignment table and its payment terms of `folio` (inside the save).
    void EscribeCuadroAsignacion(db::Connection& cnn, qint32 folio, const Decimal& total);
    // The purchasing mode's quotation lines follow the request lines (inside the save).
    static void ActualizaCotizacionDesdeSolicitud(db::Connection& cnn, qint32 folio);
    // A confirmed assignment without a second payment form: its stored parts take the first form.
    static void ActualizaFormaPagoCuadro(db::Connection& cnn, qint32 folio, const AsignacionSolicitud& a);
    // Hands the request of `folio` to purchasing (inside the save): the purchasing number when it
    // has none (the highest + 1), and the date and hour of receipt. Answers the number.
    static qint32 EntregaACompras(db::Connection& cnn, qint32 folio, qint32 consecutivoCompras);
    // The reorder generation books a generated request (set by that window; may be empty).
    static inline std::function<void(int preSolicitud, qint32 folio)> RegistroGenerado;

    // ---- Load (_carga.cpp) ----
    // False when the request was refused (another user's) and the window cleared.
    bool CargaSolicitud();

    // ---- Toolbar, options, buttons, clearing (_barra.cpp) ----
    void btnALTAClick();
    void btnANTERIORClick();
    void btnSIGUIENTEClick();
    void btnINICIOClick();
    void btnFINClick();
    void btnCambioClick();
    void btnOTROClick();
    void btnCERRARClick();
    void btnGUARDARClick() { ValidaSolicitud(); }
    void BarraMouseDownNavegacion() { IgnorarFocoFolio = true; }
    void BarraMouseDownCerrar();
    void BarraKeyDown(int& tecla);
    void PreguntaGuardar();
    void LimpiaPantalla();
    // Forgets what the window kept of the last request: its unit's titulars, its state, times
    // and order, its hand-over to purchasing.
    void OlvidaSolicitud();
    void LimpiaSolicitud() { LimpiaPantalla(); }
    void EstadoBarra(bool bandera) { BarraEnEdicion(bandera); }
    void Option3_Click(int i);
    void Option3_Validar(int i);
    void Option1_Click(int i);
    void Option1_LostFocus(int i);
    void Option1_KeyEsc() { OmiteEventosGrid = true; }
    void Option2_Click(int i);
    void Opcion_GotFocus(const QString& opcion);
    void Opcion_LostFocus(const QString& opcion, bool seleccionada);
    void PintaOpciones(const QString& arreglo, int cuantas);
    // A click on option `i` of an array of `cuantas`: painted chosen and the request changed;
    // false (nothing done) while the window loads a request itself.
    bool EligeOpcion(const QString& arreglo, int cuantas, int i);
    void AutorizaPorDireccion();
    void BtnEnviarACompras_Click();
    void BtnObservacionesDirector_Click();
    void btnCONCLUIDA_Click();
    void btnOrdenCOMPRA_Click();
    void btnCUADRO_Click();
    void chkValidaPresupuesto_Click();
    void btnIMPRIMIR_Click();
    QString TextoTipoSolicitud() const;
    QString TipoSolicitudTexto() const { return TextoTipoSolicitud(); }

    // ---- Print (_impresion.cpp) ----
    // Prints the request on screen through the ".SOL" layout chosen in the chooser that
    // eligeFormato shows (it fills gImpresora and gFormato). The layout's detail lines per page
    // become the limit of capture rows until the next activation. After a print, outside
    // purchasing mode, a request authorised by the directorate or the sub-directorate leaves the
    // window cleared (the request window then begins a new request).
    void ImprimeSolicitud(const std::function<void()>& eligeFormato);

    // ---- The reprint window (_reimpresion.cpp) ----
    // frmImpresionSMS is this window without saving: set before the load. It shows any stored
    // request, lets the grid be edited for the printed copy only, and never writes a request.
    bool Reimpresion = false;

    // ---- Small readers ----
    int TipoElegido() const;      // Option1, 0 none
    int CompraElegida() const;    // Option2
    int SituacionElegida() const; // Option3
    void EligeTipo(int i);
    void EligeCompra(int i);
    void EligeSituacion(int i);
    bool EsNueva() const;         // MensajeALTA visible
    bool EsTipoConPrecio() const; // Contrato, Asignada Ordinaria, Asignada Urgente
    bool EsAsignada() const;
    bool ModoAutorizacion() const { return gModoSubDireccion || gModoDireccion || gModoCompras; }
    qint32 Folio() const;                               // the folio box's number
    Decimal ValorCelda(int renglon, int columna) const; // a cell read as an amount
    QString NombreEmpresa() const;

private:
    VentanaSolicitud& vs() const;
    void PoneTitulos();
    void TitulosDeEmpresa();
    void FiltroSubDireccion();
    int elegida(const QString& arreglo, int cuantas) const;
    // Steps of the save.
    bool preparaGuardado(bool& sigue);
    void llenaDocumento();
    void escribeMetas(db::Connection& cnn, qint32 folio);
    void despuesDeGuardar(bool nueva);
    // Steps of the load result.
    void cargaNoEncontrada();
    void cargaEncontrada();
    void cargaSinDocumentos();
    void cargaNoEncontradaReimpresion();
    void cargaEncontradaReimpresion();
    bool avisaCotizaciones();
    int bloqueaFueraDeCaptura();
    void abreProveedorDeContrato();
    bool preguntaImpresion(int situacion);
    void fechasDeHoy();
    void cargaRenglones();
    // The steps of CargaSolicitud.
    QVariant campoCargado(const char* nombre);
    bool delUsuario();
    int muestraTipos();
    void muestraUnidades();
    void muestraDestino();
    int muestraSituacion();
    void habilitaPorModo(int situacion);
    // Steps of RevisaSolicitud: each tells its refusal and answers false.
    bool rehusa(const QString& texto, const QString& foco, const QString& titulo = kTitulo);
    bool revisaSubdireccion(qlonglong direccion);
    bool revisaUnidades(qlonglong direccion);
    bool revisaDestino(qlonglong direccion);
    bool revisaContable();
    bool revisaMetas();
    bool revisaPrecios();
    // Steps of the row check.
    bool entradaDeProducto(int renglon, int columna, const QString& texto);
    void importeEImpuesto(int renglon);
    void proponeCuenta(int renglon, const db::Recordset& producto);
    bool columnaDeNivel(int renglon, int columna, const QString& texto);
    bool existenciaPresupuesto(int renglon, int columna);
    QString centroDeMetas(int renglon) const;
    bool revisaMeta(int renglon, const QString& texto);
    bool revisaActividad(int renglon, const QString& texto);
    bool nombreDeMeta(int renglon, int columna, const db::Recordset& rs, const QString& rehusa);
    void validaRenglon(int renglon, int columna, const QString& texto);
    // Grid helpers.
    void fijaSalto();
    bool esColumnaSalto(int columna) const { return ColumnasSalto.contains(columna); }
    int columnaSiguiente(int columna) const { return rejilla_->ColumnaSiguiente(columna); }
    void quitaRenglonProducto(int renglon, int columna);
    void quitaLinea(int renglon);
    void finDeRenglon(int renglon);
    // A lookup dialog whose choice is typed into the current cell.
    void buscaEnCelda(const LocalizarCampos& campos);
    bool buscandoFin_ = false;
    // The grid's keys, moves and commit checks (requests/rejilla_renglones.h).
    std::unique_ptr<RejillaRenglones> creaRejilla();
    RejillaRenglones& rejillaRenglones() { return *rejilla_; }
    std::unique_ptr<RejillaRenglones> rejilla_;
    int renglonPorQuitar_ = -1; // a row to remove once the editor has closed
    int columnaPorQuitar_ = 0;
};

} // namespace talvero
