/*
 * Builds a window with two key lists, an order choice and two buttons, and sends both lists'
 * lookups to one method that tells them apart by 'E' or 'S'. A lookup appends the chosen code to
 * its list, so each text grows into a comma-separated string. Imprime passes both strings and the
 * order to the print function, then writes the returned texts back into the boxes.
 */
#include "catalogs/ui/frmcattipoentradasalida.h"

#include "controls/ui/filabotones.h"
#include "catalogs/ui/ventanaimpresioncatalogo.h"
#include "catalogs/ui/controlesimpresion.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/ui/punteroespera.h"
#include "core/ui/localizar.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <tuple>

namespace talvero {

frmCatTipoEntradaSalida::frmCatTipoEntradaSalida(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCatTipoEntradaSalida"));
    setWindowTitle(Catalogos::kTituloCatTipoEntradaSalida);
    setProperty("HelpContextID", 8050);

    QGroupBox* sFrame1 = MarcoOrden(this, QStringLiteral("Orden"), OptionNumerico, OptionAlfabetico);

    auto* claves = new QGridLayout;
    // Builds one row of the key grid. The button comes back through a reference to its member,
    // while tipo is captured by value because the handlers outlive this lambda's call.
    const auto caja = [&](const char* nombre, const QString& etiqueta, const char* boton, int fila, QChar tipo,
                          chameleonButton*& busca) {
        auto* t = new sText(this);
        t->setObjectName(QString::fromLatin1(nombre));
        busca = new chameleonButton(this);
        busca->setObjectName(QString::fromLatin1(boton));
        busca->setCaption(QStringLiteral("..."));
        busca->setFixedSize(30, 24);
        auto* e = new QLabel(etiqueta, this);
        e->setBuddy(t);
        claves->addWidget(e, fila, 0);
        claves->addWidget(t, fila, 1);
        claves->addWidget(busca, fila, 2);
        connect(busca, &chameleonButton::Click, this, [this, tipo] { BuscaTipo(tipo); });
        connect(t, &sText::KeyDown, this, [this, tipo](int& tecla, int) {
            if (tecla != vbKeyF2 && tecla != vbKeyF3) return; // F2, F3
            tecla = 0;
            BuscaTipo(tipo);
        });
        return t;
    };
    RTxtENTRADAS = caja("RTxtENTRADAS", QStringLiteral("Entradas:"), "btnBuscaENT", 0, u'E', btnBuscaENT);
    rtxtSALIDAS = caja("rtxtSALIDAS", QStringLiteral("Salidas:"), "btnBuscaSAL", 1, u'S', btnBuscaSAL);
    Label5 = AyudaRangos(this);
    claves->addWidget(Label5, 2, 1, 1, 2);

    std::tie(IMPRIMIR, SALIR) = BotonesImpresion(this, QStringLiteral("IMPRIMIR"), QStringLiteral("SALIR"));
    connect(IMPRIMIR, &chameleonButton::Click, this, [this] { Imprime(); });
    connect(SALIR, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
    auto* botones = FilaBotones({IMPRIMIR, SALIR});

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(sFrame1);
    todo->addLayout(claves);
    todo->addStretch();
    todo->addLayout(botones);
    resize(480, 250);
}

Catalogos::ImpresionTiposEntradaSalida frmCatTipoEntradaSalida::Imprime()
{
    // The inner lambda bounds the life of espera: it is destroyed once the result is ready, before
    // the boxes are rewritten.
    const Catalogos::ImpresionTiposEntradaSalida r = [this] {
        const PunteroEspera espera;
        return Catalogos::ImprimeTiposEntradaSalida(RTxtENTRADAS->text(), rtxtSALIDAS->text(),
                                                    OptionNumerico->isChecked(), sPrinter());
    }();
    RTxtENTRADAS->setText(r.entradas);
    rtxtSALIDAS->setText(r.salidas);
    return r;
}

void frmCatTipoEntradaSalida::BuscaTipo(QChar tipo)
{
    // A value other than 'E' is treated as the exit kind.
    const bool entrada = tipo == u'E';
    sText* caja = entrada ? RTxtENTRADAS : rtxtSALIDAS;
    LocalizarCampos busca = CamposBusqueda(
        entrada ? QStringLiteral("Catálogo de Tipos de ENTRADAS") : QStringLiteral("Catálogo de Tipos de SALIDAS"),
        QStringLiteral("INV_TipoEntradaSalida"), QStringLiteral("TES_Clave"), QStringLiteral("TES_Descripcion"), 3);
    busca.TipoFldCve = 1;
    busca.FldFiltro = entrada ? QStringLiteral("TES_Tipo = 'E'") : QStringLiteral("TES_Tipo = 'S'");
    busca.FldFind = 1;
    const QString codigo = Localizar::Elige(this, busca);
    // toLongLong gives 0 for empty or non-numeric text, which leaves the list as it was. With
    // "3,7" in the box, choosing 12 gives "3,7,12"; a blank box becomes "12". A key already in the
    // list is added again.
    if (codigo.toLongLong() > 0)
        caja->setText(caja->text().trimmed().isEmpty() ? codigo : caja->text() + u',' + codigo);
    caja->setFocus(Qt::OtherFocusReason);
    caja->end(false);
}

void frmCatTipoEntradaSalida::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window; centring then would move a window the user had placed.
    if (event->spontaneous()) return;
    GLOBALES::CentraForma(this);
    RTxtENTRADAS->setFocus(Qt::OtherFocusReason);
}

} // namespace talvero
