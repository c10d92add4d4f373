// The three works windows apart from their widgets: the registration of a contract
// (CorvifrmObrasXContrato), its advances and estimates (CorvifrmObrasXContratoPagar) and its
// changes (CorvifrmObrasXContratoCambio). They share one contract frame (the contract's boxes,
// its account and cost centre split into segment boxes, the budget panel "Control
// Presupuestal" and the frame "Información:"), kept here as PantallaObra. Each window copies
// its boxes into `pantalla` before an event, calls the step, then shows `pantalla` again and
// moves the focus to `foco` when the step names a control. Messages go through the Ui port.
//
// Boxes keep the original's numbering: txtDato(0) contract number, (1) date, (2) authorisation
// letter, (3) works number, (4) works name, (5) and (6) execution period, (7) contractor, (8)
// program, (9) fund, (10) origin, (11) to (13) account, (14) contract amount, (15) investment
// type, (16) contractor's tax id, (17) to (19) supervision account; (20) to (25) the movement
// frame of the movement windows; txtCCosto(0) to (3) the cost centre, (4) to (7) the
// supervision's. Control names for `foco`: "txtFolio", "txtDato(n)", "txtCCosto(n)", "Barra",
// "cboTipo", "cboFondo", "CheckTipoCambio(n)".
#pragma once

#include "contracts/obras.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace talvero::Obras {

// The record toolbar as the works windows set it (BtnBarra's upALTA ... and btnDEFAULT: 9 Otro,
// 10 Guardar).
struct BarraObra {
    bool alta = false, baja = false, cambio = false, guardar = false;
    int defecto = 9;
};

enum PanelEtiqueta {
    PanelPresupuestado,
    PanelEjercido,
    PanelContratado,
    PanelDisponible,
    PanelEjercidoContrato,
    PanelSaldo
};

struct PantallaObra {
    QString folio;
    bool folioHabilitado = true;
    std::array<QString, 26> dato{};
    std::array<bool, 26> datoHabilitado{};
    std::array<QString, 8> ccosto{};
    std::array<bool, 8> ccostoHabilitado{};
    QString nombreCuenta, nombreCCosto, nombreCuentaSupervision, nombreCCostoSupervision;
    std::array<QString, 6> panel{}; // by PanelEtiqueta
    Informacion informacion;
    QString proceso; // lblProceso
    bool procesoVisible = false;
    QString folioInterno; // lblFolioInterno
    BarraObra barra;
    // Registration: the investment types and the funds of the chosen type, and the choice.
    QStringList tipos, fondos;
    QString tipo, fondo;
    bool listasHabilitadas = true;
    // Changes: Reprogramación, Ampliación, Reducción.
    std::array<bool, 3> tipoCambio{};
    bool tipoCambioHabilitado = false;
};

// The frame the three windows share.
class VentanaObra {
public:
    explicit VentanaObra(QString titulo);
    virtual ~VentanaObra() = default;

    PantallaObra pantalla;
    QString foco;
    const QString& Titulo() const { return titulo_; }

    // Digits of account levels 1 to 3 and cost-centre levels 1 to 4 (0: a level the company's
    // structure lacks; its box is hidden). The cost-centre counts are read again from the company.
    static std::array<int, 3> DigitosCuenta();
    static std::array<int, 4> DigitosCCosto();

    // ---- Shared operations --------------------------------------------------------------------
    Decimal TotalContrato(qint32 folio) const;
    Decimal EjercidoContrato(qint32 folio) const;
    Decimal Contratado(const QString& cuenta, const QString& ccosto) const;
    Decimal EjercidoContratado(const QString& cuenta, const QString& ccosto) const;
    void CargarInformacion(qint32 folio);

