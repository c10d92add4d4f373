// A list that refreshes itself "each time it becomes the active window" inside the main window's
// MDI area, offscreen: it does so when the clerk comes back to it from another window, never
// after a message box of the window in front (which would pull the list in front of the request
// it opened and take the keys).
#include "requests/ui/activacion.h"

#include "support/mensajes_foco.h"
#include "support/ventanas.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace talvero::test {
namespace {

TEST(ActivacionTest, AMessageBoxOfTheWindowInFrontWakesNoListBehindIt)
{
    UiQueTomaElFoco mensajes;
    ScopedUi instalada{&mensajes};
    QMainWindow principal;
    auto* mdi = new QMdiArea(&principal);
    principal.setCentralWidget(mdi);
    principal.resize(800, 600);

    // The list: on each activation it refreshes and puts the focus in its first box, as the
    // authorisation lists do.
    auto* lista = new QWidget;
    auto* filtro = new QLineEdit(lista);
    (new QVBoxLayout(lista))->addWidget(filtro);
    int activaciones = 0;
    AlActivarse(lista, [&] {
        ++activaciones;
        filtro->setFocus(Qt::OtherFocusReason);
    });
    QMdiSubWindow* marcoLista = mdi->addSubWindow(lista);
    // The request it opened, in front.
    auto* solicitud = new QWidget;
    auto* caja = new QLineEdit(solicitud);
    (new QVBoxLayout(solicitud))->addWidget(caja);
    QMdiSubWindow* marcoSolicitud = mdi->addSubWindow(solicitud);
    muestraActiva(principal);
    marcoLista->show();
    mdi->setActiveSubWindow(marcoLista);
    QApplication::processEvents();
    marcoSolicitud->show();
    mdi->setActiveSubWindow(marcoSolicitud);
    caja->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    activaciones = 0;

    for (int i = 0; i < 3; ++i)
        MsgBox(QStringLiteral("Aviso %1").arg(i));
    QApplication::processEvents();
    EXPECT_EQ(mensajes.messages().size(), 3);
    EXPECT_EQ(activaciones, 0);
    EXPECT_EQ(mdi->activeSubWindow(), marcoSolicitud);
    EXPECT_EQ(QApplication::focusWidget(), caja);

    // The clerk goes back to the list: it refreshes once.
    mdi->setActiveSubWindow(marcoLista);
    QApplication::processEvents();
    EXPECT_EQ(activaciones, 1);
    // Its own message box brings no second refresh.
    MsgBox(QStringLiteral("Aviso de la lista"));
    QApplication::processEvents();
    EXPECT_EQ(activaciones, 1);
}

} // namespace
} // namespace talvero::test
