// The filter panel of the stock report windows.
#include "inventory/ui/panelfiltros.h"

#include "controls/statushint.h"
#include "controls/ui/rmframe.h"
#include "core/platform/ui.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/localizar.h"
#include "core/ui/menumodulo_ui.h"
#include "inventory/ui/ventanainventario.h"
#include "mainwin/ui/administracion_ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace talvero::Inventario {

namespace {

// The boxes of the classification levels, from the line down, and their grouping boxes.
constexpr std::array<int, 4> kCajasNivel{15, 17, 18, 19};
// These and the array below hold Check2 indexes, line first. In the long layout of grouping boxes
// the four levels sit at 4 to 7 in order; in the six-box layout "Sublinea" comes first and "Línea"
// second, hence 1, 0, 2, 3. Changing the order of the texts in construyeOpciones means changing
// these too, or aplicaNiveles would enable and rename the wrong box.
constexpr std::array<int, 4> kAgrupacionNivel{4, 5, 6, 7};
constexpr std::array<int, 4> kAgrupacionNivelResumen{1, 0, 2, 3};

// The boxes of a filter's lists, each with its field; a product level's box counts only while
// it is enabled.
struct CajaFiltro {
    // Index into sText1, which is also the number in the box's object name.
    int caja;
    // A pointer to member, so that Filtros reads and Devuelve writes the same field through one
    // table and the two cannot drift apart.
    QString FiltrosReporte::*campo;
    bool nivel = false;
};
// The date boxes 0 and 1 are absent because Filtros reads them as dates, and the attribute boxes 5
// to 14 because no field receives them. A new list box needs a row here to reach the report and to
// be restored afterwards.
const CajaFiltro kCajasFiltro[] = {
    {2, &FiltrosReporte::almacenes},         {3, &FiltrosReporte::productos},
    {4, &FiltrosReporte::generos},           {15, &FiltrosReporte::lineas, true},
    {16, &FiltrosReporte::agrupadores},      {17, &FiltrosReporte::sublineas, true},
    {18, &FiltrosReporte::ssublineas, true}, {19, &FiltrosReporte::sssublineas, true},
    {20, &FiltrosReporte::ubicaciones},      {21, &FiltrosReporte::proveedores},
};
// The stock checks, in their boxes' order.
constexpr std::array<bool FiltrosReporte::*, 3> kExistencias{
    &FiltrosReporte::conExistencia, &FiltrosReporte::sinExistencia, &FiltrosReporte::negativos};

// The minimum width gives the captions of the grid a common left column; the caption between the
// two date boxes sets it back to zero, as it stands inside a row.
QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setMinimumWidth(86);
    return l;
}

// A parent box may hold a whole list, but the catalogue search takes a single key per parent
// level, so one number is drawn from the text.
qlonglong numeroInicial(const QLineEdit* caja)
{
    return MenuModulo::ValLargo(caja->text().trimmed());
}

} // namespace

