// Stand-ins for the windows the purchasing windows hand over to by name: the request window
// Solmaterial and the quotation-request window SGenSolCOT. Each records what it was handed (the
// folio box, the calls, and the session's hand-over values at that moment), so the tests see
// exactly what the real window will receive.
#pragma once

#include <QList>
#include <QString>

namespace talvero::test {

struct Entrega {
    QString ventana;
    QString llamada; // "abre" (shown with its folio box), "Buscar", "MuestraSolicitudInhabilitada"
    QString valor;   // the folio box, the condition, or "folio|code"
    bool modoSubDireccion = false;
    bool modoDireccion = false;
    bool modoCompras = false;
    qint32 porAbrir = 0;
};

// What the stand-ins recorded since they were registered.
QList<Entrega>& entregas();

// Registers the stand-ins under the windows' names (and forgets what they recorded).
void RegistraSustitutas();

} // namespace talvero::test
