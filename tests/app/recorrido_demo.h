// What the program's road tests share on the demo company: the clerk's answers to message and
// input boxes by the start of their text, the next modal dialog handled once it is up, and the
// way into the program (the company chosen in the list, ADMIN logged in); and the fixture that
// starts the program on a demo company of its own.
#pragma once

#include "app/empresademo.h"
#include "core/platform/printer.h"
#include "core/platform/settings.h"
#include "demo_prueba.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "core/platform/ui.h"
#include "mainwin/ui/arranque.h"
#include "mainwin/ui/frmempresas.h"
#include "mainwin/ui/frmlogin.h"
#include "mainwin/ui/frmmain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace talvero {
void RegistraAreas();
} // namespace talvero

namespace talvero::test {

// The clerk's answers: a message box whose text begins with a rule's text gets the rule's
// answer (every time it comes up); any other gets its default button. Input boxes (the
// supervisor's passcode, a name asked while printing) answer by their prompt the same way.
class RespuestasUi : public ScriptedUi {
public:
    void responde(const QString& inicio, int respuesta) { reglas_.append({inicio, respuesta}); }
    void escribe(const QString& inicio, const QString& texto) { entradas_.append({inicio, texto}); }

    int msgBox(const QString& text, int style, const QString& title) override
    {
        for (const auto& [inicio, respuesta] : reglas_)
            if (text.startsWith(inicio)) {
                answer(respuesta);
                break;
            }
        return ScriptedUi::msgBox(text, style, title);
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    bool password) override
    {
        for (const auto& [inicio, texto] : entradas_)
            if (prompt.startsWith(inicio)) {
                answerInput(texto);
                break;
            }
        return ScriptedUi::inputBox(prompt, title, defaultText, password);
    }

private:
    QList<std::pair<QString, int>> reglas_;
    QList<std::pair<QString, QString>> entradas_;
};

// Runs `accion` on the next modal dialog of class D once it is up; one still open after five
// seconds is rejected, so the road never hangs on it.
template <class D> void alAbrir(std::function<void(D*)> accion)
{
    auto* reloj = new QTimer(qApp);
    auto inicio = std::make_shared<QElapsedTimer>();
    inicio->start();
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, inicio, accion] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget()); d && d->isVisible()) {
            reloj->stop();
            reloj->deleteLater();
            QApplication::setActiveWindow(d);
            accion(d);
            return;
        }
        if (inicio->elapsed() > 5000) {
            reloj->stop();
            reloj->deleteLater();
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        }
    });
    reloj->start();
}

// The demo company chosen in the companies list and ADMIN logged in with its passcode, all from
// the keyboard; the main window is up afterwards.
inline void EntraAlDemo(Arranque& arranque, const ScriptedUi& ui)
{
    FrmEmpresas* lista = arranque.empresas();
    ASSERT_NE(lista, nullptr);
    lista->selecciona(QStringLiteral("DEMO"));
    QTest::keyClick(lista->vistaActiva(), Qt::Key_Return);
    FrmLogin* login = arranque.login();
    ASSERT_NE(login, nullptr);
    QTest::keyClicks(login->usuario(), EmpresaDemo::kUsuario);
    QTest::keyClicks(login->clave(), EmpresaDemo::kClave);
    QTest::keyClick(login->clave(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_NE(arranque.principal(), nullptr) << ui.messages().join(u'|').toStdString();
}

// The program started on a demo company made for the test, as scripts/prepare-demo.sh makes it,
// with every area registered and the companies list up; everything undone at the end. The
// scripted Ui answers the road's questions (a sweep of the windows brings one of its own).
template <class UiDelCamino> class RecorridoDemoBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSession();
        demo = std::make_unique<DemoPrueba>();
        setSettingsFile(QDir(demo->carpeta()).filePath(QStringLiteral("registro.ini")));
        qputenv("TALVERO_DIR", demo->carpeta().toUtf8());
        registerCoreProcedures();
        Despachador::QuitaAbridores();
        RegistraAreas();
        ASSERT_TRUE(arranque.Inicia(false));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (arranque.principal()) arranque.principal()->close();
        QApplication::processEvents();
        sPrinter().setSalida({});
        qunsetenv("TALVERO_DIR");
        setSettingsFile(QString());
        demo.reset();
        resetSession();
    }

    UiDelCamino ui;
    ScopedUi instalada{&ui};
    std::unique_ptr<DemoPrueba> demo;
    Arranque arranque;
};
using RecorridoDemoTest = RecorridoDemoBase<RespuestasUi>;

// The demo entered as EntraAlDemo does, with the main window active on the smallest screen the
// offices use (1366x768) and what prints going nowhere: the windows are opened, not printed.
template <class UiDelCamino> class EnPantallaChica : public RecorridoDemoBase<UiDelCamino> {
protected:
    void SetUp() override
    {
        RecorridoDemoBase<UiDelCamino>::SetUp();
        if (this->HasFatalFailure()) return;
        EntraAlDemo(this->arranque, this->ui);
        if (this->HasFatalFailure()) return;
        principal = this->arranque.principal();
        sPrinter().setSalida([](const PrintJob&) {});
        principal->setGeometry(QRect(QPoint(0, 0), QSize(1366, 768)));
        principal->activateWindow();
        QApplication::setActiveWindow(principal);
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    }

    frmMAIN* principal = nullptr;
};

} // namespace talvero::test