// The order of construction matters: aplicaNiveles dereferences the level boxes and the grouping
// boxes without a null test, so both halves must be built first. The defaults and the signal
// connections come after that, when the optional widgets are known to exist or to be null.
PanelFiltros::PanelFiltros(const Configuracion& configuracion, QWidget* parent) : QWidget(parent), c_(configuracion)
{
    setObjectName(QStringLiteral("PanelFiltros"));
    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(construyeCajas(), 3);
    raiz->addWidget(construyeOpciones(), 2);
    aplicaNiveles();

    // Defaults.
    const QDate hoy = QDate::currentDate();
    // The casts in the other branch rely on construyeCajas having made boxes 0 and 1 as CajaFecha
    // for a range. The range starts at the first of the current month and ends today: opened on
    // the 17th of May, it shows 1 May to 17 May.
    if (c_.fechas == Fechas::AnioMes) {
        sText1[0]->setText(hoy.toString(QStringLiteral("yyyy")));
        sText1[1]->setText(hoy.toString(QStringLiteral("MM")));
    } else {
        static_cast<CajaFecha*>(sText1[0])->setFecha(QDate(hoy.year(), hoy.month(), 1));
        static_cast<CajaFecha*>(sText1[1])->setFecha(hoy);
    }
    sText1[2]->setText(QStringLiteral("1"));
    if (stextFECHA) static_cast<CajaFecha*>(stextFECHA)->setFecha(hoy);
    if (slblFECHA) slblFECHA->setText(GLOBALES::PeriodoEnLetra(hoy, QDate()));

    // Depending on the configuration some slots have no box, so each is tested before use. The
    // event filter installed here is what brings F2, F3 and the product code keys to this class.
    for (int i = 0; i < 22; ++i) {
        QLineEdit* caja = sText1[size_t(i)];
        if (!caja) continue;
        Administracion::PonAyuda(caja, ayuda(i));
        caja->installEventFilter(this);
    }
    if (stextFECHA) Administracion::PonAyuda(stextFECHA, QStringLiteral("Fecha de las Existencias"));
    // MesValidado uses stextFECHA without testing it, so it may be connected only when the cut-off
    // date box exists.
    if (c_.fechas == Fechas::AnioMes && c_.fechaCorte)
        connect(sText1[1], &QLineEdit::editingFinished, this, &PanelFiltros::MesValidado);
    // The label is created inside the cut-off date branch of construyeCajas, so its presence
    // implies that stextFECHA exists too. An invalid date leaves the previous wording in place.
    if (slblFECHA)
        connect(stextFECHA, &QLineEdit::editingFinished, this, [this] {
            const QDate d = static_cast<CajaFecha*>(stextFECHA)->Fecha();
            if (d.isValid()) slblFECHA->setText(GLOBALES::PeriodoEnLetra(d, QDate()));
        });
    // Box 19 is left out because it is the deepest level and has nothing below it to enable or
    // disable.
    for (int caja : {15, 17, 18})
        connect(sText1[size_t(caja)], &QLineEdit::editingFinished, this, [this, caja] { NivelValidado(caja); });
    rGenerales::InstalaTeclaComoTab(this);
}

