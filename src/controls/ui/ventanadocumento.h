// VentanaDocumento: the window base of every document capture window (header boxes over a
// lines grid and the record toolbar, with load, save, navigation and cancel). The request
// window Solmaterial is its first member; requisitions, other movements, returns, receipts and
// orders are meant to follow it.
//
// What it gives a document window:
//   - the record toolbar BtnBarra1 and the lines grid FG (a FlexGrid with its heading row 0),
//     which the window places in its own layout;
//   - the three interfaces of its logic (core/documento/documentocaptura.h): ControlesDocumento
//     over the window's child widgets found by object name (line edits and sText, labels,
//     buttons, option buttons and check boxes, group boxes, frames, drop-downs), RejillaDocumento over FG,
//     and VentanaDocumentoLogica (toolbar state, focus, status-bar hint, closing, busy pointer);
//   - the life of the window as calls to override: AlCargar on the first show (false closes
//     the window), AlActivar each time the user comes to it from another window of the program
//     (not when a message box or a modal dialog of its own closes), AlCerrar when it is about to
//     close by its frame or by Cierra() (false keeps it open), AlDescargar once it is gone;
//   - the toolbar's clicks, mouse-downs and keys, and the grid's events, as calls to override.
//
// How to build a document window on it:
//   1. Write the logic class in the area (requests/solicitudmaterial.h is the example): derive
//      it from DocumentoCaptura, give its constructor the three interfaces, set up Documento in
//      its load, keep its rules there, and save through DocumentoCaptura::GuardaEnTransaccion.
//   2. Derive the window from VentanaDocumento, name every header control with setObjectName
//      as the logic names it (a control array's member as "Option3(2)"), lay them out with
//      BtnBarra1 and FG, build the logic with `*this, rejilla(), *this` and override the calls
//      below by forwarding each to the logic routine named after the event. Connect the header
//      boxes' own events (sText's Validar, LostFocus, Modificado) to the logic the same way.
//   3. Register the window under its menu name (mainwin/ui/despachador_ventanas.h).
#pragma once

#include "core/documento/documentocaptura.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace talvero {

class BtnBarra;
class FlexGrid;
class sText;

class VentanaDocumento : public QWidget, public ControlesDocumento, public VentanaDocumentoLogica {
    Q_OBJECT

public:
    explicit VentanaDocumento(QWidget* parent = nullptr);
    ~VentanaDocumento() override;

    BtnBarra* BtnBarra1 = nullptr;
    FlexGrid* FG = nullptr;

    // The grid as the logic sees it.
    RejillaDocumento& rejilla();
    // Any other grid of a document window as its logic sees it (a second grid, such as the
    // receipt's invoices).
    static std::unique_ptr<RejillaDocumento> AdaptaRejilla(FlexGrid* grid);

    // ---- ControlesDocumento ----
    QString Texto(const QString& control) const override;
    void FijaTexto(const QString& control, const QString& texto) override;
    bool Habilitado(const QString& control) const override;
    void Habilita(const QString& control, bool habilitado) override;
    bool Visible(const QString& control) const override;
    void Muestra(const QString& control, bool visible) override;
    bool Marcado(const QString& control) const override;
    void Marca(const QString& control, bool marcado) override;
    void FijaColor(const QString& control, quint32 rgb) override;
    void Foco(const QString& control) override;
    QString ConFoco() const override;

    // ---- VentanaDocumentoLogica ----
    void AplicaBarra(const EstadoBarra& barra) override;
    void FocoABarra() override;
    void FocoARejilla() override;
    void Pista(const QString& texto) override;
    // Closes the window once the call that asked has returned, without asking again.
    void Cierra() override;
    void Ocupado(bool ocupado) override;

    // The child widget of a control name (null when the window has none).
    QWidget* control(const QString& nombre) const;

    // A panel the window brings to the front over part of itself (a receipt's invoices over its
    // lines): while it shows it stands in the place of `cubierta` (laid out right after it, with
    // its stretch), so the window keeps its size and its toolbar in view; `espera`, when given,
    // waits disabled until the panel goes, so Tab and the access keys reach only the panel and
    // the toolbar. Shown and hidden as any control (the logic's Muestra).
    static void PanelSobre(QWidget* panel, QWidget* cubierta, QWidget* espera = nullptr);

