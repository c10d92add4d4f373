/*
 * Builds the filter panel of the request windows from a Config and answers the user's choices as
 * numbers, dates and texts. The constructor makes the configured parts and calls conecta last,
 * because it wires boxes that must exist by then; for a part left out, the readers answer zero, an
 * empty text or list, or a null date. Leaving the directorate box drives the other unit boxes:
 * dejaDireccion enables them, narrows the sub-directorate's catalogue and emits DireccionCambiada.
 * The flag departamentoEntrado_ ties it to dejaSubDireccion and entraDepartamento. The mark boxes,
 * collected in grupos_, show focus and state by colour.
 */
#include "requests/ui/filtrosolicitudes.h"

#include "controls/stext.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/textos_solicitud.h"
#include "core/platform/vbkeys.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>

namespace talvero {

namespace {

// Backgrounds of a mark box: with the focus, checked, and neither. The hexadecimal note on the
// last one holds the same three numbers with blue first: FD is 253, F9 is 249 and F3 is 243.
const QColor kVerde(0, 255, 0);
const QColor kAmarillo(255, 255, 0);
const QColor kNormal(243, 249, 253); // &HFDF9F3

QLabel* nombre(QWidget* padre, const QString& objeto)
{
    auto* l = new QLabel(padre);
    l->setObjectName(objeto);
    l->setMinimumWidth(260);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

// A key box of the panel with its catalogue and the label that shows the key's name.
std::pair<sText*, QLabel*> cajaCatalogo(QWidget* marco, const QString& objeto, const QString& objetoNombre, int largo,
                                        const QString& pista, const stext::CatalogoCaja& catalogo,
                                        const QString& encabezado)
{
    sText* caja = CajaFiltro(marco, objeto, largo, pista);
    caja->setEdit(1);
    QLabel* nombreCaja = nombre(marco, objetoNombre);
    caja->setCatalogo(catalogo, nombreCaja, encabezado);
    return {caja, nombreCaja};
}

} // namespace

// The width is measured in zeros, never fewer than six, plus 16 pixels: a key of 4 characters gets
// the room of 6, a date of 10 the room of 10. It is a maximum, so a layout cannot stretch the box
// further.
sText* CajaFiltro(QWidget* padre, const QString& nombre, int largo, const QString& pista)
{
    auto* c = new sText(padre);
    c->setObjectName(nombre);
    c->setMaxLength(largo);
    // As wide as its longest text, not as the panel.
    c->setMaximumWidth(c->fontMetrics().horizontalAdvance(QString(std::max(largo, 6), u'0')) + 16);
    c->setPista(pista);
    c->setToolTip(pista);
    return c;
}

// The focus wins over the mark: a checked box is green while it has the focus and turns yellow
// only after it. The colour shows as a background because conecta turns on the box's automatic
// fill.
void PintaCasilla(QCheckBox* casilla, bool conFoco)
{
    QPalette p = casilla->palette();
    p.setColor(QPalette::Window, conFoco ? kVerde : casilla->isChecked() ? kAmarillo : kNormal);
    p.setColor(QPalette::Button, p.color(QPalette::Window));
    casilla->setPalette(p);
}

// `config` has been moved into config_, so the body must read config_ only. The build order also
// sets the order on screen: the unit rows above, the marks and the dates side by side below.
FiltroSolicitudes::FiltroSolicitudes(Config config, QWidget* parent) : QWidget(parent), config_(std::move(config))
{
    auto* marco = new QGroupBox(config_.titulo, this);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(marco);
    auto* todo = new QVBoxLayout(marco);

    construyeUnidad(marco, todo);

    auto* casillas = new QHBoxLayout;
    construyeCasillas(marco, casillas);
    construyeDerecha(marco, casillas);
    todo->addLayout(casillas);

    conecta();
}

// The request's number, the unit that asks (directorate, sub-directorate, department) and the grouping.
void FiltroSolicitudes::construyeUnidad(QGroupBox* marco, QVBoxLayout* todo)
{
    auto* unidad = new QGridLayout;
    // The next free row of the grid. Only a part that is built advances it, so one left out leaves
    // no gap.
    int fila = 0;
    if (config_.solicitud) {
        TxtSolicitud =
            CajaFiltro(marco, QStringLiteral("TxtSolicitud"), 8,
                       QStringLiteral("Número de solicitud, Nada y Enter = todas las que cumplan el filtro."));
        TxtSolicitud->setEdit(1);
        unidad->addWidget(new QLabel(config_.etiquetaSolicitud, marco), fila, 0);
        unidad->addWidget(TxtSolicitud, fila++, 1);
    }
    // A row of the grid: the caption, the key box and the name its catalogue shows.
    const auto renglon = [&](const QString& texto, const char* objeto, sText* caja, QLabel* nombreCaja) {
        auto* etiqueta = new QLabel(texto, marco);
        // AplicaNombresEmpresa finds the captions by these object names; with another name a
        // caption would keep its configured text. The grouping row passes null, as its caption is
        // not replaced.
        if (objeto) etiqueta->setObjectName(QString::fromLatin1(objeto));
        unidad->addWidget(etiqueta, fila, 0);
        unidad->addWidget(caja, fila, 1);
        unidad->addWidget(nombreCaja, fila++, 2);
    };
    if (config_.direccion) {
        std::tie(txtClaveDire, lblNomTitDire) = cajaCatalogo(
            marco, QStringLiteral("txtClaveDire"), QStringLiteral("lblNomTitDire"), 4, config_.pistaDireccion,
            {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDire"), QStringLiteral("DYD_NombreDD"), true, 4},
            QStringLiteral("Direcciones"));
        // GEN_DirecDepa holds directorates and departments alike: the rows with department 0 are
        // offered here, and entraDepartamento offers the others of the chosen directorate.
        txtClaveDire->setFiltro(QStringLiteral("DYD_ClaveDepa = 0"));
        renglon(config_.etiquetaDireccion, "Label14", txtClaveDire, lblNomTitDire);
    }
    // The sub-directorate and the department are built only along with the directorate, whatever
    // their own options say. entraDepartamento relies on this when it uses txtClaveDire without a
    // test.
    if (config_.direccion && config_.subDireccion) {
        std::tie(txtClaveSubDire, lblNomTitSubDire) = cajaCatalogo(
            marco, QStringLiteral("txtClaveSubDire"), QStringLiteral("lblNomTitSubDire"), 4, config_.pistaSubDireccion,
            {QStringLiteral("GEN_SubDirecDepa"), QStringLiteral("SDD_ClaveSubDire"), QStringLiteral("SDD_NombreSD"),
             true, 4},
            QStringLiteral("SubDirecciones"));
        // Stays disabled until dejaDireccion finds that the directorate given has
        // sub-directorates.
        txtClaveSubDire->setEnabled(false);
        renglon(config_.etiquetaSubDireccion, "Label2", txtClaveSubDire, lblNomTitSubDire);
    }
    if (config_.direccion && config_.departamento) {
        std::tie(txtClaveDepa, lblNomTitDepa) = cajaCatalogo(
            marco, QStringLiteral("txtClaveDepa"), QStringLiteral("lblNomTitDepa"), 6, config_.pistaDepartamento,
            {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDepa"), QStringLiteral("DYD_NombreDD"), true,
             10},
            QStringLiteral("Departamentos"));
        // Enabled by dejaDireccion once a directorate above zero is given, or by dejaSubDireccion.
        txtClaveDepa->setEnabled(false);
        renglon(config_.etiquetaDepartamento, "Label3", txtClaveDepa, lblNomTitDepa);
    }
    if (config_.agrupador) {
        std::tie(txtAgrupador, lblNomAgrupador) =
            cajaCatalogo(marco, QStringLiteral("txtAgrupador"), QStringLiteral("lblNomAgrupador"), 4,
                         QStringLiteral("Clave del agrupador, Nada = todos."),
                         {QStringLiteral("GEN_AgrupadorProducto"), QStringLiteral("AGP_Clave"),
                          QStringLiteral("AGP_Descripcion"), true, 4},
                         QStringLiteral("Agrupadores"));
        txtAgrupador->setFiltro(QStringLiteral("AGP_Clave <> 0"));
        renglon(QStringLiteral("Sólo las de este Agrupador.."), nullptr, txtAgrupador, lblNomAgrupador);
    }
    unidad->setColumnStretch(2, 1);
    todo->addLayout(unidad);
}

// The request types' and situations' marks.
void FiltroSolicitudes::construyeCasillas(QGroupBox* marco, QHBoxLayout* casillas)
{
    if (config_.tipos) {
        auto* tipos = new QGroupBox(QStringLiteral("TIPO DE SOLICITUD"), marco);
        auto* columna = new QVBoxLayout(tipos);
        // The position plus one is the type's number: the box at position 0 gets key 1 in Check1,
        // and Tipos answers that key. AplicaNombresEmpresa lists the company's names in the same
        // order, so both lists must change together.
        static const char* const textos[] = {"Ordinarias", "Urgentes", "Contratos", "Asignadas Ordinarias",
                                             "Asignadas Urgentes"};
        QList<QCheckBox*> grupo;
        for (int k = 1; k <= 5; ++k) {
            auto* c = new QCheckBox(QString::fromUtf8(textos[k - 1]), tipos);
            c->setObjectName(QStringLiteral("Check1_%1").arg(k));
            Check1.insert(k, c);
            columna->addWidget(c);
            grupo << c;
        }
        // conecta and RepintaCasillas reach the marks through grupos_ alone; a box missing from it
        // would get neither the focus filter nor its colours.
        grupos_ << grupo;
        casillas->addWidget(tipos);
    }
    if (!config_.situaciones.isEmpty()) {
        auto* situaciones = new QGroupBox(QStringLiteral("SITUACION"), marco);
        auto* columna = new QVBoxLayout(situaciones);
        QList<QCheckBox*> grupo;
        // `indice` names the box and is its key in Check2, while `valor` is what Situaciones
        // answers. The indices must differ: a repeated one would replace the earlier box in
        // Check2, and both situations would then read the same mark.
        for (const Situacion& s : config_.situaciones) {
            auto* c = new QCheckBox(s.texto, situaciones);
            c->setObjectName(QStringLiteral("Check2_%1").arg(s.indice));
            Check2.insert(s.indice, c);
            columna->addWidget(c);
            grupo << c;
        }
        grupos_ << grupo;
        casillas->addWidget(situaciones);
    }
}

// Right of the marks: the dates, the hours, the acceptance marks, the purchasing person and the follow-up's options.
void FiltroSolicitudes::construyeDerecha(QGroupBox* marco, QHBoxLayout* casillas)
{
    auto* derecha = new QGridLayout;
    int renglon = 0;
    if (config_.fechas) {
        txtFechaINI = CajaFiltro(marco, QStringLiteral("txtFechaINI"), 10,
                                 QStringLiteral("Fecha inicial, Nada y Enter = desde la primer fecha."));
        txtFechaFIN = CajaFiltro(marco, QStringLiteral("txtFechaFIN"), 10,
                                 QStringLiteral("Fecha final, Nada y Enter = hasta la última fecha."));
        derecha->addWidget(new QLabel(config_.etiquetaFechas, marco), renglon, 0);
        derecha->addWidget(new QLabel(config_.etiquetaDel, marco), renglon, 1);
        derecha->addWidget(txtFechaINI, renglon, 2);
        derecha->addWidget(new QLabel(config_.etiquetaAl, marco), renglon, 3);
        derecha->addWidget(txtFechaFIN, renglon++, 4);
    }
    if (config_.horas) {
        txtHoraINI = CajaFiltro(marco, QStringLiteral("txtHoraINI"), 5,
                                QStringLiteral("Hora inicial, Nada y Enter = desde la primer hora."));
        txtHoraFIN = CajaFiltro(marco, QStringLiteral("txtHoraFIN"), 5,
                                QStringLiteral("Hora final, Nada y Enter = hasta la última hora."));
        derecha->addWidget(new QLabel(QStringLiteral("Hora..."), marco), renglon, 0);
        derecha->addWidget(new QLabel(QStringLiteral("de las"), marco), renglon, 1);
        derecha->addWidget(txtHoraINI, renglon, 2);
        derecha->addWidget(new QLabel(QStringLiteral("a  las"), marco), renglon, 3);
        derecha->addWidget(txtHoraFIN, renglon++, 4);
    }
    if (config_.aceptacion) {
        Check3 = new QCheckBox(config_.textoCheck3, marco);
        Check3->setObjectName(QStringLiteral("Check3"));
        Check4 = new QCheckBox(config_.textoCheck4, marco);
        Check4->setObjectName(QStringLiteral("Check4"));
        derecha->addWidget(Check3, renglon, 2, 1, 3);
        // Check3 did not advance the row, so it is raised before Check4 is placed and once more
        // after it, which leaves `renglon` on the next free row.
        derecha->addWidget(Check4, ++renglon, 2, 1, 3);
        ++renglon;
        // Each of these marks is a group of its own, so leaving one repaints that box alone.
        grupos_ << QList<QCheckBox*>{Check3} << QList<QCheckBox*>{Check4};
    }
    if (config_.persona) {
        std::tie(txtClavePERSONA, lblPERSONA) = cajaCatalogo(
            marco, QStringLiteral("txtClavePERSONA"), QStringLiteral("lblPERSONA"), 3,
            QStringLiteral("Clave de la persona de 1 a 999, Nada y enter = Todas"),
            {QStringLiteral("COM_PersonalCOMPRAS"), QStringLiteral("PCO_Clave"), QStringLiteral("PCO_Nombre"), true, 3},
            QStringLiteral("Personal de compras"));
        // Replaces the 260 pixels that the helper gives to name labels.
        lblPERSONA->setMinimumWidth(200);
        txtClavePERSONA->setFiltro(QStringLiteral("PCO_Clave <> 0 AND PCO_Tipo = 1"));
        derecha->addWidget(new QLabel(config_.etiquetaPersona, marco), renglon++, 0, 1, 5);
        derecha->addWidget(txtClavePERSONA, renglon, 0, 1, 2);
        derecha->addWidget(lblPERSONA, renglon++, 2, 1, 3);
        // An empty key leaves no name: every person.
        connect(txtClavePERSONA, &sText::LostFocus, this, [this] {
            if (txtClavePERSONA->text().trimmed().isEmpty()) lblPERSONA->clear();
        });
    }
    if (config_.opcionesGestiones) {
        Check5 = new QCheckBox(QStringLiteral("Incluir detalle de COTIZACIONES (Productos)"), marco);
        Check5->setObjectName(QStringLiteral("Check5"));
        Check6 = new QCheckBox(QStringLiteral("Incluir productos PENDIENTES de COTIZAR"), marco);
        Check6->setObjectName(QStringLiteral("Check6"));
        derecha->addWidget(Check5, renglon++, 0, 1, 5);
        derecha->addWidget(Check6, renglon++, 0, 1, 5);
        grupos_ << QList<QCheckBox*>{Check5} << QList<QCheckBox*>{Check6};
    }
    // The row after the last one used and the empty column 5 take the spare room, which keeps the
    // boxes together at the top left.
    derecha->setRowStretch(renglon, 1);
    derecha->setColumnStretch(5, 1);
    casillas->addLayout(derecha, 1);
}

// Enter and Esc move like Tab and Shift+Tab, except that Esc in the directorate and
// sub-directorate boxes closes the window.
void FiltroSolicitudes::conecta()
{
    // Must come after the boxes are built and before the loop, which takes this filter off the two
    // unit boxes again. They need their own Esc, and with the filter gone their Enter has to be
    // connected too.
    auto* teclas = rGenerales::InstalaTeclaComoTab(this);
    for (sText* unidadCaja : {txtClaveDire, txtClaveSubDire}) {
        if (!unidadCaja) continue;
        unidadCaja->removeEventFilter(teclas);
        connect(unidadCaja, &sText::KeyDown, this, [this](int& codigo, int) {
            if (codigo == vbKeyEscape) {
                // Zeroed before the signal goes out, because its receivers may close the window
                // that holds this panel.
                codigo = 0;
                emit CierrePedido();
            }
        });
        connect(unidadCaja, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    // The filter installed here is what brings the focus changes to eventFilter. The first
    // painting gives the boxes their colour before any of them has had the focus.
    for (const QList<QCheckBox*>& grupo : grupos_)
        for (QCheckBox* c : grupo) {
            c->setAutoFillBackground(true);
            c->installEventFilter(this);
            PintaCasilla(c, false);
        }

    // Each box is tested because its part may not be configured.
    if (txtClaveDire) connect(txtClaveDire, &sText::LostFocus, this, &FiltroSolicitudes::dejaDireccion);
    if (txtClaveSubDire) connect(txtClaveSubDire, &sText::LostFocus, this, &FiltroSolicitudes::dejaSubDireccion);
    if (txtClaveDepa) connect(txtClaveDepa, &sText::GotFocus, this, &FiltroSolicitudes::entraDepartamento);
    if (txtFechaINI && config_.vaciaFinSinInicio)
        connect(txtFechaINI, &sText::LostFocus, this, [this] {
            // A start date of 1 January 2000 keeps the end date even where FechaPresente does not
            // accept it; otherwise a start that fails the test empties the end.
            if (!TextosSolicitud::FechaPresente(Desde()) && Desde() != QDate(2000, 1, 1)) txtFechaFIN->clear();
        });
    if (txtHoraINI)
        connect(txtHoraINI, &sText::LostFocus, this, [this] {
            if (txtHoraINI->text().trimmed().isEmpty()) txtHoraFIN->clear();
        });
}

// Index and value are equal in this list. Value 5 is the one that SubDireccionesVisible and
// dejaDireccion look for, so without `conSubDireccion` they find no box to show or hide.
QList<FiltroSolicitudes::Situacion> FiltroSolicitudes::CincoSituaciones(bool conSubDireccion)
{
    QList<Situacion> s{{1, 1, QStringLiteral("En Valoración")},
                       {2, 2, QStringLiteral("Autorizadas x Dirección de Area")},
                       {3, 3, QStringLiteral("Rechazadas")},
                       {4, 4, QStringLiteral("Canceladas")}};
    if (conSubDireccion) s.append({5, 5, QStringLiteral("Autorizadas x SubDirección")});
    return s;
}

// Both lists hold box keys: for the situations that is `indice`, not `valor`. Boxes not listed are
// unchecked, so {1, 2} leaves types 3 to 5 clear. The repaint at the end is needed because
// setChecked changes the mark without a focus event, and the colours follow those. The unit keys
// are left as they are.
void FiltroSolicitudes::Inicializa(const QList<int>& tiposMarcados, const QList<int>& casillasMarcadas)
{
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (txtFechaINI) txtFechaINI->setText(hoy);
    if (txtFechaFIN) txtFechaFIN->setText(hoy);
    if (txtHoraINI) txtHoraINI->setText(QStringLiteral("7"));
    if (txtHoraFIN) txtHoraFIN->setText(QStringLiteral("23:59"));
    for (auto it = Check1.cbegin(); it != Check1.cend(); ++it)
        it.value()->setChecked(tiposMarcados.contains(it.key()));
    for (auto it = Check2.cbegin(); it != Check2.cend(); ++it)
        it.value()->setChecked(casillasMarcadas.contains(it.key()));
    RepintaCasillas();
}

void FiltroSolicitudes::AplicaNombresEmpresa()
{
    // A blank company name keeps the text the panel was built with, and a null widget, from a part
    // not configured, is skipped.
    const auto pon = [](QWidget* w, const QString& texto) {
        if (texto.trimmed().isEmpty() || !w) return;
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(texto);
        if (auto* c = qobject_cast<QCheckBox*>(w)) c->setText(texto);
    };
    pon(findChild<QLabel*>(QStringLiteral("Label14")), Parametros.EMP_NombreDireccion);
    pon(findChild<QLabel*>(QStringLiteral("Label2")), Parametros.EMP_NombreSubDireccion);
    pon(findChild<QLabel*>(QStringLiteral("Label3")), Parametros.EMP_NombreDepartamento);
    const QStringList tipos{Parametros.EMP_NombreSMSTipoOrdinaria, Parametros.EMP_NombreSMSTipoUrgente,
                            Parametros.EMP_NombreSMSTipoContrato, Parametros.EMP_NombreSMSTipoAsignadaOrdinaria,
                            Parametros.EMP_NombreSMSTipoAsignadaUrgente};
    // Without the types' group Check1 is empty and value(k) answers null, which `pon` ignores.
    for (int k = 1; k <= 5; ++k)
        pon(Check1.value(k), tipos.at(k - 1));
}

// Zero stands for a missing box; dejaDireccion and entraDepartamento treat zero or less as no
// directorate given.
qint32 FiltroSolicitudes::Direccion() const
{
    return txtClaveDire ? MenuModulo::ValLargo(txtClaveDire->text()) : 0;
}

qint32 FiltroSolicitudes::SubDireccion() const
{
    return txtClaveSubDire ? MenuModulo::ValLargo(txtClaveSubDire->text()) : 0;
}

// Read as 64 bits, unlike the other keys. toLongLong answers 0 for an empty text or one that is
// not a number.
qint64 FiltroSolicitudes::Departamento() const
{
    return txtClaveDepa ? txtClaveDepa->text().trimmed().toLongLong() : 0;
}

qint32 FiltroSolicitudes::Solicitud() const
{
    return TxtSolicitud ? MenuModulo::ValLargo(TxtSolicitud->text()) : 0;
}

qint32 FiltroSolicitudes::Agrupador() const
{
    return txtAgrupador ? MenuModulo::ValLargo(txtAgrupador->text()) : 0;
}

QList<int> FiltroSolicitudes::Tipos() const
{
    QList<int> t;
    for (auto it = Check1.cbegin(); it != Check1.cend(); ++it)
        if (it.value()->isChecked()) t << it.key();
    return t;
}

// Answers values, not box keys: a situation with index 2 and value 5 adds 5 when checked. The box
// is used without a test because construyeCasillas makes one for each configured situation.
QList<int> FiltroSolicitudes::Situaciones() const
{
    QList<int> s;
    for (const Situacion& c : config_.situaciones)
        if (Check2.value(c.indice)->isChecked()) s << c.valor;
    return s;
}

// A null QDate means that the panel has no date boxes; Hasta answers the same way.
QDate FiltroSolicitudes::Desde() const
{
    return txtFechaINI ? TextosSolicitud::LeeFecha(txtFechaINI->text()) : QDate();
}

QDate FiltroSolicitudes::Hasta() const
{
    return txtFechaFIN ? TextosSolicitud::LeeFecha(txtFechaFIN->text()) : QDate();
}

QString FiltroSolicitudes::HoraDesde() const
{
    return txtHoraINI ? txtHoraINI->text() : QString();
}

QString FiltroSolicitudes::HoraHasta() const
{
    return txtHoraFIN ? txtHoraFIN->text() : QString();
}

// Answers the name shown in the label, not the key typed. That is why the label has to be cleared
// when the key is left empty: an old name would go on filtering.
QString FiltroSolicitudes::Persona() const
{
    return lblPERSONA ? lblPERSONA->text().trimmed() : QString();
}

// isHidden tells whether the box itself was hidden, so the answer holds even while the window is
// not on screen, when isVisible would be false. It is also false when the directorate does not
// govern situation 5 or no box has that value.
bool FiltroSolicitudes::SubDireccionesVisible() const
{
    QCheckBox* c = config_.situacion5PorDireccion ? CasillaDeSituacion(5) : nullptr;
    return c && !c->isHidden();
}

// Searches by value and goes through `indice` to reach the box, since Check2 is keyed by the
// latter. The first match is taken; null when no situation has the value.
QCheckBox* FiltroSolicitudes::CasillaDeSituacion(int valor) const
{
    for (const Situacion& s : config_.situaciones)
        if (s.valor == valor) return Check2.value(s.indice);
    return nullptr;
}

// To be called after marks are changed by code. It paints each box as unfocused, so one that has
// the focus loses its green until it receives it again.
void FiltroSolicitudes::RepintaCasillas()
{
    for (const QList<QCheckBox*>& grupo : grupos_)
        pintaGrupo(grupo);
}

void FiltroSolicitudes::pintaGrupo(const QList<QCheckBox*>& grupo)
{
    for (QCheckBox* c : grupo)
        PintaCasilla(c, false);
}

// A box outside the groups gives an empty list, for which pintaGrupo does nothing.
QList<QCheckBox*> FiltroSolicitudes::grupoDe(QCheckBox* casilla) const
{
    for (const QList<QCheckBox*>& grupo : grupos_)
        if (grupo.contains(casilla)) return grupo;
    return {};
}

// Only watches the event and passes it on, so the box still handles its own focus. On leaving, the
// whole group is repainted from its marks.
bool FiltroSolicitudes::eventFilter(QObject* objeto, QEvent* evento)
{
    if (auto* c = qobject_cast<QCheckBox*>(objeto)) {
        if (evento->type() == QEvent::FocusIn) PintaCasilla(c, true);
        if (evento->type() == QEvent::FocusOut) pintaGrupo(grupoDe(c));
    }
    return QWidget::eventFilter(objeto, evento);
}

// Runs each time the directorate box loses the focus, but does the work only when the key has
// changed. Leaving the box again with the same key therefore neither queries the database nor
// resets the mark of situation 5.
void FiltroSolicitudes::dejaDireccion()
{
    const qint32 direccion = Direccion();
    if (direccion != ultimaDireccion_) {
        // Stored before the signal below, so that if its receivers make the box lose the focus
        // again, the nested call finds the key unchanged and does not repeat the work.
        ultimaDireccion_ = direccion;
        if (direccion <= 0) {
            if (txtClaveSubDire) txtClaveSubDire->setFiltro(QString());
        } else {
            const bool tiene = Autorizacion::TieneSubdirecciones(gCnn, direccion);
            if (txtClaveDepa) txtClaveDepa->setEnabled(true);
            if (txtClaveSubDire) {
                txtClaveSubDire->setEnabled(tiene);
                if (tiene) {
                    txtClaveSubDire->setFiltro(QStringLiteral("SDD_ClaveDire = ?"), {direccion});
                } else {
                    // The key and its name are cleared together; otherwise a sub-directorate of
                    // the previous directorate would still be answered by SubDireccion from the
                    // disabled box.
                    txtClaveSubDire->setFiltro(QString());
                    txtClaveSubDire->clear();
                    if (lblNomTitSubDire) lblNomTitSubDire->clear();
                }
            }
            // Situation 5 is shown and checked only for a directorate with sub-directorates.
            // Unchecking it when hidden matters, because Situaciones reads the mark without asking
            // whether the box is visible.
            if (QCheckBox* cinco = config_.situacion5PorDireccion ? CasillaDeSituacion(5) : nullptr) {
                cinco->setVisible(tiene);
                cinco->setChecked(tiene);
                PintaCasilla(cinco, false);
            }
            // Sent after the boxes are enabled, so that a receiver can move the focus to one of
            // them.
            emit DireccionCambiada(direccion, tiene);
            // The window may have refused the key and cleared the box.
            ultimaDireccion_ = Direccion();
        }
    }
    // If a receiver of DireccionCambiada moved the focus into the department box,
    // entraDepartamento has set the flag. It is used up here and DireccionDejada is not sent. For
    // example, a new directorate without sub-directorates, in a window laid out by
    // DisponeConcentrado, goes straight to the department this way.
    if (departamentoEntrado_) {
        departamentoEntrado_ = false;
        return;
    }
    emit DireccionDejada();
}

// A flag still set by an entry into the department box is used up first, and the focus is then
// left where it went. Otherwise a key above zero opens the department box and moves there; an
// empty one lets the focus go on as it was.
void FiltroSolicitudes::dejaSubDireccion()
{
    if (departamentoEntrado_) {
        departamentoEntrado_ = false;
        return;
    }
    if (SubDireccion() > 0 && txtClaveDepa) {
        txtClaveDepa->setEnabled(true);
        txtClaveDepa->setFocus(Qt::OtherFocusReason);
    }
}

// Without a directorate the department has nothing to be chosen from, so the focus goes back and
// the flag stays unset.
void FiltroSolicitudes::entraDepartamento()
{
    if (Direccion() < 1) {
        txtClaveDire->setFocus(Qt::OtherFocusReason);
        return;
    }
    departamentoEntrado_ = true;
    // Set on each entry, so the list follows the directorate typed at that moment. Leaving out
    // department 0 removes the directorate's own row.
    txtClaveDepa->setFiltro(QStringLiteral("DYD_ClaveDire = ? AND DYD_ClaveDepa <> 0"), {Direccion()});
}

} // namespace talvero
