// The window both consolidation lists are (the request listing and the consolidation itself):
// the filter panel, the list of requests (FG) beside the buttons Ver Solicitudes, Procesar and
// Salir with the count of the requests listed; a double click on a row shows its request's
// products in a balloon. Each list says its filter, its columns and what Procesar does.
#pragma once

#include "core/db/recordset.h"
#include "requests/listado.h"
#include "requests/ui/filtrosolicitudes.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;

namespace talvero {

class FlexGrid;
class chameleonButton;

class ListaConcentrado : public QWidget {
    Q_OBJECT
public:
    FiltroSolicitudes* filtro = nullptr;
    FlexGrid* FG = nullptr;
    QLabel* lblSolicitudes = nullptr;
    chameleonButton* btnListar = nullptr;
    chameleonButton* btnPROCESAR = nullptr;
    chameleonButton* btnSALIR = nullptr;

    // "Ver Solicitudes": true when requests were listed.
    virtual bool btnListar_Click() = 0;
    // The double click: the products of the current row's request.
    virtual void MuestraProductos() = 0;

protected:
    // The window `objeto` titled `titulo`, its filter panel of `config` (today's dates, the
    // company's captions) and the list grid, not yet laid out.
    ListaConcentrado(const QString& objeto, const QString& titulo, const FiltroSolicitudes::Config& config,
                     QWidget* parent);
    // Lays the window out with `centro` (the list, or what holds it) under the filter and the
    // buttons beside it; Esc on Procesar goes back to `ultimaCaja`.
    void Dispone(QWidget* ultimaCaja, QWidget* centro);
    // Lists afresh the requests `consulta` finds for the company's engine, a row's cells by
    // `textos`; true when any was listed.
    bool Lista(const std::function<Autorizacion::Consulta(const db::Dialect& dialecto)>& consulta,
               const std::function<QStringList(const db::Recordset&)>& textos);
    // The balloon of the current row's request (its folio in `columna`) beside `ancla`.
    void Productos(int columna, ListadoSolicitudes::Globo globo, QWidget* ancla, int ancho, const QString& letra);
    void closeEvent(QCloseEvent* event) override;

    int renglones_ = 0; // the rows listed
};

} // namespace talvero
