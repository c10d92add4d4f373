// talvero_capturas: the pictures of the users' guides, made on the demo company. It logs into a
// program folder that scripts/prepare-demo.sh prepared (TALVERO_DIR), as ADMIN, offscreen; reads
// every guide of docs/usuario; and for each picture a guide shows ("![...](img/name.png)") opens
// the window of the menu path named above it ("**Menú:** A › B › C", the captions of Menus.xml)
// through the real dispatcher, as the click on that option would, and saves the window with its
// frame as docs/usuario/img/name.png. A changed window thus gets a true picture by running
// scripts/capturas.sh again.
//
// Before the picture it types the keys a clerk would, named on the picture's line after it, so
// the window shows at work on the demo company:
//
//     ![Consulta de Inventarios](img/almacen-existencias.png) <!-- teclas: "02 02 001 0002" Return -->
//
// A text in double quotes is typed key by key where the focus is; =Sí, =No, =Aceptar and
// =Cancelar answer the next message box (the others answer their default button); any other
// word is a key as Qt names it (Tab, Shift+Tab, Return, Esc, Down, F3, Alt+C), with *N after it
// to press it N times. Each key's work runs to its end before the next. After the picture the
// window closes without saving: every question then is answered No (or Cancel).
//
//   talvero_capturas SOURCE_FOLDER                 the guides' pictures
//   talvero_capturas SOURCE_FOLDER --solo A.png …  only those pictures (to make one again)
//   talvero_capturas SOURCE_FOLDER --ventanas      the windows the menu options open, as the rows
//                                                  of HACKING.md's table, and those only another
//                                                  window opens
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/inicio.h"
#include "core/ui/aplicacion.h"
#include "mainwin/despachador.h"
#include "mainwin/menuxml.h"
#include "mainwin/ui/arranque.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "mainwin/ui/frmempresas.h"
#include "mainwin/ui/frmlogin.h"
#include "mainwin/ui/frmmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <map>

namespace talvero {
void RegistraAreas();
}

using namespace talvero;

