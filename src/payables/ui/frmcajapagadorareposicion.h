// frmCajaPagadoraReposicion: "Reposición de Caja Pagadora" (menu option CAJAREPOSICION). Gathers
// the days the paying cash office paid and nobody replenished yet into one cheque or transfer
// to the cash office's account, on the generation windows' pattern (VentanaGeneraPago). The
// left grid lists the pending days (CargaDocumentos); Enter or a double click moves a day into
// the right grid of days to replenish (AgregaDocumento) and back (after a question). A stored
// replenishment shows its days on the right, both grids locked: its cancel releases the days
// stored with it, not the ones a grid holds.
#pragma once

#include "payables/ui/frmgeneracheques.h"

namespace talvero {

class frmCajaPagadoraReposicion : public VentanaGeneraPago {
    Q_OBJECT

public:
    explicit frmCajaPagadoraReposicion(QWidget* parent = nullptr);

    // Lists the pending days in fg, from row 1, one empty row after the last.
    void CargaDocumentos();
    // Copies the day of row `renglon` of fg into fgPagados (refused when it stands there).
    bool AgregaDocumento(int renglon);
    // The question, then the day of row `renglon` of fgPagados back to fg.
    void QuitaDocumento(int renglon);

protected:
    void vaciaRejillas() override;
    void muestraRenglones(const QList<PagosGeneracion::RenglonPago>& renglones) override;
    QList<PagosGeneracion::RenglonPago> renglonesPago() const override;
    void preparaNuevo() override { CargaDocumentos(); }
    void habilitaRejillas(bool habilitar) override;

private:
    void eligeDia();
    void quitaDia();
};

} // namespace talvero
