// frmActivos_Historial: the window "Historial Resguardos" (menu Act53).
#include "assets/ui/frmactivo_historial.h"

#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/vbkeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

using namespace HistorialActivos;

// Builds the asset data, the two holder grids and the buttons, then ties the entry boxes and
// look-ups to CargaActivo. TerminaConstruccion comes last, when the controls and connections it
// may rely on exist.
frmActivos_Historial::frmActivos_Historial(QWidget* parent)
    : VentanaActivosMov(
          QStringLiteral("frmActivos_Historial"), QStringLiteral("Historial Resguardos"), 9450,
          {QStringLiteral("¿Deseas Salir de la Consulta de Historial de Resguardos?  "), vbYesNo + vbQuestion, vbYes},
          parent)
{
    // FG is not used in this window: the holders go into two grids of its own, created below.
    FG->hide();
    auto* datos = new QGroupBox(QStringLiteral("Datos del Activo"), this);
    txtClave = caja("txtDato(0)", 8, true, QStringLiteral("Clave del Activo / F3 Buscar"));
    txtInventario = caja("txtDato(1)", 15, false, QStringLiteral("Número de Inventario del Activo / F3 Buscar"));
    sText::EnMayusculas(txtInventario);
    btnBuscaClave = boton("btnBuscaCLI(0)", QStringLiteral("..."), QStringLiteral("Buscar activo por clave"));
    btnBuscaInventario =
        boton("btnBuscaCLI(1)", QStringLiteral("..."), QStringLiteral("Buscar activo por número de inventario"));
    for (chameleonButton* b : {btnBuscaClave, btnBuscaInventario}) {
        b->setFixedSize(32, 24);
        b->setFocusPolicy(Qt::NoFocus); // F3 in the box opens the same lookup
    }
    lblDescripcion = etiqueta("lblDescripcion");
    lblMarca = etiqueta("lblMarca");
    lblModelo = etiqueta("lblModelo");
    lblSerie = etiqueta("lblSerie");
    lblTipo = etiqueta("lblTipo");
    lblPiezas = etiqueta("lblPiezas");
    lblUso = etiqueta("lblUso");
    lblResguardo = etiqueta("lblResguardo");
    chkConjunto = new QCheckBox(QStringLiteral("Conjunto"), datos);
    chkConjunto->setObjectName(QStringLiteral("chkConjunto"));
    // Display only: CargaActivo sets the mark from the stored asset and the user cannot change it.
    chkConjunto->setEnabled(false);
    auto* lblGrupo = etiqueta("lblGrupo");
    auto* lblSubGrupo = etiqueta("lblSubGrupo");
    txtGrupo = caja("txtDato(7)", 4, true, QStringLiteral("Grupo del activo"));
    // The catalogue ties the box to its label: BuscaClave, called after the code sets or clears
    // the box, brings the description in line with the key.
    txtGrupo->setCatalogo(
        {QStringLiteral("GEN_Grupo"), QStringLiteral("LIN_Clave"), QStringLiteral("LIN_Descripcion"), true, 4},
        lblGrupo, QStringLiteral("GRUPOS"));
    txtSubGrupo = caja("txtDato(8)", 4, true, QStringLiteral("Sub Grupo del activo"));
    txtSubGrupo->setCatalogo(
        {QStringLiteral("GEN_SubGrupo"), QStringLiteral("SLI_Clave"), QStringLiteral("SLI_Descripcion"), true, 4},
        lblSubGrupo, QStringLiteral("SUBGRUPOS"));

    auto* g = new QGridLayout(datos);
    int f = 0;
    // Adds a full row: caption in column 0, widget from column 1 on. With the default of 5 it
    // covers columns 1 to 5; the custody number passes 2 and covers 1 and 2. f is captured by
    // reference, so calls and the rows placed by hand share one counter.
    auto fila = [&](const QString& texto, QWidget* w, int columnas = 5) {
        g->addWidget(new QLabel(texto, datos), f, 0);
        g->addWidget(w, f, 1, 1, columnas);
        ++f;
    };
    g->addWidget(new QLabel(QStringLiteral("Clave"), datos), f, 0);
    g->addWidget(txtClave, f, 1);
    g->addWidget(btnBuscaClave, f, 2);
    g->addWidget(new QLabel(QStringLiteral("No. de Inventario"), datos), f, 3);
    g->addWidget(txtInventario, f, 4);
    g->addWidget(btnBuscaInventario, f, 5);
    ++f;
    fila(QStringLiteral("Descripción"), lblDescripcion);
    g->addWidget(new QLabel(QStringLiteral("Marca"), datos), f, 0);
    g->addWidget(lblMarca, f, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Modelo"), datos), f, 3);
    g->addWidget(lblModelo, f, 4, 1, 2);
    ++f;
    g->addWidget(new QLabel(QStringLiteral("Serie"), datos), f, 0);
    g->addWidget(lblSerie, f, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Tipo"), datos), f, 3);
    g->addWidget(lblTipo, f, 4, 1, 2);
    ++f;
    g->addWidget(new QLabel(QStringLiteral("Grupo*"), datos), f, 0);
    g->addWidget(txtGrupo, f, 1);
    g->addWidget(lblGrupo, f, 2, 1, 4);
    ++f;
    g->addWidget(new QLabel(QStringLiteral("Sub Grupo*"), datos), f, 0);
    g->addWidget(txtSubGrupo, f, 1);
    g->addWidget(lblSubGrupo, f, 2, 1, 4);
    ++f;
    g->addWidget(new QLabel(QStringLiteral("Uso"), datos), f, 0);
    g->addWidget(lblUso, f, 1, 1, 2);
    g->addWidget(chkConjunto, f, 3);
    auto* piezas = new QHBoxLayout;
    piezas->addWidget(new QLabel(QStringLiteral("Piezas"), datos));
    piezas->addWidget(lblPiezas, 1);
    g->addLayout(piezas, f, 4, 1, 2);
    ++f;
    fila(QStringLiteral("No. Resguardo"), lblResguardo, 2);
    g->setColumnStretch(4, 1);

    FGResponsables = new FlexGrid(this);
    FGResponsables->setObjectName(QStringLiteral("FGResponsables"));
    preparaRejilla({{QStringLiteral("No. Empleado"), 1300}, {QStringLiteral("Nombre"), 6000}}, FGResponsables);
    FGResponsablesAnteriores = new FlexGrid(this);
    FGResponsablesAnteriores->setObjectName(QStringLiteral("FGResponsablesAnteriores"));
    preparaRejilla({{QStringLiteral("No. Empleado"), 1300},
                    {QStringLiteral("Nombre"), 5000},
                    {QStringLiteral("Fecha Cambio"), 2400},
                    {QStringLiteral("Resguardo"), 1200}},
                   FGResponsablesAnteriores);
    btnImprimir = boton("btnImprimir", QStringLiteral("&Imprimir"), QStringLiteral("Imprimir el historial del activo"));
    btnSalir = boton("btnSalir", QStringLiteral("&Salir"), QStringLiteral("Salir de Historial de Resguardos"));
    auto* botones = FilaBotones({btnImprimir, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(datos);
    todo->addWidget(new QLabel(QStringLiteral("Responsable(s) Actual(es)"), this));
    todo->addWidget(FGResponsables, 1);
    todo->addWidget(new QLabel(QStringLiteral("Responsables Anteriores"), this));
    todo->addWidget(FGResponsablesAnteriores, 2);
    todo->addLayout(botones);
    setMinimumSize(760, 620);

    // A blank box loads nothing, so passing through it keeps the asset on screen. The key box
    // passes only a key; the inventory box passes key 0 with the text, which is how CargaActivo
    // tells the two searches apart.
    alEntrar(txtClave, [this] {
        if (!txtClave->text().trimmed().isEmpty()) CargaActivo(MenuModulo::ValLargo(txtClave->text().trimmed()));
    });
    alEntrar(txtInventario, [this] {
        if (!txtInventario->text().trimmed().isEmpty()) CargaActivo(0, txtInventario->text());
    });
    alEntrar(txtGrupo, [this] { filtraSubGrupo(); });
    // F3 in a box and the search buttons run the look-ups and load the asset chosen at once.
    const auto buscaYCarga = [this](bool porClave) {
        sText* destino = porClave ? txtClave : txtInventario;
        const QString codigo = porClave ? BuscaActivoPorClave() : BuscaActivoPorInventario();
        // A cancelled look-up gives an empty code and leaves the loaded asset as it was.
        if (codigo.isEmpty()) return;
        // Code in this file that writes an entry box calls olvidaEntrada for it afterwards; keep
        // the pair together. codigo is a copy, so it survives the clearing of the box inside
        // CargaActivo.
        olvidaEntrada(destino);
        porClave ? CargaActivo(codigo.toInt()) : CargaActivo(0, codigo);
        enfoca(destino);
    };
    buscaConF3(txtClave, btnBuscaClave, txtInventario, btnBuscaInventario, buscaYCarga);
    connect(btnImprimir, &chameleonButton::Click, this, [this] { Imprime(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { Cierra(); });
    TerminaConstruccion();
}

QString frmActivos_Historial::buscaActivo(bool porClave)
{
    // The lengths repeat those of the boxes, 8 for the key and 15 for the inventory number; change
    // them together.
    LocalizarCampos c = CamposBuscaActivo(QStringLiteral("BUSCAR ACTIVO  "), porClave, porClave ? 8 : 15);
    // Only the inventory look-up sets a condition of its own, on ACT_Inventario; the key look-up
    // keeps what CamposBuscaActivo returned.
    if (!porClave) c.FldFiltro = QStringLiteral("ACT_Inventario <> ''");
    const QString codigo = EligeCodigo(c);
    if (codigo.isEmpty()) return {};
    sText* destino = porClave ? txtClave : txtInventario;
    destino->setText(codigo);
    destino->setCursorPosition(int(codigo.size()));
    return codigo;
}

QString frmActivos_Historial::BuscaActivoPorClave()
{
    return buscaActivo(true);
}

QString frmActivos_Historial::BuscaActivoPorInventario()
{
    // The focus goes back to the inventory box even when the look-up was cancelled, because the
    // code is not tested before enfoca.
    const QString codigo = buscaActivo(false);
    enfoca(txtInventario);
    return codigo;
}

bool frmActivos_Historial::AlAbrir()
{
    limpia();
    enfoca(txtClave);
    return true;
}

// Resets the kept data and the screen together, so that Imprime cannot work from an asset no
// longer shown. Setting one row keeps the header of each grid. Printing stays disabled until
// CargaActivo has filled both lists.
void frmActivos_Historial::limpia()
{
    activo_ = {};
    actuales_ = {};
    anteriores_.clear();
    FGResponsables->setRows(1);
    FGResponsablesAnteriores->setRows(1);
    for (QLabel* l : {lblDescripcion, lblMarca, lblModelo, lblSerie, lblTipo, lblPiezas, lblUso, lblResguardo})
        l->clear();
    chkConjunto->setChecked(false);
    for (sText* s : {txtClave, txtInventario, txtGrupo, txtSubGrupo}) {
        s->clear();
        s->BuscaClave();
        olvidaEntrada(s);
    }
    btnImprimir->setEnabled(false);
}

void frmActivos_Historial::filtraSubGrupo()
{
    // Limits the subgroup catalogue to the group in the box: with group 12, only rows whose
    // LIN_Clave is 12 qualify. Call it after the group changes and before txtSubGrupo->BuscaClave,
    // or the subgroup is looked up under the previous group.
    txtSubGrupo->setFiltro(QStringLiteral("LIN_Clave = ?"), {MenuModulo::ValLargo(txtGrupo->text().trimmed())});
}

// Reads the asset first, then clears the window and fills it. An unknown asset therefore leaves an
// empty window, with the focus in the box that was searched. inventario is a reference still read
// after limpia, so do not pass activo_.inventario, which limpia resets.
void frmActivos_Historial::CargaActivo(qint32 clave, const QString& inventario)
{
    const ActivoHistorial a = CargaActivoHistorial(clave, inventario);
    limpia();
    if (!a.encontrado) {
        enfoca(inventario.isEmpty() ? txtClave : txtInventario);
        return;
    }
    activo_ = a;
    txtClave->setText(QString::number(a.clave));
    txtInventario->setText(a.inventario);
    lblDescripcion->setText(a.descripcion);
    lblMarca->setText(a.marca);
    lblModelo->setText(a.modelo);
    lblSerie->setText(a.serie);
    lblTipo->setText(a.tipo);
    lblUso->setText(a.uso);
    chkConjunto->setChecked(a.conjunto);
    // The piece count shows only for a set: one of 4 pieces shows 4, while a single asset shows
    // nothing whatever count is stored.
    lblPiezas->setText(a.conjunto ? QString::number(a.piezas) : QString());
    // A group of 0 or less shows as an empty box, not as 0; the subgroup follows the same rule.
    // The group must be in its box before filtraSubGrupo reads it.
    txtGrupo->setText(a.grupo > 0 ? QString::number(a.grupo) : QString());
    txtGrupo->BuscaClave();
    filtraSubGrupo();
    txtSubGrupo->setText(a.subgrupo > 0 ? QString::number(a.subgrupo) : QString());
    txtSubGrupo->BuscaClave();
    for (sText* s : {txtClave, txtInventario, txtGrupo, txtSubGrupo})
        olvidaEntrada(s);

    // Uses the key of the asset found, not the argument, which is 0 when the search was by
    // inventory number.
    actuales_ = CargaResponsablesActuales(a.clave);
    // Without a custody record the asset's data stays on screen, but both grids keep only their
    // header and printing remains disabled.
    if (!actuales_.existe) {
        MsgBox(QStringLiteral("El activo no tiene un historial de Resguardo"));
        return;
    }
    lblResguardo->setText(actuales_.resguardo > 0 ? QString::number(actuales_.resguardo) : QString());
    QList<QStringList> actuales;
    for (const Titular& t : actuales_.titulares)
        actuales << QStringList{QString::number(t.clave), t.nombre};
    llenaRejilla(FGResponsables, actuales);
    anteriores_ = CargaResponsablesAnteriores(a.clave, actuales_.resguardo);
    QList<QStringList> anteriores;
    // The time is written on the 24-hour clock: 2:07 in the afternoon shows as 14:07:00.
    for (const TitularAnterior& t : anteriores_)
        anteriores << QStringList{QString::number(t.clave), t.nombre,
                                  t.fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                  QString::number(t.resguardo)};
    llenaRejilla(FGResponsablesAnteriores, anteriores);
    // Reached only after both lists are loaded, so an asset without a custody record cannot be
    // printed.
    btnImprimir->setEnabled(true);
}

void frmActivos_Historial::Imprime()
{
    if (!activo_.encontrado) return;
    // Prints from the data kept by the last load, not from the controls: text typed in the boxes
    // since then does not reach the paper.
    ImprimeHistorial(activo_, actuales_, anteriores_, sPrinter());
}

} // namespace talvero