namespace {

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// The run's Ui port: the answers the guide names, else each message's default button, as the
// tests' port gives them; while a window closes after its picture, No (or Cancel) to every
// question, so no key typed for a picture is ever saved.
class Respuestas : public ScriptedUi {
public:
    bool cerrando = false;
    int msgBox(const QString& text, int style, const QString& title) override
    {
        const int respuesta = ScriptedUi::msgBox(text, style, title);
        if (!cerrando) return respuesta;
        switch (style & 7) {
        case vbYesNoCancel:
        case vbYesNo:
            return vbNo;
        case vbOKCancel:
        case vbRetryCancel:
            return vbCancel;
        default:
            return vbOK;
        }
    }
};

// Menu paths of Menus.xml ("Almacén › Requisiciones › …") and the option key of each, and
// the first path of each key.
struct Menu {
    QHash<QString, QString> clavePorRuta;
    QHash<QString, QString> rutaPorClave;
    QStringList claves;
};

Menu leeMenu(const QString& archivo)
{
    MenusXml::Lectura lectura = MenusXml::Lee(archivo);
    struct Item {
        QString nombre, clave;
        qlonglong padre = 0, nivel = 0, posicion = 0;
    };
    std::map<qlonglong, Item> items;
    for (db::Recordset& rs = lectura.filas; !rs.eof(); rs.moveNext())
        items[rs.value(QStringLiteral("Menu_ID")).toLongLong()] = {
            rs.value(QStringLiteral("Menu_Nombre")).toString().trimmed(),
            rs.value(QStringLiteral("Menu_NombreInterno")).toString().trimmed(),
            rs.value(QStringLiteral("Menu_Padre")).toLongLong(), rs.value(QStringLiteral("Menu_Nivel")).toLongLong(),
            rs.value(QStringLiteral("Menu_Posicion")).toLongLong()};
    Menu menu;
    for (const auto& [id, item] : items) {
        QStringList camino;
        for (const Item* i = &item; i && i->nivel >= 1;) {
            camino.prepend(i->nombre);
            auto padre = items.find(i->padre);
            i = padre == items.end() ? nullptr : &padre->second;
        }
        const QString ruta = camino.join(QStringLiteral(" › "));
        menu.clavePorRuta.insert(ruta, item.clave);
        if (!item.clave.isEmpty()) menu.claves << item.clave;
        // A key of the quick-launch bar also has its place in the menus: that path tells more.
        const QString clave = item.clave.toUpper();
        if (!clave.isEmpty() && (!menu.rutaPorClave.contains(clave) ||
                                 (camino.size() > 1 && !menu.rutaPorClave.value(clave).contains(u'›'))))
            menu.rutaPorClave.insert(clave, ruta);
    }
    return menu;
}

// Runs until `listo` holds, or `ms` milliseconds of events have run.
bool espera(const std::function<bool()>& listo, int ms = 3000)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!listo()) {
        if (reloj.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Closes whatever modal dialog a window's load puts up (a chooser the clerk would answer), so
// the run never stops on one; the dialogs of the Ui port answer by themselves.
void cierraModales()
{
    auto* reloj = new QTimer(qApp);
    reloj->setInterval(50);
    QObject::connect(reloj, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    reloj->start();
}

// The window an option opened, with its frame inside the main window when it has one.
QWidget* marcoDe(QWidget* w)
{
    auto* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    return marco ? static_cast<QWidget*>(marco) : w;
}

void cierra(QWidget* w)
{
    QPointer<QWidget> marco = marcoDe(w);
    marco->close();
    espera([&] { return marco.isNull() || !marco->isVisible(); }, 1000);
    QApplication::processEvents();
}

// Closes a window whose picture was taken, saving nothing: a window that still asks to stay
// (changes typed) is removed as it stands.
void cierraSinGuardar(QWidget* w, Respuestas& respuestas)
{
    // A menu or list a key left open closes first, as Esc would close it.
    while (QWidget* emergente = QApplication::activePopupWidget())
        emergente->close();
    QPointer<QWidget> marco = marcoDe(w);
    respuestas.cerrando = true;
    cierra(w);
    if (marco && marco->isVisible()) delete marco.data();
    QApplication::processEvents();
    respuestas.cerrando = false;
}

// What a key set off has run: an access key's click shown on screen lands when its button comes
// up again, and each round waits for a marker posted behind everything queued before it.
void asienta()
{
    espera([] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown()) return false;
        return true;
    });
    for (int i = 0; i < 4; ++i) {
        bool corrio = false;
        QTimer::singleShot(0, qApp, [&corrio] { corrio = true; });
        espera([&corrio] { return corrio; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Types the keys a guide names for a picture (see the head of this file) into `w`, where the
// focus is; false, after saying why, when a word is not a key.
bool teclea(QWidget* w, const QString& teclas, Respuestas& respuestas)
{
    static const QHash<QString, int> kRespuestas{{QStringLiteral("=Sí"), vbYes},
                                                 {QStringLiteral("=No"), vbNo},
                                                 {QStringLiteral("=Aceptar"), vbOK},
                                                 {QStringLiteral("=Cancelar"), vbCancel}};
    const QRegularExpression palabra(QStringLiteral(R"re("([^"]*)"|(\S+?)(?:\*(\d+))?(?=\s|$))re"));
    // TALVERO_CAPTURAS_FOCO=1 names the focus after each word, for whoever writes the keys.
    const bool traza = qEnvironmentVariableIsSet("TALVERO_CAPTURAS_FOCO");
    auto destino = [w] {
        QWidget* foco = QApplication::focusWidget();
        return foco ? foco : w;
    };
    auto rastro = [&](const QString& que) {
        if (traza)
            err() << que << " -> " << destino()->metaObject()->className() << " " << destino()->objectName() << "\n";
    };
    for (auto it = palabra.globalMatch(teclas); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart(1) >= 0) { // a text in quotes
            for (QChar c : m.captured(1)) {
                QTest::keyClicks(destino(), QString(c));
                asienta();
            }
            rastro(m.captured(0));
            continue;
        }
        const QString nombre = m.captured(2);
        if (kRespuestas.contains(nombre)) {
            respuestas.answer(kRespuestas.value(nombre));
            continue;
        }
        const QKeySequence secuencia = QKeySequence::fromString(nombre, QKeySequence::PortableText);
        if (secuencia.count() != 1 || secuencia[0].key() == Qt::Key_unknown) {
            err() << "\"" << nombre << "\" no es una tecla\n";
            return false;
        }
        const int veces = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
        for (int i = 0; i < veces; ++i) {
            QTest::keyClick(destino(), secuencia[0].key(), secuencia[0].keyboardModifiers());
            asienta();
        }
        rastro(nombre);
    }
    return true;
}

// Opens the option `clave` as its click does; the window it opened, or null.
QWidget* abreOpcion(const QString& clave)
{
    const Despachador::Decision d = Despachador::Decide(clave, Despachador::Contexto::Sesion());
    if (d.tipo != Despachador::Decision::Tipo::Abre) return nullptr;
    Despachador::EjecutaOpcion(clave);
    QWidget* w = Despachador::VentanaAbierta(d.ventana);
    if (!w) return nullptr;
    // Its load and the focus it queues, then its paint.
    espera([w] { return w->isVisible(); });
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return w;
}

// The pictures the guides show, each with the menu path named last above it and the keys
// named on its line.
struct Captura {
    QString guia, ruta, archivo, teclas;
};

QList<Captura> capturasDeLasGuias(const QString& fuente)
{
    const QRegularExpression menu(QStringLiteral(R"(^\*\*Menú:\*\*\s*(.+?)\s*$)"));
    const QRegularExpression imagen(QStringLiteral(R"(!\[[^\]]*\]\(img/([^)\s]+\.png)\))"));
    const QRegularExpression teclas(QStringLiteral(R"(<!--\s*teclas:\s*(.*?)\s*-->)"));
    QList<Captura> capturas;
    QDirIterator it(QDir(fuente).filePath(QStringLiteral("docs/usuario")), {QStringLiteral("*.md")}, QDir::Files);
    QStringList guias;
    while (it.hasNext())
        guias << it.next();
    guias.sort();
    for (const QString& guia : guias) {
        QFile f(guia);
        if (!f.open(QIODevice::ReadOnly)) continue;
        QString ruta;
        for (const QString& linea : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (auto m = menu.match(linea); m.hasMatch()) ruta = m.captured(1).remove(u'`');
            if (auto m = imagen.match(linea); m.hasMatch())
                capturas.append({QFileInfo(guia).fileName(), ruta, m.captured(1), teclas.match(linea).captured(1)});
        }
    }
    return capturas;
}

int fotografia(const QString& fuente, const Menu& menu, Respuestas& respuestas, const QStringList& solo)
{
    const QString carpeta = QDir(fuente).filePath(QStringLiteral("docs/usuario/img"));
    QDir().mkpath(carpeta);
    int fallas = 0;
    QStringList pedidas = solo;
    for (const Captura& c : capturasDeLasGuias(fuente)) {
        if (!solo.isEmpty() && !solo.contains(c.archivo)) continue;
        pedidas.removeAll(c.archivo);
        const QString clave = menu.clavePorRuta.value(c.ruta);
        QWidget* w = clave.isEmpty() ? nullptr : abreOpcion(clave);
        if (!w) {
            err() << c.guia << ": " << c.archivo << ": \"" << c.ruta << "\" no abre ninguna ventana\n";
            ++fallas;
            continue;
        }
        if (!c.teclas.isEmpty()) {
            respuestas.clear();
            const QPointer<QWidget> ventana = w;
            const bool tecleadas = teclea(w, c.teclas, respuestas);
            // What the keys made the window say, for whoever checks the picture.
            for (const QString& m : respuestas.messages())
                err() << c.archivo << ": mensaje: " << m << "\n";
            if (!ventana) {
                err() << c.guia << ": " << c.archivo << ": las teclas cerraron la ventana\n";
                ++fallas;
                continue;
            }
            if (!tecleadas) {
                err() << c.guia << ": " << c.archivo << ": teclas no válidas\n";
                ++fallas;
                cierraSinGuardar(w, respuestas);
                continue;
            }
        }
        // A window's few colours fit a palette of 256: the picture weighs a third.
        const QImage foto = marcoDe(w)->grab().toImage().convertToFormat(QImage::Format_Indexed8,
                                                                         Qt::ThresholdDither | Qt::AvoidDither);
        if (!foto.save(QDir(carpeta).filePath(c.archivo), "PNG", 9)) {
            err() << c.archivo << ": no se pudo guardar\n";
            ++fallas;
        }
        cierraSinGuardar(w, respuestas);
    }
    for (const QString& archivo : pedidas) {
        err() << archivo << ": ninguna guía muestra esa imagen\n";
        ++fallas;
    }
    return fallas;
}

// The line after the table that names the windows other windows open (tests/app/guias_test.cpp
// reads it too).
constexpr const char* kSoloPorNombre = "Windows no option opens, which another window opens by name:";

// One row per window an option opens: the window's name in the dispatcher's table (the class
// name kept from the original system), its title on the demo, the option keys that open it and
// the first menu path of one of them; then the windows that only another window opens.
int ventanas(const Menu& menu)
{
    const std::map<QString, QStringList> clavesPorVentana = Despachador::VentanasDeOpciones(menu.claves);
    QTextStream out(stdout);
    out << "| window (kept name) | title on the demo | menu keys | menu path |\n|---|---|---|---|\n";
    QSet<QString> deOpcion;
    for (const auto& [ventana, claves] : clavesPorVentana) {
        deOpcion.insert(ventana.toUpper());
        QString titulo;
        if (Despachador::AbreVentana(ventana)) {
            if (QWidget* w = Despachador::VentanaAbierta(ventana)) {
                espera([w] { return w->isVisible(); }, 1000);
                titulo = w->windowTitle();
                cierra(w);
            }
        }
        QString ruta;
        for (const QString& c : claves)
            if (menu.rutaPorClave.contains(c.toUpper())) {
                ruta = menu.rutaPorClave.value(c.toUpper());
                break;
            }
        out << "| `" << ventana << "` | " << (titulo.isEmpty() ? QStringLiteral("—") : titulo) << " | "
            << claves.join(QStringLiteral(", ")) << " | " << (ruta.isEmpty() ? QStringLiteral("—") : ruta) << " |\n";
        out.flush();
    }
    QStringList porNombre;
    for (const QString& v : Despachador::VentanasConAbridor())
        if (!deOpcion.contains(v.toUpper())) porNombre << u'`' + v + u'`';
    out << "\n" << kSoloPorNombre << " " << porNombre.join(QStringLiteral(", ")) << ".\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvero 2022"));
    QApplication::setOrganizationName(QStringLiteral("Talvero 2022"));
    if (argc < 2 || qEnvironmentVariableIsEmpty("TALVERO_DIR")) {
        err() << "uso: TALVERO_DIR=CARPETA_DEMO talvero_capturas CARPETA_FUENTE [--ventanas | --solo A.png …]\n";
        return 2;
    }
    const QString fuente = QString::fromLocal8Bit(argv[1]);
    const bool listaVentanas = argc > 2 && qstrcmp(argv[2], "--ventanas") == 0;
    QStringList solo;
    if (argc > 2 && qstrcmp(argv[2], "--solo") == 0)
        for (int i = 3; i < argc; ++i)
            solo << QString::fromLocal8Bit(argv[i]);
    // The demo folder's own settings: the run touches no user's settings.
    setSettingsFile(QDir(qEnvironmentVariable("TALVERO_DIR")).filePath(QStringLiteral("registro.ini")));
    // Messages answer their default button and input boxes are cancelled, as the tests' port does.
    Respuestas respuestas;
    setUi(&respuestas);
    registerCoreProcedures();
    RegistraAreas();
    QApplication::setQuitOnLastWindowClosed(false);

    Arranque arranque;
    if (!arranque.Inicia(false) || !arranque.empresas()) {
        err() << "no abrió la lista de empresas\n";
        return 1;
    }
    arranque.empresas()->selecciona(QStringLiteral("DEMO"));
    arranque.AbreLogin();
    FrmLogin* login = arranque.login();
    if (!login) {
        err() << "no abrió el acceso al sistema\n";
        return 1;
    }
    login->usuario()->setText(QStringLiteral("ADMIN"));
    login->clave()->setText(QStringLiteral("talvero2022"));
    login->btnACEPTAR_Click();
    if (!espera([&] { return arranque.principal() != nullptr; }, 20000)) {
        err() << "no entró a la empresa DEMO: " << respuestas.messages().join(QStringLiteral(" / ")) << "\n";
        return 1;
    }
    // The main window at the size of a clerk's screen (1366x768), not of the offscreen screen it
    // was maximised on, so windows open at the size they get there.
    arranque.principal()->showNormal();
    arranque.principal()->resize(1366, 740);
    espera([&] { return arranque.principal()->isVisible(); });
    // The active window, as on a desktop, so the keys a guide names reach the focus.
    arranque.principal()->activateWindow();
    espera([&] { return arranque.principal()->isActiveWindow(); });
    cierraModales();

    const Menu menu = leeMenu(QDir(fuente).filePath(QStringLiteral("dist/Menus.xml")));
    const int resultado = listaVentanas ? ventanas(menu) : fotografia(fuente, menu, respuestas, solo);
    arranque.principal()->close();
    QApplication::processEvents();
    return resultado == 0 ? 0 : 1;
}