QWidget* PanelFiltros::construyeCajas()
{
    auto* caja = new QWidget(this);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(4);
    const bool rango = c_.fechas == Fechas::Rango;
    // Makes box i and records it in sText1 under its own index. In a range, boxes 0 and 1 must be
    // CajaFecha, since later code casts them to it statically; they keep their own width, while
    // plain boxes get the fixed one.
    const auto nueva = [&](int i, int ancho) {
        auto* e = (rango && i <= 1) ? new CajaFecha(caja) : new QLineEdit(caja);
        e->setObjectName(QStringLiteral("sText1_%1").arg(i));
        if (!(rango && i <= 1)) e->setFixedWidth(ancho);
        sText1[size_t(i)] = e;
        return e;
    };
    const auto nuevaEtiqueta = [&](int i, const QString& texto) {
        sLabel1[size_t(i)] = etiqueta(texto, caja);
        sLabel1[size_t(i)]->setObjectName(QStringLiteral("sLabel1_%1").arg(i));
        return sLabel1[size_t(i)];
    };
    int fila = 0;
    // The year and month (or the range).
    rejilla->addWidget(nuevaEtiqueta(2, rango ? QStringLiteral("Fecha Del") : QStringLiteral("Año")), fila, 0);
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(nueva(0, 60));
    fechas->addSpacing(12);
    fechas->addWidget(nuevaEtiqueta(3, rango ? QStringLiteral("Al") : QStringLiteral("Mes")));
    sLabel1[3]->setMinimumWidth(0);
    fechas->addSpacing(6);
    fechas->addWidget(nueva(1, 40));
    fechas->addStretch();
    rejilla->addLayout(fechas, fila++, 1);
    if (!rango) {
        sText1[0]->setMaxLength(4);
        sText1[1]->setMaxLength(2);
    }
    // Adds one caption and box on the current grid row. The row is advanced only with the box, so
    // the caption has to be added first. The caption index is passed separately because it does
    // not always match the box: box 15 uses caption 1, for instance.
    const auto lista = [&](int i, int etiquetaIndice, const QString& texto, int ancho = 260) {
        rejilla->addWidget(nuevaEtiqueta(etiquetaIndice, texto), fila, 0);
        rejilla->addWidget(nueva(i, ancho), fila++, 1);
    };
    lista(2, 0, QStringLiteral("Almacén"), 160);
    lista(3, 4, QStringLiteral("Producto"), 300);
    // Without the catalogues this box, like 16, 20 and 21, is never created and its slot stays
    // null; Filtros then returns an empty text for its field.
    if (c_.catalogos) lista(4, 5, QStringLiteral("Género"));
    lista(15, 1, QStringLiteral("Línea"));
    if (c_.catalogos) lista(16, 16, QStringLiteral("Agrupador"));
    lista(17, 17, QStringLiteral("Sublinea"));
    lista(18, 18, QStringLiteral("SSlinea"));
    lista(19, 19, QStringLiteral("SSSlinea"));
    if (c_.catalogos) {
        lista(20, 20, QStringLiteral("Ubicación"));
        lista(21, 21, QStringLiteral("Proveedor"));
    }
    if (c_.fechaCorte) {
        rejilla->addWidget(nuevaEtiqueta(22, QStringLiteral("Existencias al...")), fila, 0);
        auto* corte = new QHBoxLayout;
        stextFECHA = new CajaFecha(caja);
        stextFECHA->setObjectName(QStringLiteral("stextFECHA"));
        corte->addWidget(stextFECHA);
        if (c_.fechaEnLetra) {
            slblFECHA = new QLabel(caja);
            slblFECHA->setObjectName(QStringLiteral("slblFECHA"));
            corte->addWidget(slblFECHA);
        }
        corte->addStretch();
        rejilla->addLayout(corte, fila++, 1);
    }
    sLabel2 = new QLabel(c_.fechaEnLetra
                             ? QStringLiteral("Escriba los rangos separados por guión ó los  intervalos separados "
                                              "por coma. Ejemplo 1,3,5-12,14,20-23")
                             : QStringLiteral("Escriba los rangos separados por guión       ó los  intervalos "
                                              "separados por coma.     Ejemplo 1,3,5-12,14,20-23"),
                         caja);
    sLabel2->setObjectName(QStringLiteral("sLabel2"));
    sLabel2->setWordWrap(true);
    sLabel2->setStyleSheet(QStringLiteral("color: #1f4e8c;"));

    auto* columna = new QVBoxLayout(caja);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(Administracion::Marco(QStringLiteral("Filtros"), rejilla, caja));
    if (c_.catalogos) {
        // The additional attributes: nothing enables them.
        auto* atributos = new QGridLayout;
        for (int i = 5; i <= 14; ++i) {
            auto* e = new QLineEdit(caja);
            e->setObjectName(QStringLiteral("sText1_%1").arg(i));
            e->setEnabled(false);
            sText1[size_t(i)] = e;
            // Ten boxes in two columns of five, filled downwards: box 12 gives 7 % 5 = 2 and 7 / 5
            // = 1, so it goes in the third row of the second column.
            atributos->addWidget(e, (i - 5) % 5, (i - 5) / 5);
        }
        columna->addWidget(Administracion::Marco(QStringLiteral("Atributos Adicionales"), atributos, caja));
    }
    columna->addWidget(sLabel2);
    columna->addStretch();
    return caja;
}

