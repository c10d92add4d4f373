/*
 * Searches the assets as the user types and hands the chosen one over to the asset window. Each
 * edit of the box runs Busca, which fills the grid from Activos::BuscaActivos; Enter or a double
 * click in the grid runs Elige, which leaves the key and description in two globals and closes.
 * The window emits no signal with its result, so the globals must be set before it closes. Esc and
 * the exit button also go through cierra, but leave the globals untouched.
 */
#include "assets/ui/frmactivo_buscar.h"

#include "assets/activo.h"
#include "assets/ui/controles_consulta.h"
#include "core/ui/al_abrir.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_errores.h"
#include "core/sesion/session.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"
#include "core/ui/columnas_rejilla.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {

frmActivo_Buscar::frmActivo_Buscar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmActivo_Buscar"));
    setWindowTitle(QStringLiteral("Búsqueda de  Activos"));
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    auto* etiqueta = new QLabel(QStringLiteral("&Buscar"), this);
    etiqueta->setBuddy(txtBuscar);
    arriba->addWidget(etiqueta);
    arriba->addWidget(txtBuscar, 1);
    raiz->addLayout(arriba);
    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setEditable(false);
    FG->setFlexSelectionMode(flexSelectionByRow);
    raiz->addWidget(FG, 1);
    lblNoEncontrado = new QLabel(QStringLiteral("< No se encontraron registros con esas características >"), this);
    lblNoEncontrado->setObjectName(QStringLiteral("lblNoEncontrado"));
    lblNoEncontrado->setStyleSheet(QStringLiteral("QLabel { color: #B00000; }"));
    lblNoEncontrado->hide();
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(lblNoEncontrado);
    abajo->addStretch();
    btnSalir = new QPushButton(QStringLiteral("&Salir"), this);
    btnSalir->setObjectName(QStringLiteral("btnSalir"));
    btnSalir->setAutoDefault(false);
    abajo->addWidget(btnSalir);
    raiz->addLayout(abajo);
    preparaRejilla();
    setTabOrder(txtBuscar, FG);
    setTabOrder(FG, btnSalir);

    // textEdited fires for typing only, not for setText, so Busca can rewrite the box without
    // starting itself again.
    connect(txtBuscar, &QLineEdit::textEdited, this, [this] { Busca(); });
    connect(btnSalir, &QPushButton::clicked, this, [this] { cierra(); });
    connect(FG, &FlexGrid::DblClick, this, [this] { Elige(); });
    connect(FG, &FlexGrid::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        // tecla is a reference: the grid gets 0 back in place of Return. It is written before
        // Elige, which may close the window.
        tecla = 0;
        Elige();
    });
    txtBuscar->installEventFilter(this);
    FG->installEventFilter(this);
    resize(sizeHint());
    AbreCentrada(this, [this] {
        lblNoEncontrado->hide();
        txtBuscar->setFocus(Qt::OtherFocusReason);
    });
}

void frmActivo_Buscar::preparaRejilla()
{
    // The column order is a contract: Elige reads the key from column 0 and the description from
    // column 3, so the rows from BuscaActivos must keep it.
    EncabezaRejilla(FG,
                    {QStringLiteral("Clave"), QStringLiteral("No. Inventario"), QStringLiteral("No. Resguardo"),
                     QStringLiteral("Descripción")},
                    {1000, 1350, 1350, 6500});
}

void frmActivo_Buscar::Busca()
{
    preparaRejilla();
    const QString texto = txtBuscar->text();
    if (texto.isEmpty()) return;
    Activos::ResultadoBusqueda r;
    try {
        r = Activos::BuscaActivos(texto);
    } catch (const std::exception& e) {
        // A failed search is reported here and ends the routine before the box or the message
        // label is touched.
        GLOBALES::ManejaErrorADO(e);
        return;
    }
    // The key and inventory searches read the first nine characters: the box shows what was sought.
    if (r.textoCaja != texto) {
        txtBuscar->setText(r.textoCaja);
        txtBuscar->setCursorPosition(int(r.textoCaja.size()));
    }
    if (r.renglones.isEmpty()) {
        txtBuscar->setFocus(Qt::OtherFocusReason);
        lblNoEncontrado->show();
        return;
    }
    for (const QStringList& renglon : r.renglones)
        FG->AddItem(renglon.join(u'\t'));
    // Row 0 is the header, so the first asset found is row 1; the focus stays in the box and
    // typing can go on.
    FG->Select(1, 0);
    lblNoEncontrado->hide();
}

void frmActivo_Buscar::Elige()
{
    const int fila = FG->Row();
    // Refuses the header and a row outside the grid; the key test below also stops a blank or
    // non-numeric cell, which toInt turns into 0.
    if (fila < 1 || fila >= FG->Rows()) return;
    const qint32 clave = FG->TextMatrix(fila, 0).trimmed().toInt();
    if (clave == 0) return;
    gClaveActivoBuscado = clave;
    gTextoActivoBuscado = FG->TextMatrix(fila, 3);
    cierra();
}

void frmActivo_Buscar::cierra()
{
    // Inside an MDI area the frame is the parent and must be closed itself; closing only this
    // widget would leave the frame behind.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marco->close();
    else
        close();
}

void frmActivo_Buscar::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        cierra();
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool frmActivo_Buscar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Escape) {
            cierra();
            // Returning true consumes the key, so keyPressEvent does not close the window a second
            // time.
            return true;
        }
        // From the search box, Enter or Down goes to the rows found.
        if (objeto == txtBuscar &&
            (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Down) &&
            FG->Rows() > 1) {
            FG->setFocus(Qt::OtherFocusReason);
            FG->Select(1, 0);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace talvero
