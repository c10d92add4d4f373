// A stand-in for the window of a later area that the purchasing list hands over to by name: the
// quotation-request window SGenSolCOT. It records what it was handed (the folio box, and the
// session's hand-over values at that moment), so the tests see what the real window will
// receive.
#pragma once

#include <QList>
#include <QString>

namespace talvero::test {

struct Entrega {
    QString ventana;
    QString llamada; // "abre" (shown with its folio box)
    QString valor;   // the folio box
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
