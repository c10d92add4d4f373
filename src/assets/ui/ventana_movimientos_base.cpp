/*
 * Gives the asset windows a common frame over VentanaDocumento: how they open, how they ask before
 * closing, and helpers that build boxes, grids and searches. A derived window creates its controls
 * with these helpers and then calls TerminaConstruccion, which hooks the keyboard onto the
 * controls that exist by then. Esc in a hooked control goes through the event filter to
 * keyPressEvent, which puts the exit question. Box entries run through alEntrar, which shares with
 * olvidaEntrada a record of the last text taken from each box.
 */
#include "assets/ui/ventana_movimientos_base.h"

#include "assets/ui/controles_consulta.h"
#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/documento/localizar_busqueda.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"
#include "core/ui/columnas_rejilla.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace talvero {

// Keeps the exit question, its style and the answer that closes, for keyPressEvent to use later.
// The controls are left to the derived window.
VentanaActivosMov::VentanaActivosMov(const QString& nombre, const QString& caption, int ayuda, Salida salida,
                                     QWidget* parent)
    : VentanaDocumento(parent), salida_(std::move(salida))
{
    setObjectName(nombre);
    setWindowTitle(caption);
    setProperty("HelpContextID", ayuda);
    BtnBarra1->hide();
}

// Call it last in the derived constructor: it walks the children present now, and a box or button
// added later would not get the Esc filter.
void VentanaActivosMov::TerminaConstruccion()
{
    rGenerales::InstalaTeclaComoTab(this);
    // Esc anywhere asks to leave: watched after the Enter filter, so seen before it.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || w == FG) w->installEventFilter(this);
}

// Centers the window before AlAbrir runs, and passes that method's result on as the outcome of
// loading.
bool VentanaActivosMov::AlCargar()
{
    GLOBALES::CentraForma(this);
    return AlAbrir();
}

void VentanaActivosMov::AlDescargar()
{
    StatusHint::instance().clear();
}

void VentanaActivosMov::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only the answer held in salida_.cierra closes; with another one the window stays, and
        // the key counts as handled either way.
        if (MsgBox(salida_.pregunta, salida_.estilo, QStringLiteral("CONFIRMAR SALIDA")) == salida_.cierra) Cierra();
        return;
    }
    VentanaDocumento::keyPressEvent(event);
}

bool VentanaActivosMov::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
            // A virtual call, so a derived window's own keyPressEvent sees the key first.
            // Returning true afterwards keeps Esc from reaching the control.
            keyPressEvent(tecla);
            return true;
        }
    }
    return VentanaDocumento::eventFilter(objeto, evento);
}

chameleonButton* VentanaActivosMov::boton(const char* nombre, const QString& texto, const QString& pista)
{
    return BotonActivos(this, nombre, texto, pista);
}

sText* VentanaActivosMov::caja(const char* nombre, int largo, bool digitos, const QString& pista)
{
    auto* c = new sText(this);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setMaxLength(largo);
    if (digitos) c->setEdit(1);
    if (!pista.isEmpty()) c->setPista(pista);
    // Width grows with the length but not below 60: 3 characters give 52, raised to 60, and 6 give
    // 88.
    c->setFixedWidth(std::max(60, 12 * largo + 16));
    return c;
}

QLabel* VentanaActivosMov::etiqueta(const char* nombre)
{
    return EtiquetaNombre(this, QString::fromLatin1(nombre));
}

// Runs `accion` when the box takes a new text, by Enter or by leaving it. Typing 12 and Enter
// records "12" and runs it; the leaving that follows finds the same text and does nothing.
void VentanaActivosMov::alEntrar(sText* caja, const std::function<void()>& accion)
{
    // Enter moves on to the next field, so both ways end in leaving the box: a value already
    // entered is not entered again.
    auto entra = [this, caja, accion] {
        // A box without a record reads as empty, so leaving it blank the first time does not run
        // the action.
        if (caja->text().trimmed() == entradas_.value(caja)) return;
        // Recorded before the action runs, so that focus changes caused by the action do not start
        // it again.
        entradas_[caja] = caja->text().trimmed();
        accion();
    };
    connect(caja, &sText::KeyDown, this, [this, entra](int& tecla, int) {
        // The zero timer lets the key event finish first, and with `this` as context it does not
        // fire once the window is gone.
        if (tecla == vbKeyReturn) QTimer::singleShot(0, this, entra);
    });
    connect(caja, &sText::Validar, this, [this, caja, entra](int, bool&) {
        // Leaving the box with Esc as its last key is not an entry.
        if (caja->UltimaTecla() != vbKeyEscape) QTimer::singleShot(0, this, entra);
    });
}

// Records the present text as already entered, so alEntrar stays quiet until the text changes. Of
// use after code has filled the box itself.
void VentanaActivosMov::olvidaEntrada(sText* caja)
{
    entradas_[caja] = caja->text().trimmed();
}

void VentanaActivosMov::buscaConF3(sText* clave, chameleonButton* porClave, sText* inventario,
                                   chameleonButton* porInventario, const std::function<void(bool)>& busca)
{
    connect(porClave, &chameleonButton::Click, this, [busca] { busca(true); });
    connect(porInventario, &chameleonButton::Click, this, [busca] { busca(false); });
    for (sText* caja : {clave, inventario})
        connect(caja, &sText::KeyDown, this, [caja, clave, busca](int& tecla, int) {
            if (tecla != vbKeyF3) return;
            // Clears the key through the reference, so whoever reads it after this handler no
            // longer finds F3.
            tecla = 0;
            busca(caja == clave);
        });
}