// The radio buttons share the array Option1: 0 and 1 are the order, and from 2 on come the
// valuation or the stock test, whichever the configuration asks for. Filtros subtracts that 2
// again to obtain the choice, so the offset must stay the same in both places.
QWidget* PanelFiltros::construyeOpciones()
{
    auto* caja = new QWidget(this);
    auto* columna = new QVBoxLayout(caja);
    columna->setContentsMargins(0, 0, 0, 0);
    const auto radio = [&](int i, const QString& texto) {
        Option1[size_t(i)] = new QRadioButton(texto, caja);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        return Option1[size_t(i)];
    };
    // When this frame is left out the Check1 slots stay null, and Filtros and Devuelve test
    // Check1[0] on behalf of all three.
    if (c_.existencia) {
        auto* l = new QVBoxLayout;
        const char* const textos[3] = {"Con Existencia", "Sin Existencia", "Negativos"};
        for (int i = 0; i < 3; ++i) {
            Check1[size_t(i)] = new QCheckBox(QString::fromUtf8(textos[i]), caja);
            Check1[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
            l->addWidget(Check1[size_t(i)]);
        }
        Check1[0]->setChecked(true);
        columna->addWidget(Administracion::Marco(QStringLiteral("Existencia"), l, caja));
    }
    {
        auto* l = new QVBoxLayout;
        // An explicit group for each question keeps the order choice independent of the other
        // radio buttons, which Qt would otherwise make exclusive with those of the same parent.
        auto* grupo = new QButtonGroup(caja);
        for (int i = 0; i < 2; ++i) {
            l->addWidget(radio(i, i == 0 ? QStringLiteral("Alfabético") : QStringLiteral("Numérico")));
            grupo->addButton(Option1[size_t(i)]);
        }
        Option1[c_.alfabetico ? 0 : 1]->setChecked(true);
        columna->addWidget(Administracion::Marco(QStringLiteral("Orden"), l, caja));
    }
    if (c_.opciones == Opciones::Valuacion) {
        auto* l = new QVBoxLayout;
        auto* grupo = new QButtonGroup(caja);
        const char* const textos[4] = {"Sin Costo", "Costo Promedio", "Ultima Compra", "Precio Venta"};
        for (int i = 0; i < 4; ++i) {
            l->addWidget(radio(i + 2, QString::fromUtf8(textos[i])));
            grupo->addButton(Option1[size_t(i) + 2]);
        }
        // Option1[3] is the second text, "Costo Promedio", which Filtros reports as valuacion 1.
        Option1[3]->setChecked(true);
        columna->addWidget(Administracion::Marco(QStringLiteral("Valuar a"), l, caja));
    } else if (c_.opciones == Opciones::Prueba) {
        auto* l = new QGridLayout;
        auto* grupo = new QButtonGroup(caja);
        const char* const textos[9] = {"> Máximo", "= Máximo",     "< Máximo",     "> Mínimo",    "= Mínimo",
                                       "< Mínimo", "> P. Reorden", "= P. Reorden", "< P. Reorden"};
        for (int i = 0; i < 9; ++i) {
            // Filled by columns, so each limit has its own column and each comparison its own row:
            // "= Mínimo" is i = 4, placed at row 1, column 1, and stored as Option1[6].
            l->addWidget(radio(i + 2, QString::fromUtf8(textos[i])), i % 3, i / 3);
            grupo->addButton(Option1[size_t(i) + 2]);
        }
        Option1[10]->setChecked(true);
        columna->addWidget(Administracion::Marco(QStringLiteral("Imprimir Existencia"), l, caja));
    }
    // The grouping boxes: exactly one stays ticked.
    auto* l = new QGridLayout;
    agrupaciones_ = new QButtonGroup(caja);
    // Exclusivity makes these check boxes behave like radio buttons: ticking one unticks the
    // previous one, and a click on the ticked box does not clear it.
    agrupaciones_->setExclusive(true);
    QStringList textos;
    if (c_.seisAgrupaciones)
        textos = {QStringLiteral("Sublinea"),       QStringLiteral("Línea"),    QStringLiteral("Subsublinea"),
                  QStringLiteral("Subsubsublinea"), QStringLiteral("Producto"), QStringLiteral("Almacén")};
    else
        textos = {QStringLiteral("Producto"),    QStringLiteral("Agrupador"),      QStringLiteral("Género"),
                  QStringLiteral("Proveedor"),   QStringLiteral("Línea"),          QStringLiteral("Sublinea"),
                  QStringLiteral("Subsublinea"), QStringLiteral("Subsubsublinea"), QStringLiteral("Ubicación")};
    const int total = c_.seisAgrupaciones ? 6 : 19;
    for (int i = 0; i < total; ++i) {
        // From 9 on there is no entry in the text list, so this flag also guards the textos.at(i)
        // calls. Those boxes are numbered from one in the second column: i = 12 becomes "Atributo
        // 4" on row 3.
        const bool atributo = i >= 9;
        auto* b = new QCheckBox(atributo ? QStringLiteral("Atributo %1").arg(i - 8) : textos.at(i), caja);
        b->setObjectName(QStringLiteral("Check2_%1").arg(i));
        if (atributo) {
            b->setEnabled(false);
            b->setToolTip(QStringLiteral("Habilite esta opción si desea que el reporte se agrupe por este Atributo"));
        } else if (!c_.seisAgrupaciones) {
            b->setToolTip(QStringLiteral("Habilite esta opción si desea que el reporte se agrupe por ") + textos.at(i));
        }
        Check2[size_t(i)] = b;
        // The index doubles as the button's id, which Filtros returns as the grouping. The meaning
        // of that number therefore depends on the layout: 0 is "Sublinea" with six boxes and
        // "Producto" with nineteen.
        agrupaciones_->addButton(b, i);
        l->addWidget(b, atributo ? i - 9 : i, atributo ? 1 : 0);
    }
    // The configured index must belong to a box built above, that is below 6 or below 19 according
    // to the layout, because the slot is dereferenced without a test.
    Check2[size_t(c_.agrupacion)]->setChecked(true);
    connect(agrupaciones_, &QButtonGroup::idClicked, this, [] { StatusHint::instance().clear(); });
    columna->addWidget(Administracion::Marco(QStringLiteral("Opciones de Impresión"), l, caja));
    columna->addStretch();
    return caja;
}

// Maps a level counted from 0 to its caption: the line uses sLabel1[1], and levels 1 to 3 use
// captions 17 to 19.
QLabel* PanelFiltros::etiquetaNivel(int n) const
{
    return sLabel1[size_t(n == 0 ? 1 : 16 + n)];
}

// Applies the product level settings to both the filter box and the grouping box of each level. A
// level not in use is disabled and keeps its built-in caption; one in use takes the configured
// name unless that is blank. Names are asked for from 1, while the loop counts from 0.
void PanelFiltros::aplicaNiveles()
{
    const std::array<bool, 4> usa{Parametros.EMP_Linea, Parametros.EMP_Slinea, Parametros.EMP_SSlinea,
                                  Parametros.EMP_SSSlinea};
    const std::array<int, 4>& agrupacion = c_.seisAgrupaciones ? kAgrupacionNivelResumen : kAgrupacionNivel;
    for (int n = 0; n < 4; ++n) {
        QLineEdit* caja = sText1[size_t(kCajasNivel[size_t(n)])];
        caja->setEnabled(usa[size_t(n)]);
        Check2[size_t(agrupacion[size_t(n)])]->setEnabled(usa[size_t(n)]);
        const QString nombre = Parametros.NombreNivelProducto(n + 1);
        if (usa[size_t(n)] && !nombre.trimmed().isEmpty()) {
            etiquetaNivel(n)->setText(nombre);
            Check2[size_t(agrupacion[size_t(n)])]->setText(nombre);
        }
    }
}

// A list or range in one level makes the deeper levels meaningless as a filter, since their keys
// depend on a single parent. Leaving the line box with "3-5" disables boxes 17, 18 and 19; their
// text stays visible but Filtros ignores it. With a single key such as "3", the deeper levels in
// use are enabled again.
void PanelFiltros::NivelValidado(int caja)
{
    const int desde = int(std::find(kCajasNivel.begin(), kCajasNivel.end(), caja) - kCajasNivel.begin());
    const QString texto = sText1[size_t(caja)]->text();
    const bool lista = texto.contains(u'-') || texto.contains(u',');
    for (int n = desde + 1; n < 4; ++n) {
        QLineEdit* profunda = sText1[size_t(kCajasNivel[size_t(n)])];
        if (lista)
            profunda->setEnabled(false);
        else if (UsaNivel(n + 1))
            profunda->setEnabled(true);
    }
}

void PanelFiltros::MesValidado()
{
    const QString texto = sText1[1]->text().trimmed();
    const int mes = int(MenuModulo::ValLargo(texto));
    if (mes == QDate::currentDate().month() && !texto.isEmpty()) return;
    auto* corte = static_cast<CajaFecha*>(stextFECHA);
    if (texto.isEmpty()) {
        corte->clear();
        if (slblFECHA) slblFECHA->setText(sText1[0]->text());
        return;
    }
    const int anio = int(MenuModulo::ValLargo(sText1[0]->text().trimmed()));
    // A month outside 1 to 12 gives an invalid date, and the method returns with the cut-off date
    // unchanged. The first day is built before the last because daysInMonth needs a valid date:
    // February 2024 yields 29, so the cut-off becomes 29/02/2024.
    const QDate primero(anio, mes, 1);
    if (!primero.isValid()) return;
    const QDate ultimo(anio, mes, primero.daysInMonth());
    corte->setFecha(ultimo);
    if (slblFECHA) slblFECHA->setText(GLOBALES::PeriodoEnLetra(ultimo, QDate()));
}

// Opens the catalogue that belongs to the box and adds the chosen key to its text. The switch only
// describes the catalogue; the search itself and the handling of the answer are common to all of
// them.
void PanelFiltros::Busca(int caja)
{
    struct Catalogo {
        QString encabezado, tabla, clave, descripcion;
        int largo = 4;
        int niveles = 1;
    };
    // The product's levels, line first: each lists the children of the keys its parent boxes
    // lead with.
    static const char* const kTablasNivel[] = {"GEN_Linea", "GEN_SubLinea", "GEN_SubSubLinea", "GEN_SubSubSubLinea"};
    static const char* const kPrefijosNivel[] = {"LIN", "SLI", "SSL", "SSS"};
    Catalogo k;
    switch (caja) {
    case 15:
    case 17:
    case 18:
    case 19: {
        // The position of the box among the levels selects the table and the field prefix. It also
        // sets niveles: box 18 is n = 2, so niveles is 3 and the search below receives a line and
        // a sub-line.
        const int n = int(std::find(kCajasNivel.begin(), kCajasNivel.end(), caja) - kCajasNivel.begin());
        const QString prefijo = QLatin1String(kPrefijosNivel[n]);
        k = {QStringLiteral("Catálogo de ") + etiquetaNivel(n)->text(),
             QLatin1String(kTablasNivel[n]),
             prefijo + QStringLiteral("_Clave"),
             prefijo + QStringLiteral("_Descripcion"),
             4,
             n + 1};
        break;
    }
    case 3:
        k = {QStringLiteral("Catálogo de PRODUCTOS"),     QStringLiteral("GEN_Producto"),
             QStringLiteral("GEN_Producto.PRD_Codigo"),   QStringLiteral("PRD_Descripcion"),
             int(Parametros.EMP_SegmentoProducto.size()), 1};
        break;
    case 4:
        k = {QStringLiteral("Catálogo de GENEROS de PRODUCTOS"), QStringLiteral("GEN_TipoProducto"),
             QStringLiteral("TIP_Clave"), QStringLiteral("TIP_Descripcion")};
        break;
    case 16:
        k = {QStringLiteral("Catálogo de ARUPADOR de PRODUCTOS"), QStringLiteral("GEN_AgrupadorProducto"),
             QStringLiteral("AGP_Clave"), QStringLiteral("AGP_Descripcion")};
        break;
    case 21:
        k = {QStringLiteral("Catálogo de PROVEEDORES"), QStringLiteral("GEN_Proveedor"), QStringLiteral("PRO_Clave"),
             QStringLiteral("PRO_Nombre"), 7};
        break;
    case 2:
        if (!c_.buscaAlmacen) return;
        k = {QStringLiteral("Catálogo de Almacenes"), QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"),
             QStringLiteral("ALM_Nombre")};
        break;
    // Boxes without a catalogue end here, such as the dates, the location and the attributes. So
    // does the index past the end that eventFilter passes when the widget is not in sText1, which
    // keeps the array access further down within range.
    default:
        return;
    }
    LocalizarCampos busca = CamposBusqueda(k.encabezado, k.tabla, k.clave, k.descripcion, k.largo);
    busca.TipoFldCve = caja == 3 ? (Parametros.EMP_TipoCodigoProducto ? 1 : 0) : 1;
    if (caja == 2) {
        // The warehouse catalogue is limited to the rows of gEmpClave, handed over as a value for
        // the placeholder and not written into the condition.
        busca.FldFiltro = QStringLiteral("EMP_Clave = ?");
        busca.FldFiltroValores = {gEmpClave};
    }
    // A sub-level lists the children of the keys its parent boxes lead with.
    busca.FldFind = k.niveles;
    // The conditions accumulate: each deeper level adds its own parent key to those above, because
    // a sub-level is searched within its whole chain of parents.
    if (k.niveles >= 2) {
        busca.FldSCve = QStringLiteral("LIN_Clave");
        busca.FldSVal = numeroInicial(sText1[15]);
    }
    if (k.niveles >= 3) {
        busca.FldSSCve = QStringLiteral("SLI_Clave");
        busca.FldSSVal = numeroInicial(sText1[17]);
    }
    if (k.niveles >= 4) {
        busca.FldSSSCve = QStringLiteral("SSL_Clave");
        busca.FldSSSVal = numeroInicial(sText1[18]);
    }
    const QString elegida = Localizar::Elige(window(), busca);
    // Every key but the product's is treated as a number; the product code is one or not according
    // to EMP_TipoCodigoProducto. An empty answer, "0" or a numeric key that is not positive leaves
    // the box as it was.
    const bool numerica = caja != 3 || Parametros.EMP_TipoCodigoProducto;
    if (elegida.isEmpty() || (numerica && elegida.toLongLong() <= 0) || elegida == u"0") return;
    QLineEdit* e = sText1[size_t(caja)];
    const QString actual = e->text();
    // A pick adds to the text and does not replace it. In the warehouse box the comma is supplied,
    // so "1" and a pick of 3 give "1,3". In the others the typed separator decides between list
    // and range: "5-" and a pick of 12 give "5-12".
    e->setText(actual.isEmpty() ? elegida : actual + (caja == 2 ? QStringLiteral(",") : QString()) + elegida);
    MenuModulo::PonFoco(e, true);
    e->setCursorPosition(int(e->text().size()));
}

// Handles a key in the product box before the box itself sees it; true means the key is consumed.
// An empty box, or a key that produces no text such as an arrow, is passed through untouched.
bool PanelFiltros::tecleaCodigo(QLineEdit* caja, QKeyEvent* tecla)
{
    const QString t = tecla->text();
    if (caja->text().isEmpty() || t.isEmpty()) return false;
    const QChar ch = t.at(0);
    // Tab leaves the box as Enter does: the codes rewritten, the key let through.
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Tab ||
                       tecla->key() == Qt::Key_Backtab;
    if (!enter && ch != u'-' && ch != u',') {
        const bool aceptada = ch.isDigit() || (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || ch == u' ' ||
                              tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Escape;
        return !aceptada;
    }
    // The text with the typed separator rewritten code by code in the product code's form.
    const QString texto = caja->text().trimmed() + (enter ? QString() : QString(ch));
    QString nuevo, codigo;
    for (QChar c : texto) {
        if (c == u'-' || c == u',') {
            int modo = 0;
            GLOBALES::ValidaCodigoNiveles(codigo, modo);
            nuevo += codigo + c;
            codigo.clear();
        } else {
            codigo += c;
        }
    }
    // The last code has no separator after it when the box is left with Enter or Tab, so it is
    // rewritten here. After a typed separator nothing remains for this step.
    if (!codigo.isEmpty()) {
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        nuevo += codigo;
    }
    caja->setText(nuevo);
    caja->setCursorPosition(int(nuevo.size()));
    // A typed separator is already in the new text, so its key is consumed to avoid entering it
    // twice; Enter and Tab go on to move the focus.
    return !enter;
}

// F2 and F3 are consumed even in a box without a catalogue. Leaving a box clears the hint if so
// configured, but the event still continues, as QLineEdit needs it for its own focus handling.
bool PanelFiltros::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (caja && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_F2 || tecla->key() == Qt::Key_F3) {
            const int i = int(std::find(sText1.begin(), sText1.end(), caja) - sText1.begin());
            Busca(i);
            return true;
        }
        if (c_.codigosTecleados && caja == sText1[3]) return tecleaCodigo(caja, tecla);
    }
    if (caja && evento->type() == QEvent::FocusOut && c_.limpiaAyudaAlSalir) StatusHint::instance().clear();
    return QWidget::eventFilter(objeto, evento);
}

