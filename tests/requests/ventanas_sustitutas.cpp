/*
 * Registers a factory with Despachador for a fake window that appends an Entrega to one shared
 * list when its txtConsecutivo property is written. Call RegistraSustitutas before the hand-over,
 * then read entregas().
 */
#include "requests/ventanas_sustitutas.h"

#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"

#include <QWidget>

namespace talvero::test {

QList<Entrega>& entregas()
{
    static QList<Entrega> lista;
    return lista;
}

namespace {

class VentanaSustituta : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString txtConsecutivo READ txtConsecutivo WRITE setTxtConsecutivo)
public:
    explicit VentanaSustituta(const QString& nombre) { setObjectName(nombre); }

    QString txtConsecutivo() const { return folio_; }
    // Only this write records: a window built but never given a folio leaves no entry, and the
    // same folio written twice leaves two.
    void setTxtConsecutivo(const QString& folio)
    {
        folio_ = folio;
        anota(QStringLiteral("abre"), folio);
    }

private:
    void anota(const QString& llamada, const QString& valor)
    {
        entregas().append(
            {objectName(), llamada, valor, gModoSubDireccion, gModoDireccion, gModoCompras, gSolicitudPorAbrir});
    }
    QString folio_;
};

} // namespace

void RegistraSustitutas()
{
    entregas().clear();
    // Captured by value because the factory outlives this loop and its temporary list of names.
    for (const QString& nombre : {QStringLiteral("SGenSolCOT")})
        Despachador::RegistraVentana(nombre, [nombre] { return static_cast<QWidget*>(new VentanaSustituta(nombre)); });
}

} // namespace talvero::test

#include "ventanas_sustitutas.moc"
