// VentanaAlmacen: what the stock document windows share on top of the document window (the
// requisitions' VentanaRequisiciones and the other movements' VentanaMovimientoAlmacen): the
// lookup dialog, the process-date window, the stock per warehouse beside the lines (FgALMACEN),
// the totals row with its two buttons, the header boxes' events forwarded to the logic under
// the routines' names, and Cerrar that cancels while a document is being changed.
#pragma once

#include "controls/ui/stext.h"
#include "controls/ui/ventanadocumento.h"
#include "inventory/requisicion.h"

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
    // A header box named as the logic names it.
    sText* caja(const QString& objeto, int largo, const QString& pista, int edicion = 0);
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
                    if (tecla != 113 && tecla != 114) return;
                    tecla = 0;
                    l.stxtCES_Buscar(i);
                });
        }
        seleccionaAlEntrar(cajas.at(folio));
    }
    // Cancelar stands where Cerrar stood while a document is being changed.
    template <class Logica> static void cierraOCancela(Logica& l)
    {
        if (l.Barra().viCANCELAR)
            l.btnCANCELARClick();
        else
            l.btnCERRARClick();
    }
    // Enter, arrows and the keys of the text boxes move as Tab does; the window takes its size.
    void termina();

private:
    void seleccionaAlEntrar(sText* caja);
};

} // namespace talvero