QString PanelFiltros::ayuda(int caja)
{
    // The hint of each box that has one.
    static const std::pair<int, const char*> kAyudas[] = {
        {0, "Indique de que año requiere la información. <Enter> = año actual"},
        {1, "Indique de que mes requiere se imprima el Reporte. <Enter> = Mes actual"},
        {2, "Indique de que almacén requiere se imprima el Reporte. <Enter> = Reporte Global"},
        {3, "Indique el Producto o rangos de productos que requiere se impriman. <Enter>=Todos los Productos"},
        {4, "Indique de que género o géneros requiere se imprima el reporte de existencias."},
        {15, "Indique de que línea o líneas requiere se imprima el reporte de existencias"},
        {16, "Indique de que agrupador o agrupadores requiere se imprima el reporte de existencias."},
        {17, "Indique de que Sublínea o Sublíneas requiere se imprima el reporte de existencias"},
        {18, "Indique de que SSublínea o SSublíneas requiere se imprima el reporte de existencias"},
        {19, "Indique de que SSSublínea o SSSublíneas requiere se imprima el reporte de existencias"},
        {20, "Indique de que ubicación o ubicaciones requiere se imprima el reporte de existencias."},
        {21, "Indique el proveedor o  proveedores requiere se impriman "},
    };
    for (const auto& [c, texto] : kAyudas)
        if (c == caja) return QString::fromUtf8(texto);
    return {};
}