    // The account and cost centre the boxes form (the supervision's with supervision).
    QString CuentaDeCajas(bool supervision = false) const;
    QString CCostoDeCajas(bool supervision = false) const;

protected:
    // The contract's boxes from its row: boxes 0 to 19 (10 and 15 included), the four codes
    // split into their segment boxes and their names.
    void MuestraDatosContrato(const Renglon& r);
    // The budget panel for an account, cost centre, folio and the amount of box 14.
    void LlenaPanel(const QString& cuenta, const QString& ccosto, qint32 folio);
    void LimpiaPanel();
    // Every contract box, name and panel and information label emptied.
    void LimpiaMarco();
    // A segment box accepted (step 4 of the registration): zero-filled, the later ones emptied,
    // the code named. Answers the code's name (empty when it does not exist).
    QString AceptaSegmentoCuenta(int caja);
    QString AceptaSegmentoCCosto(int caja);
    void HabilitaMarco(bool habilitado);
    Contexto ContextoEscritura() const;
    qint32 FolioDePantalla() const;
    // The control name of box txtDato(i).
    static QString Caja(int i);
    void Avisa(const QString& texto) const;
    // The contract a number typed names, told as a number already used; with none, the process
    // caption goes.
    std::optional<Renglon> ContratoDeNumeroUsado(const QString& numero);

    Panel panel_;
    bool acoplada_ = false;

private:
    QString titulo_;
};

// CorvifrmObrasXContrato, "OBRAS POR CONTRATO - Registro de contratos".
class RegistroObra : public VentanaObra {
public:
    RegistroObra();
    static inline const QString kTitulo = QStringLiteral("OBRAS POR CONTRATO - Registro de contratos");

    void Abre();
    void Alta();
    void Otro();
    // The folio box modified or left: its contract, or a new registration under the next folio.
    void CambioFolio();
    // A box's entry accepted: the contract number (0), the account (11 to 13) and the supervision
    // account (17 to 19); a cost-centre box (0 to 7).
    void AceptaDato(int caja);
    void AceptaCCosto(int caja);
    // Leaving a cost-centre box 0 to 3: the budget panel.
    void SaleDeCCosto(int caja);
    // The amount box: entering checks that budget is available, leaving that it suffices.
    void EntraAImporte();
    void SaleDeImporte();
    void Guardar();
    void Baja();
    // Inicio, Anterior, Siguiente, Fin: actions 1 to 4.
    void Navega(int accion);
    // Leaving the type list (the funds of the chosen type) and the fund list.
    void EligeTipo();
    void EligeFondo();
    // The status-bar hint of a box (txtDato index); empty for a box without one.
    static QString Pista(int caja);

    bool MuestraContrato(qint32 folio, const QString& numero);
    void LimpiaContrato();
    void CargarComboTipo();
    void CargarComboFondo();

    // Messages of the registration.
    static inline const QString kDebeCapturar = QStringLiteral("Debe capturar datos en el campo");
    static inline const QString kFechasIncorrectas =
        QStringLiteral("Las Fechas del periodo de Ejecución estan Incorrectas");
    static inline const QString kCCostoNoExiste = QStringLiteral("El centro de costo especificado no existe");
    static inline const QString kSinPresupuesto = QStringLiteral("No hay presupuesto Disponible para esta Cuenta");
    static inline const QString kPresupuestoInsuficiente =
        QStringLiteral("El Presupuesto Disponible no es Suficiente para el Importe Capturado");
    static inline const QString kPreguntaBaja = QStringLiteral("Esta seguro de que desea eliminar el Contrato?");

private:
    enum class Estado { Nuevo, Activo, Cancelado };
    void nuevoRegistro();
    Estado estado_ = Estado::Nuevo;
};

// What the advances and the changes windows share: the contract found by folio or number and
// shown read-only, the movements browsed one at a time.
class MovimientoObra : public VentanaObra {
public:
    using VentanaObra::VentanaObra;

    void Abre();
    void LimpiaPantalla();
    // The folio box modified or left, and the contract-number box accepted.
    void CambioFolio();
    void AceptaContrato();
    // The amount box left.
    virtual void SaleDeImporte() = 0;
    void Otro();
    void Navega(int accion);
    virtual bool MuestraContrato(qint32 folio, const QString& numero) = 0;
    virtual void CargarDatosCambios(qint32 folio, qint32 folioInterno) = 0;

