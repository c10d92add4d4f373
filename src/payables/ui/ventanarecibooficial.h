// VentanaReciboOficialCon: what the two official receipt windows ("RECIBO OFICIAL":
// CorvifrmReciboSolPagoAlt and the road board's CorvifrmReciboSolPago) share as windows: the
// folio box, the header boxes, the exercise frame and the modes' access code under the names
// their logic uses, the toolbar and the grid forwarded to the logic (CapturaReciboOficial,
// payables/recibooficial_captura.h), the keys the header boxes hand to the logic, and the focus
// moved from inside a box's own leave, which waits until that leave is over and lands where the
// leave sent it.
#pragma once

#include "controls/ui/stext.h"
#include "controls/ui/ventanadocumento.h"
#include "core/platform/ui/grid.h"
#include "core/platform/vbkeys.h"
#include "payables/recibooficial_captura.h"
#include "payables/ui/corvifrmclavedeautorizacion.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <initializer_list>

class QGroupBox;

namespace talvero {

template <class Interfaz> class VentanaReciboOficialCon : public VentanaDocumentoCon<Interfaz> {
public:
    sText* txtFolio = nullptr;
    QList<sText*> txtDato; // 0..11
    QCheckBox* chkEjercer = nullptr;
    QGroupBox* fraContrasena = nullptr;
    QLineEdit* txtContrasena = nullptr;
    QPushButton* btnAceptarContra = nullptr;

    bool PideClaveAutorizacion(const QString& folio) override { return CorviFrmClavedeAutorizacion::Pide(folio, this); }

    void Foco(const QString& control) override
    {
        if (!saliendo_) {
            VentanaDocumento::Foco(control);
            return;
        }
        // The box the key had already moved to is only passed through on the way back: its own
        // leave checks nothing the clerk typed, so it does not run (it would send the focus on
        // again, away from the box the refusal named).
        ++regresos_;
        this->FocoTrasSalida(control, [this] { --regresos_; });
    }

protected:
    using VentanaDocumentoCon<Interfaz>::VentanaDocumentoCon;

    // The logic, once made; `teclas` are the keys the header boxes hand to it (Esc and the modes').
    void FijaLogica(CapturaReciboOficial& logica, std::initializer_list<int> teclas)
    {
        comun_ = &logica;
        teclasEncabezado_ = teclas;
        for (sText* c : txtDato)
            if (c) c->installEventFilter(this);
    }

    // The events both windows hand to the logic alike: the folio box, the header boxes `cajas`,
    // the modes' access code, "Saldo Ejercido", the budget grid's cell change and its keys
    // outside the editor (only digits and Enter start or end an edit).
    void ConectaComunes(CapturaReciboOficial& l, const QList<int>& cajas)
    {
        comun_ = &l;
        this->connect(txtFolio, &sText::GotFocus, this,
                      [this] { QTimer::singleShot(0, txtFolio, [this] { txtFolio->selectAll(); }); });
        this->connect(txtFolio, &sText::LostFocus, this, [this, &l] { alSalir([&l] { l.txtFolio_LostFocus(); }); });
        for (int i : cajas) {
            sText* c = txtDato[i];
            this->connect(c, &sText::GotFocus, this, [&l, i] { l.txtDato_GotFocus(i); });
            this->connect(c, &sText::LostFocus, this, [this, &l, i] { alSalir([&l, i] { l.txtDato_Sale(i); }); });
        }
        this->connect(btnAceptarContra, &QPushButton::clicked, this, [&l] { l.btnAceptarContra_Click(); });
        this->connect(txtContrasena, &QLineEdit::returnPressed, this, [&l] { l.btnAceptarContra_Click(); });
        this->connect(chkEjercer, &QCheckBox::clicked, this, [&l] { l.chkEjercer_Click(); });
        FlexGrid* fg = this->FG;
        this->connect(fg, &FlexGrid::BeforeRowColChange, this, [&l](int r, int c, int nr, int nc, bool& cancelar) {
            l.AntesDeCambiarCelda(r, c, nr, nc, cancelar);
        });
        this->connect(fg, &FlexGrid::KeyPress, this, [fg](int& ascii) {
            if (fg->Editable() && ascii >= 32 && !(ascii >= '0' && ascii <= '9')) ascii = 0;
        });
    }

    void AlDescargar() override { comun_->Descarga(); }

    void Alta() override { comun_->Alta(); }
    void Otro() override { comun_->Alta(); }
    void Baja() override { comun_->EliminaRecibo(); }
    void Cambio() override { comun_->Cambio(); }
    void Inicio() override { comun_->Navega(Recibos::Navegacion::Primero); }
    void Anterior() override { comun_->Navega(Recibos::Navegacion::Anterior); }
    void Siguiente() override { comun_->Navega(Recibos::Navegacion::Siguiente); }
    void Fin() override { comun_->Navega(Recibos::Navegacion::Ultimo); }
    void Guardar() override { comun_->Guardar(); }

    void RejillaRecibeFoco() override { comun_->RejillaRecibeFoco(); }
    void DespuesDeCambiarCelda(int ra, int ca, int r, int c) override { comun_->DespuesDeCambiarCelda(ra, ca, r, c); }
    void DespuesDeEditar(int r, int c) override { comun_->DespuesDeEditar(r, c); }
    void TeclaEnRejilla(int& tecla) override { comun_->TeclaEnRejilla(tecla); }
    void TeclaEnEdicion(int& tecla) override { comun_->TeclaEnEdicion(tecla); }
    void AntesDeBorrarRenglon(int r, bool& cancelar) override { comun_->AntesDeBorrarRenglon(r, cancelar); }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress && comun_) {
            const int i = int(txtDato.indexOf(qobject_cast<sText*>(objeto)));
            if (i >= 0) {
                auto* tecla = static_cast<QKeyEvent*>(evento);
                int codigo = VbKeyCodeOf(tecla->key(), tecla->modifiers());
                if (teclasEncabezado_.contains(codigo)) {
                    comun_->txtDato_Tecla(i, codigo);
                    if (codigo == 0) return true;
                }
            }
        }
        return VentanaDocumento::eventFilter(objeto, evento);
    }

    // A box's leave handler: the focus it moves waits until it is over.
    void alSalir(const std::function<void()>& manejador)
    {
        if (regresos_ > 0) return;
        saliendo_ = true;
        manejador();
        saliendo_ = false;
    }
    bool saliendo() const { return saliendo_; }

private:
    CapturaReciboOficial* comun_ = nullptr;
    QList<int> teclasEncabezado_;
    bool saliendo_ = false;
    int regresos_ = 0; // focus returns a leave asked for, not yet made
};

} // namespace talvero