// Collects the panel's state without validating it: dates are copied as they are, so FechasValidas
// is the place where wrong ones are caught.
FiltrosReporte PanelFiltros::Filtros() const
{
    FiltrosReporte f;
    for (const CajaFiltro& k : kCajasFiltro) {
        const QLineEdit* e = sText1[size_t(k.caja)];
        // A level box that is disabled, by the settings or by a list in a level above, may still
        // hold text; it is returned as empty so that a filter the user cannot edit does not act on
        // the report.
        f.*k.campo = e && (!k.nivel || e->isEnabled()) ? e->text() : QString();
    }
    if (stextFECHA) f.fechaCorte = static_cast<CajaFecha*>(stextFECHA)->Fecha();
    if (c_.fechas == Fechas::Rango) {
        f.fechaDel = static_cast<CajaFecha*>(sText1[0])->Fecha();
        f.fechaAl = static_cast<CajaFecha*>(sText1[1])->Fecha();
    }
    if (Check1[0])
        for (size_t i = 0; i < kExistencias.size(); ++i)
            f.*kExistencias[i] = Check1[i]->isChecked();
    f.alfabetico = Option1[0]->isChecked();
    // checkedId gives -1 when no box is ticked, which is raised to 0, the first grouping.
    f.agrupacion = std::max(0, agrupaciones_->checkedId());
    if (c_.opciones == Opciones::Valuacion)
        for (int i = 2; i <= 5; ++i)
            if (Option1[size_t(i)]->isChecked()) f.valuacion = i - 2;
    if (c_.opciones == Opciones::Prueba)
        for (int i = 2; i <= 10; ++i)
            if (Option1[size_t(i)]->isChecked()) f.prueba = i - 2;
    return f;
}

