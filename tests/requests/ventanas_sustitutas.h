// Stand-ins for the windows the purchasing windows hand over to by name: the request window
// Solmaterial and the quotation-request window SGenSolCOT. Each records what it was handed (the
// folio box, the calls, and the session's hand-over values at that moment), so the tests see
// exactly what the real window will receive.
#pragma once

#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace talvero::test {

struct Entrega {
    QString ventana;
    QString llamada;   // "abre" (shown with its folio box), "Buscar", "MuestraSolicitudInhabilitada"
    QString valor;     // the folio box, the condition, or "folio|code"
    bool modoSubDireccion = false;
    bool modoDireccion = false;
    bool modoCompras = false;
    qint32 porAbrir = 0;
};

inline QList<Entrega>& entregas()
{
    static QList<Entrega> lista;
    return lista;
}

class VentanaSustituta : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString txtConsecutivo READ txtConsecutivo WRITE setTxtConsecutivo)
public:
    explicit VentanaSustituta(const QString& nombre) { setObjectName(nombre); }

    QString txtConsecutivo() const { return folio_; }
    void setTxtConsecutivo(const QString& folio)
    {
        folio_ = folio;
        anota(QStringLiteral("abre"), folio);
    }
    Q_INVOKABLE void Buscar(const QString& condicion) { anota(QStringLiteral("Buscar"), condicion); }
    Q_INVOKABLE void MuestraSolicitudInhabilitada(int folio, const QString& codigo)
    {
        anota(QStringLiteral("MuestraSolicitudInhabilitada"), QString::number(folio) + u'|' + codigo);
    }

private:
    void anota(const QString& llamada, const QString& valor)
    {
        entregas().append(
            {objectName(), llamada, valor, gModoSubDireccion, gModoDireccion, gSolicitudModoCompras, gSolicitudPorAbrir});
    }
    QString folio_;
};

// Registers the stand-ins under the windows' names (and forgets what they recorded).
inline void RegistraSustitutas()
{
    entregas().clear();
    for (const QString& nombre : {QStringLiteral("Solmaterial"), QStringLiteral("SGenSolCOT")})
        Despachador::RegistraVentana(nombre, [nombre] { return static_cast<QWidget*>(new VentanaSustituta(nombre)); });
}

} // namespace talvero::test