    // The focus a box's own leave sends elsewhere (back to a refused box, on past an empty
    // expense): moved once that leave is over, since Qt is still moving the focus inside it. A
    // box left for a button (clicked, or pressed by its access key) moves it only when that
    // button's action left the keyboard on the button: a button that gave the keyboard to a
    // panel keeps it there. `hecho` runs afterwards in either case.
    void FocoTrasSalida(const QString& control, const std::function<void()>& hecho = {});

protected:
    // A header box named as the logic names it: at most `largo` characters (none: no limit),
    // with its status-bar hint and its kind of input (sText's Edit).
    sText* caja(const QString& nombre, int largo, const QString& pista = {}, int edicion = 0);

    // ---- The window's life ----
    virtual bool AlCargar() { return true; }
    virtual void AlActivar() {}
    virtual bool AlCerrar() { return true; }
    virtual void AlDescargar() {}

    // ---- The toolbar ----
    virtual void Alta() {}
    virtual void Baja() {}
    virtual void Cambio() {}
    virtual void Inicio() {}
    virtual void Anterior() {}
    virtual void Siguiente() {}
    virtual void Fin() {}
    virtual void Localizar() {}
    virtual void Otro() {}
    virtual void Guardar() {}
    virtual void Cerrar() { Cierra(); }
    // Cancelar, shown in Cerrar's place while a document is edited; a window that tells the two
    // apart overrides it.
    virtual void Cancelar() { Cerrar(); }
    virtual void MouseDownNavegacion() {}
    virtual void MouseDownCerrar() {}
    virtual void TeclaEnBarra(int& tecla) { Q_UNUSED(tecla); }

    // ---- The grid ----
    virtual void RejillaRecibeFoco() {}
    virtual void RejillaPierdeFoco() {}
    virtual void ClickEnRejilla() {}
    virtual void AntesDeCambiarCelda(int renglon, int columna)
    {
        Q_UNUSED(renglon);
        Q_UNUSED(columna);
    }
    // The user moved the cursor from one cell to another (the new one is already current).
    virtual void DespuesDeCambiarCelda(int renglonAnterior, int columnaAnterior, int renglon, int columna)
    {
        Q_UNUSED(renglonAnterior);
        Q_UNUSED(columnaAnterior);
        Q_UNUSED(renglon);
        Q_UNUSED(columna);
    }
    // Supr asked to delete a row (the grid's AllowUserDelete): cancelar keeps it.
    virtual void AntesDeBorrarRenglon(int renglon, bool& cancelar)
    {
        Q_UNUSED(renglon);
        Q_UNUSED(cancelar);
    }
    virtual void AntesDeEditar(int renglon, int columna, bool& cancelar)
    {
        Q_UNUSED(renglon);
        Q_UNUSED(columna);
        Q_UNUSED(cancelar);
    }
    virtual void ValidaEdicion(int renglon, int columna, bool& cancelar)
    {
        Q_UNUSED(renglon);
        Q_UNUSED(columna);
        Q_UNUSED(cancelar);
    }
    virtual void DespuesDeEditar(int renglon, int columna)
    {
        Q_UNUSED(renglon);
        Q_UNUSED(columna);
    }
    virtual void FinDeEdicion() {}
    virtual void CambioEnEdicion() {}
    virtual void TeclaEnEdicion(int& tecla) { Q_UNUSED(tecla); }
    virtual void TeclaEnRejilla(int& tecla) { Q_UNUSED(tecla); }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class RejillaFlex;
    void conectaBarra();
    void conectaRejilla();
    void alCambiarFoco(QWidget* antes, QWidget* ahora);

    std::unique_ptr<RejillaFlex> rejilla_;
    mutable QHash<QString, QPointer<QWidget>> controles_;
    bool cargada_ = false;
    bool cerrandoSinPreguntar_ = false;
    bool descargada_ = false;
    int ocupado_ = 0;
};

// A document window whose logic asks more of it than VentanaDocumentoLogica, through an
// interface derived from it (the stock windows' VentanaRequisicion, the receipts'
// VentanaEntrada): the window's own toolbar, focus, hint, closing and busy pointer answer for
// that interface too, so each window only adds what its interface adds.
template <class Interfaz> class VentanaDocumentoCon : public VentanaDocumento, public Interfaz {
public:
    using VentanaDocumento::VentanaDocumento;

    void AplicaBarra(const EstadoBarra& barra) override { VentanaDocumento::AplicaBarra(barra); }
    void FocoABarra() override { VentanaDocumento::FocoABarra(); }
    void FocoARejilla() override { VentanaDocumento::FocoARejilla(); }
    void Pista(const QString& texto) override { VentanaDocumento::Pista(texto); }
    void Cierra() override { VentanaDocumento::Cierra(); }
    void Ocupado(bool ocupado) override { VentanaDocumento::Ocupado(ocupado); }
};

} // namespace talvero
