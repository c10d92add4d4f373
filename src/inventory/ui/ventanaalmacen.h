// VentanaAlmacen: what the stock document windows share on top of the document window (the
// requisitions' VentanaRequisiciones and the other movements' VentanaMovimientoAlmacen): the
// lookup dialog, the process-date window, the stock per warehouse beside the lines (FgALMACEN),
// the totals row with its two buttons, the header boxes' events forwarded to the logic under
// the routines' names, and Cerrar that cancels while a document is being changed.
#pragma once

#include "controls/ui/stext.h"
#include "controls/ui/ventanadocumento.h"
#include "core/platform/vbkeys.h"
#include "inventory/requisicion.h"

#include <memory>

class QHBoxLayout;
class QPushButton;

namespace talvero {

class VentanaAlmacen : public VentanaDocumentoCon<VentanaRequisicion> {
    Q_OBJECT
public:
    explicit VentanaAlmacen(QWidget* parent = nullptr);

    QPushButton* btnIMPRIMIR = nullptr;
    QPushButton* btnPROCESAR = nullptr;
    FlexGrid* FgALMACEN = nullptr; // null where the window shows no stock per warehouse

    // ---- VentanaRequisicion ----
    QString Localiza(const LocalizarCampos& campos) override;
    void MuestraExistencias(const QList<QStringList>& renglones) override;
    void CambiaFechaProceso() override;

protected:
    // The lines grid FG, with the stock per warehouse beside it when asked.
    QHBoxLayout* lineas(bool existenciasPorAlmacen);
    // btnIMPRIMIR and btnPROCESAR, then the rows, quantity and amount totals.
    QHBoxLayout* pie(const QString& etiquetaRenglones);
    // On the first show: the description column takes the grid's width, the folio the focus.
    void alCargar(sText* folio);
    // The header boxes' events to the logic; the boxes up to `ultimaConCatalogo` open their
    // lookup on F2 and F3. The folio box selects its text when it takes the focus.
    template <class Logica>
    void conectaCajas(Logica& l, const QList<sText*>& cajas, const QList<int>& indices, int ultimaConCatalogo,
                      int folio)
    {
        for (int i : indices) {
            sText* c = cajas.at(i);
            connect(c, &sText::Validar, this, [&l, i](int, bool& cancelar) { l.stxtCES_Validar(i, cancelar); });
            connect(c, &sText::Modificado, this, [&l, i] { l.stxtCES_Cambio(i); });
            connect(c, &sText::LostFocus, this, [&l, i] { l.stxtCES_LostFocus(i); });
            if (i <= ultimaConCatalogo)
                connect(c, &sText::KeyDown, this, [&l, i](int& tecla, int) {
                    if (tecla != vbKeyF2 && tecla != vbKeyF3) return;
                    tecla = 0;
                    l.stxtCES_Buscar(i);
                });
        }
        seleccionaAlEntrar(cajas.at(folio));
    }
    // Enter, arrows and the keys of the text boxes move as Tab does; the window takes its size.
    void termina();

private:
    void seleccionaAlEntrar(sText* caja);
};

// The stock window over its logic: the window's life, the toolbar and the grid's events go to
// the logic routines of the same names (a window adds the ones its logic names otherwise).
template <class L> class VentanaAlmacenDe : public VentanaAlmacen {
public:
    using VentanaAlmacen::VentanaAlmacen;

    L& Logica() { return *logica_; }

protected:
    void AlActivar() override { logica_->Activa(); }
    void AlDescargar() override { logica_->Descarga(); }

    void Alta() override { logica_->btnALTAClick(); }
    void Baja() override { logica_->btnBAJAClick(); }
    void Inicio() override { logica_->btnINICIOClick(); }
    void Anterior() override { logica_->btnANTERIORClick(); }
    void Siguiente() override { logica_->btnSIGUIENTEClick(); }
    void Fin() override { logica_->btnFINClick(); }
    void Otro() override { logica_->btnOTROClick(); }
    void Guardar() override { logica_->btnGUARDARClick(); }
    // Cancelar stands where Cerrar stood while a document is being changed.
    void Cerrar() override
    {
        if (logica_->Barra().viCANCELAR)
            logica_->btnCANCELARClick();
        else
            logica_->btnCERRARClick();
    }

    void AntesDeEditar(int r, int c, bool& cancelar) override { logica_->AntesDeEditar(r, c, cancelar); }
    void ValidaEdicion(int r, int c, bool& cancelar) override { logica_->ValidaCelda(r, c, cancelar); }
    void DespuesDeEditar(int r, int c) override { logica_->DespuesDeEditar(r, c); }
    void TeclaEnEdicion(int& tecla) override { logica_->TeclaEnEdicion(tecla); }
    void TeclaEnRejilla(int& tecla) override { logica_->TeclaEnRejilla(tecla); }

    std::unique_ptr<L> logica_;
};

} // namespace talvero
