// The shape of the purchasing work lists (SolicAutSubDIRECCION, SolicAutDIRECCION and
// SolicAutCOMPRASSub): the filter panel, "Procesar" to search, the grid whose current row is
// bold, Enter or a double click for the row action, "Ver GESTIONES" for the steps of the
// current request in a balloon, and a new run of the last search when the list becomes the
// active window again. Each list adds its own row action, refresh and extras.
#pragma once

#include "requests/autorizacion.h"
#include "requests/gestiones.h"
#include "requests/ui/filtrosolicitudes.h"

#include <QWidget>
#include <optional>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace talvero {

class FlexGrid;
class chameleonButton;

class VentanaListaSolicitudes : public QWidget {
    Q_OBJECT

public:
    // The list `lista` as the window `objeto`, titled `titulo`, with its help topic `ayuda`.
    VentanaListaSolicitudes(Autorizacion::Lista lista, FiltroSolicitudes::Config config, const QString& objeto,
                            const QString& titulo, int ayuda, QWidget* parent = nullptr);

    FiltroSolicitudes* filtro = nullptr;
    FlexGrid* FG = nullptr;
    QLabel* lblSolicitudes = nullptr;
    chameleonButton* btnPROCESAR = nullptr;
    chameleonButton* btnSALIR = nullptr;
    chameleonButton* btnGESTIONES = nullptr;

    // The search ("Procesar"): true when it listed requests.
    bool CargaLista();
    // The row action on the current row (Enter, double click).
    virtual void AbreSolicitud() = 0;
    // The steps of the current row's request in a balloon.
    void btnGESTIONES_Click();
    // What the list does each time it becomes the active window again.
    virtual void Form_Activate() = 0;

    // The requests the last search listed.
    int RenglonesListados() const { return renglones_; }
    // The texts of a grid row.
    QStringList Fila(int renglon) const;
    // The folio of a grid row (its column 0), 0 for a blank row.
    qint32 FolioDe(int renglon) const;

protected:
    Autorizacion::Lista lista() const { return lista_; }
    // The current row's request as listed: its row, its cells and its folio; none when the row
    // holds no request.
    struct Elegida {
        int renglon = 0;
        QStringList fila;
        qint32 folio = 0;
    };
    std::optional<Elegida> SolicitudElegida() const;
    // Whether a search may run now (the purchasing list skips one after its own messages).
    virtual bool AntesDeBuscar() { return true; }
    // The filter of the panel as the search takes it.
    virtual Autorizacion::FiltroLista FiltroActual() const;
    // Where the cursor goes after rows were listed.
    virtual void ColocaCursor() = 0;
    // The anchor of the steps balloon.
    virtual QWidget* AnclaGestiones() const;
    // No request found: the message and what follows it.
    virtual void SinResultados();
    // The search refused its filter (the message was shown).
    virtual void FiltroRechazado(Autorizacion::Falta falta);

    void MarcaRenglon(int renglon, bool negrita);
    void NegritaEncabezado();
    // Makes the row the current and the top row, bold.
    void EligeRenglon(int renglon);

    QVBoxLayout* zonaBotones = nullptr; // the lists add their own buttons here
    bool llenando_ = false;
    bool sinSolicitudes_ = false;

private:
    Autorizacion::Lista lista_;
    int renglones_ = 0;
};

} // namespace talvero
