/*
 * Keeps one process-wide pointer to the main window and places, shows, finds and closes forms
 * relative to it. Registration sets that pointer and gives GLOBALES a session-end callback;
 * centring reads the pointer back on each call. Moving, showing and closing first ask mdiFrameOf
 * whether the form sits in an MDI frame, and then act on the frame's position and closing instead
 * of the form's.
 */
#include "core/ui/ventanas.h"

#include "core/servicios/globales_errores.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace talvero {

namespace {

// The QPointer turns null by itself when the window is destroyed, so readers get null and not a
// dangling address.
QPointer<QWidget>& mainWindowPointer()
{
    static QPointer<QWidget> window;
    return window;
}

// The part of the main window that its child windows share.
QWidget* clientArea(QWidget* main)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(main);
    QWidget* central = mainWindow ? mainWindow->centralWidget() : nullptr;
    if (auto* area = qobject_cast<QMdiArea*>(central)) return area->viewport();
    return central ? central : main;
}

QMdiSubWindow* mdiFrameOf(QWidget* form)
{
    // Looks at the direct parent only; a widget nested deeper inside an MDI child yields null.
    return form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
}

QPoint centredIn(const QSize& client, const QSize& form)
{
    // Each half is truncated separately, and a larger form gives a negative offset: client 800,
    // form 1000 gives 400 - 500 = -100.
    return {client.width() / 2 - form.width() / 2, client.height() / 2 - form.height() / 2};
}

} // namespace

void registerMainWindow(QWidget* mainWindow, std::function<void()> unload)
{
    mainWindowPointer() = mainWindow;
    if (!mainWindow) {
        GLOBALES::setMainWindowUnload({});
        return;
    }
    QPointer<QWidget> guarded(mainWindow);
    GLOBALES::setMainWindowUnload([guarded, unload = std::move(unload)] {
        if (!guarded) return;
        if (unload)
            unload();
        else
            guarded->close();
    });
    // By now the pointer is null unless another window has been registered since, whose callback
    // must stay.
    QObject::connect(mainWindow, &QObject::destroyed, [] {
        if (!mainWindowPointer()) GLOBALES::setMainWindowUnload({});
    });
}

QWidget* registeredMainWindow()
{
    return mainWindowPointer();
}

namespace GLOBALES {

void CentraForma(QWidget* form)
{
    QWidget* main = registeredMainWindow();
    if (!form || !main) return;
    if (QMdiSubWindow* frame = mdiFrameOf(form)) {
        QWidget* area = frame->mdiArea() ? frame->mdiArea()->viewport() : clientArea(main);
        frame->move(centredIn(area->size(), frame->size()));
        return;
    }
    QWidget* client = clientArea(main);
    // Screen coordinates bridge the two cases below: a top-level window moves in them, a child in
    // its parent's.
    const QPoint global = client->mapToGlobal(centredIn(client->size(), form->size()));
    if (form->isWindow())
        form->move(global);
    else if (QWidget* parent = form->parentWidget())
        form->move(parent->mapFromGlobal(global));
}

bool FormaCargada(const QString& name)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        // Visibility is not tested, so a hidden window counts too.
        const bool isForm = widget->isWindow() || mdiFrameOf(widget);
        if (isForm && widget->objectName().compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

} // namespace GLOBALES

namespace rGenerales {

void MuestraCentrada(QWidget* form)
{
    if (!form) return;
    GLOBALES::CentraForma(form);
    if (QMdiSubWindow* frame = mdiFrameOf(form)) {
        frame->show();
        // Showing the frame does not reveal a form that was hidden explicitly.
        form->show();
        if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
        frame->raise();
        return;
    }
    form->show();
    form->raise();
    form->activateWindow();
}

} // namespace rGenerales

} // namespace talvero

namespace talvero::GLOBALES {

void Descarga(QWidget* form)
{
    if (!form) return;
    if (QMdiSubWindow* marco = mdiFrameOf(form))
        marco->close();
    else
        form->close();
}

} // namespace talvero::GLOBALES