// Restores the list texts and the stock checks from a filter; the dates, the order, the grouping
// and the other options stay as they are on screen. Disabled boxes are skipped, since Filtros may
// have reported them as empty while they still hold text.
void PanelFiltros::Devuelve(const FiltrosReporte& f)
{
    for (const CajaFiltro& k : kCajasFiltro)
        if (QLineEdit* e = sText1[size_t(k.caja)]; e && e->isEnabled()) e->setText(f.*k.campo);
    if (Check1[0])
        for (size_t i = 0; i < kExistencias.size(); ++i)
            Check1[i]->setChecked(f.*kExistencias[i]);
}

// Tells the user about the first problem found, puts the focus on the box concerned and returns
// false. The year and month boxes are not examined here.
bool PanelFiltros::FechasValidas()
{
    if (c_.fechas == Fechas::Rango) {
        const QDate del = static_cast<CajaFecha*>(sText1[0])->Fecha();
        const QDate al = static_cast<CajaFecha*>(sText1[1])->Fecha();
        if (!del.isValid() || !al.isValid() || del > al) {
            MsgBox(
                QStringLiteral("Las fechas del rango deben escribirse DD/MM/AAAA y la primera no puede ser posterior a "
                               "la segunda, verifique..."),
                vbInformation, QStringLiteral("FECHAS"));
            // If the first date is valid, the fault lies with the second, either unreadable or too
            // early: from 10/05 to 01/05 sends the focus to the second box.
            MenuModulo::PonFoco(sText1[del.isValid() ? 1 : 0], true);
            return false;
        }
    }
    if (stextFECHA && !static_cast<CajaFecha*>(stextFECHA)->Fecha().isValid()) {
        MsgBox(QStringLiteral("Escriba la fecha de las existencias como DD/MM/AAAA, verifique..."), vbInformation,
               QStringLiteral("FECHAS"));
        MenuModulo::PonFoco(stextFECHA, true);
        return false;
    }
    return true;
}

} // namespace talvero::Inventario