QString VentanaActivosMov::Localiza(const LocalizarCampos& campos)
{
    return EligeConEspera(this, campos);
}

LocalizarCampos VentanaActivosMov::CamposBuscaActivo(const QString& encabezado, bool porClave, int largoClave)
{
    LocalizarCampos c = CamposBusqueda(encabezado, QStringLiteral("INV_Activo"),
                                       porClave ? QStringLiteral("ACT_Clave") : QStringLiteral("ACT_Inventario"),
                                       QStringLiteral("ACT_Descripcion"), largoClave);
    // The type goes with the column chosen above: 1 for the asset key, 2 for the inventory code.
    // Change them together.
    c.TipoFldCve = porClave ? 1 : 2;
    return c;
}

QString VentanaActivosMov::EligeCodigo(const LocalizarCampos& campos)
{
    const QString codigo = Localiza(campos).trimmed();
    // "0" counts as nothing chosen, so callers need to test only for an empty text.
    return codigo == QStringLiteral("0") ? QString() : codigo;
}

void VentanaActivosMov::enfoca(QWidget* w)
{
    EnfocaLuego(w);
}

void VentanaActivosMov::preparaRejilla(const QList<QPair<QString, int>>& columnas, FlexGrid* rejilla)
{
    // Without a grid of its own the caller gets the window's FG prepared.
    FlexGrid* g = rejilla ? rejilla : FG;
    g->setEditable(false);
    g->setFlexSelectionMode(flexSelectionByRow);
    QStringList titulos;
    QList<int> anchos;
    for (const auto& [titulo, ancho] : columnas) {
        titulos << titulo;
        anchos << ancho;
    }
    EncabezaRejilla(g, titulos, anchos);
}

void VentanaActivosMov::llenaRejilla(FlexGrid* rejilla, const QList<QStringList>& renglones)
{
    // Dropping to the heading row first discards the old rows; otherwise a shorter new row would
    // leave old text in its last cells. Texts beyond the last column are ignored.
    rejilla->setRows(1);
    rejilla->setRows(int(renglones.size()) + 1);
    for (int r = 0; r < renglones.size(); ++r)
        for (int c = 0; c < renglones.at(r).size() && c < rejilla->Cols(); ++c)
            rejilla->setTextMatrix(r + 1, c, renglones.at(r).at(c));
}

sText* VentanaActivosMov::cajaDireccion(const char* nombre, QLabel* etiqueta)
{
    sText* c = caja(nombre, 4, true, QStringLiteral("Clave de la dirección de área"));
    c->setToolTip(
        QStringLiteral("Clave de la dirección de área, de 1 a 9999,  0/Nada y Enter = Todas las direcciones."));
    c->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDire"), QStringLiteral("DYD_NombreDD"), true, 4},
        etiqueta, QStringLiteral("Catálogo de DIRECCIONES"));
    // Directorates and departments share this table; a directorate is the row whose department key
    // is 0.
    c->setFiltro(QStringLiteral("DYD_ClaveDepa = 0"));
    return c;
}

sText* VentanaActivosMov::cajaDepartamento(const char* nombre, QLabel* etiqueta)
{
    sText* c = caja(nombre, 6, true, QStringLiteral("Clave del departamento"));
    c->setToolTip(QStringLiteral("Clave del departamento, de 1 a 9999,  0/Nada y Enter = Todos los departamentos."));
    c->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDepa"), QStringLiteral("DYD_NombreDD"), true, 6},
        etiqueta, QStringLiteral("Catálogo de DEPARTAMENTOS"));
    // Until filtraDepartamento is given a directorate, no department key of 0 or more passes this
    // filter.
    c->setFiltro(QStringLiteral("DYD_ClaveDepa < 0"));
    return c;
}

// Call it whenever the directorate changes. With 12 in the box, only rows of directorate 12 pass,
// without its own row, whose department key is 0; an empty box reads as 0 and restores the
// starting filter.
void VentanaActivosMov::filtraDepartamento(sText* direccion, sText* departamento)
{
    const qint32 dire = direccion->text().trimmed().toInt();
    if (dire > 0)
        departamento->setFiltro(QStringLiteral("DYD_ClaveDire = ? AND DYD_ClaveDepa <> 0"), {dire});
    else
        departamento->setFiltro(QStringLiteral("DYD_ClaveDepa < 0"));
}

QLineEdit* VentanaActivosMov::cajaFecha(const char* nombre)
{
    auto* c = new QLineEdit(this);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setInputMask(QStringLiteral("99/99/9999"));
    c->setFixedWidth(100);
    // Starts on today's date. The format has to fit the mask above and the one fechaDe reads.
    c->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    return c;
}

// An unfinished or impossible date such as 31/02/2024 comes back as an invalid QDate, so check
// isValid() before using it.
QDate VentanaActivosMov::fechaDe(const QLineEdit* caja)
{
    return QDate::fromString(caja->text(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace talvero