    static inline const QString kPreguntaBaja = QStringLiteral("Esta seguro de que desea dar de BAJA el Movimiento  ?");
    static inline const QString kImporteVacio = QStringLiteral("Debe Capturar el Importe correspondiente");
    static inline const QString kImporteCero = QStringLiteral("No se grabo el registro, el importe capturado es CERO");

protected:
    static inline const QString kNuevo = QStringLiteral("** NUEVO **");
    static inline const QString kBaja = QStringLiteral("** BAJA **");
    static inline const QString kProceso = QStringLiteral("** PROCESO **");
    // The contract shown (folio 0: none) and the movement shown (internal folio 0: none).
    void MuestraContratoEncontrado(const Renglon& r);
    void LimpiaMovimiento();
    void PreparaNuevo();
    void TerminaEscritura(const Escritura& e);
    bool MovimientoMostrado() const { return movimiento_.folioInterno > 0; }
    Decimal SaldoContrato() const;
    // The amount box left: its figure, or none once the clerk was told it is empty.
    std::optional<Decimal> ImporteTecleado();
    // The amount refused with that notice: the focus back on its box.
    void RehusaImporte(const QString& aviso);
    // The amount accepted, written back in the window's format, and Guardar offered.
    void AceptaImporte(const Decimal& importe);
    // The focus to the toolbar, Guardar enabled and its default.
    void OfreceGuardar();

    Renglon contrato_;
    Renglon movimiento_;
};

// CorvifrmObrasXContratoPagar, "OBRAS POR CONTRATO - Anticipo y Estimaciones".
class PagoObra : public MovimientoObra {
public:
    PagoObra();
    static inline const QString kTitulo = QStringLiteral("OBRAS POR CONTRATO - Anticipo y Estimaciones");

    bool MuestraContrato(qint32 folio, const QString& numero) override;
    void CargarDatosCambios(qint32 folio, qint32 folioInterno) override;
    void Alta();
    void SaleDeImporte() override;
    // Cambio: opens the payment-order number of the payment shown.
    void Cambio();
    void AceptaOrdenPago();
    // The Guardar button: GuardaMovimiento. The payment-order number of the payment shown, or
    // a new payment.
    void Guardar();
    void GuardaMovimiento();
    // The Baja button (turns Baja off): BajaMovimiento, which asks and cancels the payment
    // shown.
    void Baja();
    void BajaMovimiento();

    static inline const QString kOrdenRegistrada = QStringLiteral("Se Registro el numero de Orden ");
};

// CorvifrmObrasXContratoCambio, "OBRAS POR CONTRATO - Cambios".
class CambioObra : public MovimientoObra {
public:
    CambioObra();
    static inline const QString kTitulo = QStringLiteral("OBRAS POR CONTRATO - Cambios");

    bool MuestraContrato(qint32 folio, const QString& numero) override;
    void CargarDatosCambios(qint32 folio, qint32 folioInterno) override;
    void Alta();
    // A tick box clicked (0 Reprogramación, 1 Ampliación, 2 Reducción), after the window set
    // pantalla.tipoCambio; only while a new change is being captured.
    void ClickTipo(int casilla);
    void SaleDeFin();
    void SaleDeImporte() override;
    // The Guardar button: the required boxes and dates, then GuardaMovimiento (false when the
    // save failed or was refused: the change stays on screen).
    void Guardar();
    bool GuardaMovimiento();
    // The Baja button: Baja off and the enlargement test, then BajaMovimiento (asks and cancels
    // the change shown; false when nothing was cancelled) and the change shown again.
    void Baja();
    bool BajaMovimiento();
    // The kind code and name of the ticks, as TipoMovto gives them.
    TipoCambio Tipo() const;

    static inline const QString kSimultaneo =
        QStringLiteral("El Movimiento AMPLIACION - REDUCCION Simultaneo, no es valido");
    static inline const QString kFaltanFechas = QStringLiteral("Debe Capturar las Fechas correspondientes");
    static inline const QString kFechasIncorrectas =
        QStringLiteral("Las Fechas del periodo de Ejecucion  estan Incorrectas");

private:
    bool clicks_ = false;
};

} // namespace talvero::Obras
