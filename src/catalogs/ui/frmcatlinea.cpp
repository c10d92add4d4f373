// frmCatLinea: the window "Catálogo de LINEAS" (menu LINSUB2).
#include "catalogs/ui/frmcatlinea.h"

#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/sesion/parametros.h"
#include "core/ui/punteroespera.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Adapts the shared catalog printout window to the product classification tree. definicion() gives
// the base constructor its captions and names, and the constructor then adds three rows for levels
// 2 to 4 in the base's extra zone. The lists cajas and casillas hold level n at index n - 2, while
// etiquetas also holds the first level's label and is therefore one position ahead. Ticks pass
// through casillaCambiada, which keeps the chosen levels contiguous from the top. On printing,
// Opciones() takes a snapshot of the controls, ImpresionLineas prints from it, and the lists it
// returns replace the text of the four boxes.
DefinicionImpresion definicion()
{
    DefinicionImpresion d;
    d.ventana = QStringLiteral("frmCatLinea");
    d.titulo = ImpresionLineas::kTituloVentana;
    d.temaAyuda = 3600;
    d.cajaClaves = QStringLiteral("RtxtLIN");
    d.etiquetaClaves = Parametros.EMP_NomLinea + u':';
    return d;
}

QString pista(int n)
{
    return QStringLiteral("Especifique la clave de ") + Parametros.NombreNivelProducto(n) +
           QStringLiteral(" o el rango de ") + Parametros.NombreNivelProducto(n) +
           QStringLiteral(" que desee imprimir.");
}

} // namespace

frmCatLinea::frmCatLinea(QWidget* parent) : VentanaImpresionCatalogo(definicion(), parent)
{
    // RtxtLIN is a second name for the base's key box, not a new widget, so both pointers reach
    // the same text.
    RtxtLIN = RtxtClaves;
    RtxtLIN->setToolTip(QStringLiteral("Seleccione la linea o rango de lineas a imprimir. "));
    RtxtLIN->setPista(pista(1));
    Label1->setObjectName(QStringLiteral("lblLIN"));
    etiquetas << Label1;
    // Esc in the lines' box leaves the window, as Salir does.
    connect(RtxtLIN, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyEscape) return;
        // tecla is a reference, so the zero goes back to the box that raised the signal before the
        // window closes.
        tecla = 0;
        close();
    });

    lblCasilla = new QLabel(QStringLiteral("Marque la casilla si desea incluir...."), this);
    lblCasilla->setObjectName(QStringLiteral("lblCasilla"));
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(lblCasilla, 0, 1, 1, 2);
    static const char* const nombresCaja[] = {"RtxtSLI", "RtxtSSL", "RtxtSSS"};
    static const char* const nombresCasilla[] = {"chkSLI", "chkSSL", "chkSSS"};
    static const char* const nombresEtiqueta[] = {"lblSLI", "lblSSL", "LblSSS"};
    // n is the level number: level 2 takes names[0] and grid row 1, just under the heading in row
    // 0.
    for (int n = 2; n <= 4; ++n) {
        auto* etiqueta = new QLabel(Parametros.NombreNivelProducto(n) + u':', this);
        etiqueta->setObjectName(QString::fromLatin1(nombresEtiqueta[n - 2]));
        auto* caja = new sText(this);
        caja->setObjectName(QString::fromLatin1(nombresCaja[n - 2]));
        caja->setToolTip(QStringLiteral(
            "Seleccione la marca o rango de marcas a imprimir. Consultar Catálogo:<F2>Alfabético  <F3>Numérico."));
        caja->setPista(pista(n));
        // Matches the unticked check box; only casillaCambiada opens the box later.
        caja->setEnabled(false);
        auto* casilla = new QCheckBox(this);
        casilla->setObjectName(QString::fromLatin1(nombresCasilla[n - 2]));
        connect(casilla, &QCheckBox::toggled, this, [this, n](bool marcada) { casillaCambiada(n, marcada); });
        rejilla->addWidget(casilla, n - 1, 0);
        rejilla->addWidget(etiqueta, n - 1, 1);
        rejilla->addWidget(caja, n - 1, 2);
        etiquetas << etiqueta;
        cajas << caja;
        casillas << casilla;
    }
    zonaExtra->addLayout(rejilla);

    // The levels the company does not use are not offered.
    const bool usa[] = {Parametros.EMP_Slinea, Parametros.EMP_Slinea && Parametros.EMP_SSlinea,
                        Parametros.EMP_Slinea && Parametros.EMP_SSlinea && Parametros.EMP_SSSlinea};
    lblCasilla->setVisible(Parametros.EMP_Slinea);
    for (int i = 0; i < 3; ++i) {
        // The label index is shifted by one because etiquetas.at(0) belongs to level 1; for i = 0
        // this is level 2's label. Each flag in usa also requires the levels above, so no gap can
        // appear between visible rows.
        etiquetas.at(i + 1)->setVisible(usa[i]);
        cajas.at(i)->setVisible(usa[i]);
        casillas.at(i)->setVisible(usa[i]);
    }
    connect(Salir, &chameleonButton::Click, this, [] { StatusHint::instance().clear(); });
    resize(480, 330);
}

// Ticking a level ticks the levels above it; unticking one unticks the levels below; a level's
// box is open exactly while its check box is ticked.
void frmCatLinea::casillaCambiada(int nivel, bool marcada)
{
    const int i = nivel - 2;
    cajas.at(i)->setEnabled(marcada);
    if (marcada) {
        // Each setChecked that changes a box raises toggled and comes back here for that level,
        // which opens or closes its key box. Ticking level 4 (i = 2) ticks indexes 0 and 1. The
        // recursion ends because a box already in the wanted state raises no signal.
        for (int j = 0; j < i; ++j)
            casillas.at(j)->setChecked(true);
    } else {
        for (int j = i + 1; j < 3; ++j)
            casillas.at(j)->setChecked(false);
    }
}

OpcionesCatalogoLineas frmCatLinea::Opciones() const
{
    OpcionesCatalogoLineas o;
    o.listas[0] = RtxtLIN->text();
    // The text of an unticked level is copied too, since unticking does not clear it; the three
    // flags below tell which levels were chosen.
    for (int i = 0; i < 3; ++i)
        o.listas[i + 1] = cajas.at(i)->text();
    o.sublineas = casillas.at(0)->isChecked();
    o.subsublineas = casillas.at(1)->isChecked();
    o.subsubsublineas = casillas.at(2)->isChecked();
    o.numerico = OptionNumerico->isChecked();
    return o;
}

ImpresionLineas::Resultado frmCatLinea::ImprimeLineas()
{
    const OpcionesCatalogoLineas o = Opciones();
    // The lambda limits espera's life to the print call, so it is gone before the boxes are
    // rewritten.
    const ImpresionLineas::Resultado r = [&o] {
        const PunteroEspera espera;
        return ImpresionLineas().Imprime(o, sPrinter());
    }();
    RtxtLIN->setText(r.listas[0]);
    for (int i = 0; i < 3; ++i)
        cajas.at(i)->setText(r.listas[i + 1]);
    return r;
}

} // namespace talvero
