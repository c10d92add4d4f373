// What a clerk waits for in a window, offscreen, on the demo company grown to the stock
// benchmarks' size: the demo's own rows, then 1,000,000 processed document lines of every kind
// over three years on 1,000 products (TALVERO_BENCH_LINEAS gives another number), their kardex
// and stock rows, a catalogue of 100,000 products in all, and a request, a purchase receipt (of
// an order alike) and a requisition of 200 lines each, captured. The program runs as a clerk runs
// it: the company chosen in the list, ADMIN logged in, the windows opened from the menu's options
// in the main window.
//   Shape: each of the ten windows a clerk opens most (request, order, receipt, requisition,
//   cheques, stock inquiry, kardex, product catalogue, supplier catalogue, official receipt)
//   opened until it takes keys (shown, the focus in it, everything it queued run); the request,
//   the receipt and the requisition of 200 lines loaded into their windows (their folio typed,
//   Tab pressed, until the grid holds the lines and everything queued has run); the product
//   lookup opened as a window opens it (it lists the whole catalogue) until it takes keys, and
//   searching the 100,000 products by two words of their description (Enter pressed, until the
//   list shows them); the stock inquiry of one product (its code typed, Tab pressed,
//   until its description shows); and the first page of a report's preview (the kardex of one
//   product of the million lines: Imprimir pressed, until the preview window is up).
//   Floor: none; these waits are judged by themselves. Beside the product lookup's two, on
//   SQLite, raw sqlite3 running the lookup's own statement (the whole catalogue; the search's
//   words) and reading its rows is printed for information: what the engine alone takes.
//   Goal: the median of each at most 0.1 s (felt as instant), none over 0.2 s.
// On SQLite, and with TALVERO_BENCH_PG=host:port on a PostgreSQL server as well (the same company
// in database talvero_espera). Seven rounds on each engine, the measures alternating inside the
// program, on the wall clock. Making the company takes minutes (longer on a server);
// TALVERO_BENCH_DIR keeps it between runs. CI builds this program but does not run it.
#include "app/empresademo.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/platform/proceso.h"
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "core/ui/aplicacion.h"
#include "core/ui/frmvistaprevia.h"
#include "core/ui/localizar.h"
#include "core/documento/localizar_busqueda.h"
#include "controls/ui/chameleonbutton.h"
#include "inventory/entradacompra.h"
#include "inventory/procedures.h"
#include "inventory/requisicion.h"
#include "inventory/ui/consultainv_ui.h"
#include "inventory/ui/entradaxcompra.h"
#include "inventory/ui/frmrequisiciones.h"
#include "inventory/ui/ventanasreporte.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/arranque.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "mainwin/ui/frmempresas.h"
#include "mainwin/ui/frmlogin.h"
#include "mainwin/ui/frmmain.h"
#include "requests/ui/solmaterial.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "empresa_existencias.h"
#include "medicion.h"

namespace talvero {
void RegistraAreas();
} // namespace talvero

using namespace talvero;

namespace {

constexpr int kRondas = 7;
constexpr int kCatalogo = 100000; // products in the catalogue
constexpr int kRenglones = 200;   // lines of each document loaded
constexpr int kSolicitud = 100001, kOrden = 70001, kEntrada = 80001, kRequisicion = 99001;
const QString kBusqueda = QStringLiteral("MANGUERA REFORZADA");

// The code of the grown company's product p, in the demo's segments (XX XX XXX XXXX).
QString codigo(int p)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(90 + p / 100000, 2, 10, QChar(u'0'))
        .arg(p / 10000 % 100, 2, 10, QChar(u'0'))
        .arg(p / 10 % 1000, 3, 10, QChar(u'0'))
        .arg(p % 10000, 4, 10, QChar(u'0'));
}

// A description of a catalogue product, from words a body's stores hold: one in two hundred is
// a reinforced hose.
QString descripcion(int p)
{
    static const char* const nombres[] = {"TORNILLO", "TUERCA",  "ARANDELA", "CABLE",     "TUBO",
                                          "CODO",     "BROCA",   "LIJA",     "PINTURA",   "CINTA",
                                          "GUANTE",   "FOCO",    "BATERIA",  "FILTRO",    "MANGUERA",
                                          "CONECTOR", "CANDADO", "BISAGRA",  "REGULADOR", "ABRAZADERA"};
    static const char* const calidades[] = {"GALVANIZADO", "REFORZADA", "INDUSTRIAL", "HEXAGONAL", "FLEXIBLE",
                                            "DE LATON",    "DE ACERO",  "DE PVC",     "DE COBRE",  "ECONOMICO"};
    return QStringLiteral("%1 %2 %3 MM MODELO %4")
        .arg(QLatin1String(nombres[p % 20]), QLatin1String(calidades[p / 20 % 10]))
        .arg(5 + p % 45)
        .arg(p);
}

// The row `donde` picks in `tabla`, copied `veces` times, `cambia` giving each copy's changed
// columns by name (the copy number given).
void clona(db::Connection& cnn, const QString& tabla, const QString& donde, int veces,
           const std::function<void(int, QVariantMap&)>& cambia)
{
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") + donde);
    if (rs.eof()) throw std::runtime_error(("sin plantilla en " + tabla).toStdString());
    // The columns by their names in small letters: a server gives them so.
    QStringList columnas;
    QVariantMap plantilla;
    for (int c = 0; c < rs.fieldCount(); ++c) {
        columnas << rs.fieldName(c).toLower();
        plantilla.insert(columnas.last(), rs.value(c));
    }
    bench::existencias::Escritor e(cnn, tabla, columnas, 50);
    for (int i = 0; i < veces; ++i) {
        QVariantMap cambios;
        cambia(i, cambios);
        QVariantMap fila = plantilla;
        for (auto it = cambios.cbegin(); it != cambios.cend(); ++it)
            fila[it.key().toLower()] = it.value();
        QVariantList valores;
        for (const QString& c : columnas)
            valores << fila.value(c);
        e.fila(valores);
    }
}

// The demo company grown: the movements, the catalogue and the documents of 200 lines.
void crece(const db::ConnectionInfo& info, int lineas)
{
    db::Connection cnn;
    cnn.open(info);
    bench::existencias::Escala escala;
    escala.productos = 1000;
    escala.codigo = codigo;
    escala.primeraClave = cnn.execute(QStringLiteral("SELECT MAX(PRD_Clave) FROM GEN_Producto")).value(0).toInt() + 1;
    escala.almacenes = 3;
    escala.primerFolio = 100000;
    escala.folioDevuelto = 99999;
    bench::existencias::generaMovimientos(cnn, lineas, escala);
    cnn.BeginTrans();
    {
        const int clave = escala.primeraClave + escala.productos + bench::existencias::kProductosR;
        bench::existencias::Escritor e(cnn, QStringLiteral("GEN_Producto"),
                                       {QStringLiteral("PRD_Clave"), QStringLiteral("PRD_Codigo"),
                                        QStringLiteral("PRD_Descripcion"), QStringLiteral("PRD_UnidadCompra")});
        for (int p = escala.productos + 1; p <= kCatalogo; ++p)
            e.fila({clave + p, codigo(p), descripcion(p), 1 + p % 10});
    }
    const auto linea = [](const char* folio, int nuevo, const char* renglon, int desde) {
        return [=](int i, QVariantMap& f) {
            f[QLatin1String(folio)] = nuevo;
            f[QLatin1String(renglon)] = desde + i;
            f[QStringLiteral("PRD_Codigo")] = codigo(i + 1);
        };
    };
    clona(cnn, QStringLiteral("COM_SolicMaterialC"), QStringLiteral("SMSC_Consecutivo = 1"), 1,
          [](int, QVariantMap& f) { f[QStringLiteral("SMSC_Consecutivo")] = kSolicitud; });
    clona(cnn, QStringLiteral("COM_SolicMaterialD"), QStringLiteral("SMSC_Consecutivo = 1 AND SMSD_Renglon = 1"),
          kRenglones, [f = linea("SMSC_Consecutivo", kSolicitud, "SMSD_Renglon", 1)](int i, QVariantMap& fila) {
              f(i, fila);
              fila[QStringLiteral("SMSD_Descripcion")] = QStringLiteral("PRODUCTO %1").arg(i + 1);
          });
    clona(cnn, QStringLiteral("COM_OrdenCOMPRA"), QStringLiteral("SMSC_FolioORC = 7103"), 1,
          [](int, QVariantMap& f) { f[QStringLiteral("SMSC_FolioORC")] = kOrden; });
    clona(cnn, QStringLiteral("COM_OrdenCOMPRAD"), QStringLiteral("SMSC_FolioORC = 7103"), kRenglones,
          [f = linea("SMSC_FolioORC", kOrden, "ORDC_Renglon", 1)](int i, QVariantMap& fila) {
              f(i, fila);
              fila[QStringLiteral("DOC_FolioUltEntrada")] = kEntrada;
          });
    clona(cnn, QStringLiteral("INV_CuerpoEntradaCompra"), QStringLiteral("CEC_Folio = 8005"), 1,
          [](int, QVariantMap& f) {
              f[QStringLiteral("CEC_Folio")] = kEntrada;
              f[QStringLiteral("COC_Folio")] = kOrden;
          });
    clona(cnn, QStringLiteral("INV_DetalleEntradaCompra"), QStringLiteral("CEC_Folio = 8005"), kRenglones,
          linea("CEC_Folio", kEntrada, "DEC_Consecutivo", 0));
    clona(cnn, QStringLiteral("INV_CuerpoRequisicion"), QStringLiteral("CRQ_Folio = 9002"), 1,
          [](int, QVariantMap& f) { f[QStringLiteral("CRQ_Folio")] = kRequisicion; });
    clona(cnn, QStringLiteral("INV_DetalleRequisicion"), QStringLiteral("CRQ_Folio = 9002"), kRenglones,
          linea("CRQ_Folio", kRequisicion, "DRQ_Consecutivo", 0));
    cnn.CommitTrans();
    if (info.engine != db::Engine::SQLite) cnn.execute(QStringLiteral("ANALYZE"));
}

// The program folder with the grown company on each engine asked: TALVERO_BENCH_DIR's espera/
// when named (kept between runs, grown once), else one of this run.
QString carpetaPrograma(bool postgres, int lineas)
{
    const QString carpeta =
        QDir(bench::carpeta()).filePath(QStringLiteral("espera_%1%2").arg(lineas).arg(postgres ? "_pg" : ""));
    const QString hecha = QDir(carpeta).filePath(QStringLiteral("crecida"));
    if (QFile::exists(hecha)) return carpeta;
    QDir(carpeta).removeRecursively();
    QList<EmpresaDemo::Base> bases = {EmpresaDemo::BaseLocal(carpeta)};
    if (postgres)
        bases.append({QStringLiteral("DEMOPG"), qEnvironmentVariable("TALVERO_BENCH_PG"),
                      QStringLiteral("talvero_espera"), QStringLiteral("postgres")});
    const auto t0 = std::chrono::steady_clock::now();
    // The program folder as scripts/prepare-demo.sh makes it: the files of dist/ and the scripts.
    QDir().mkpath(carpeta);
    const QDir dist(QDir(QStringLiteral(TALVERO_SOURCE_DIR)).filePath(QStringLiteral("dist")));
    for (const QString& archivo : dist.entryList(QDir::Files))
        QFile::copy(dist.filePath(archivo), QDir(carpeta).filePath(archivo));
    for (const char* guion : {"Instalacion.SQL", "Actualizacion.SQL"})
        QFile::copy(QDir(QStringLiteral(TALVERO_SOURCE_DIR)).filePath(QStringLiteral("sql/") + QLatin1String(guion)),
                    QDir(carpeta).filePath(QLatin1String(guion)));
    EmpresaDemo::Crea(carpeta, QStringLiteral(TALVERO_SOURCE_DIR), bases, QDate::currentDate());
    for (const EmpresaDemo::Base& b : bases)
        crece(db::ConnectionInfo::fromDataSource(b.dataSource, b.nombreBD, b.usuario), lineas);
    QFile marca(hecha);
    marca.open(QIODevice::WriteOnly);
    std::fprintf(stderr, "hecha la empresa de espera en %.1f s\n", bench::segundos(t0));
    return carpeta;
}

// ---- The program as a clerk has it ------------------------------------------------------------

// The clerk's answers: questions to go on get Yes; anything else its default button.
class Respuestas : public ScriptedUi {
public:
    int msgBox(const QString& text, int style, const QString& title) override
    {
        if ((style & 7) == vbYesNo || (style & 7) == vbYesNoCancel) answer(vbYes);
        return ScriptedUi::msgBox(text, style, title);
    }
};

// Runs the program's events until `listo` holds, then until everything queued meanwhile has run
// (a marker posted behind it has). A state not reached in a minute stops the run.
template <typename Listo> void hastaQue(Listo&& listo, const char* que)
{
    const auto t0 = std::chrono::steady_clock::now();
    while (!listo()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (bench::segundos(t0) > 60) throw std::runtime_error(std::string("no se llegó a: ") + que);
    }
    for (int ronda = 0; ronda < 2; ++ronda) {
        bool corrio = false;
        QTimer::singleShot(0, qApp, [&corrio] { corrio = true; });
        while (!corrio)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool tieneElFoco(const QWidget* w)
{
    const QWidget* foco = QApplication::focusWidget();
    return w && w->isVisible() && foco && (foco == w || w->isAncestorOf(foco));
}

class Estacion {
public:
    Estacion()
    {
        setSettingsFile(QDir(bench::carpeta()).filePath(QStringLiteral("espera_registro.ini")));
        registerCoreProcedures();
        registerInventoryProcedures();
        RegistraAreas();
    }

    // Logged in on the company of that short name, in that program folder (the main window up).
    frmMAIN* en(const QString& carpeta, const QString& nombreCorto)
    {
        if (carpeta_ == carpeta && empresa_ == nombreCorto && arranque_ && arranque_->principal()) {
            activa(arranque_->principal());
            return arranque_->principal();
        }
        if (arranque_ && arranque_->principal()) {
            arranque_->principal()->close();
            QCoreApplication::processEvents();
        }
        arranque_.reset();
        qputenv("TALVERO_DIR", carpeta.toUtf8());
        arranque_ = std::make_unique<Arranque>();
        if (!arranque_->Inicia(false)) throw std::runtime_error("el arranque no siguió");
        QCoreApplication::processEvents();
        FrmEmpresas* lista = arranque_->empresas();
        if (!lista) throw std::runtime_error("sin lista de empresas");
        lista->selecciona(nombreCorto);
        QTest::keyClick(lista->vistaActiva(), Qt::Key_Return);
        FrmLogin* login = arranque_->login();
        if (!login) throw std::runtime_error("sin ventana de acceso");
        QTest::keyClicks(login->usuario(), EmpresaDemo::kUsuario);
        QTest::keyClicks(login->clave(), EmpresaDemo::kClave);
        QTest::keyClick(login->clave(), Qt::Key_Return);
        QCoreApplication::processEvents();
        frmMAIN* principal = arranque_->principal();
        if (!principal) throw std::runtime_error(("no se entró: " + ui.messages().join(u'|')).toStdString());
        principal->setGeometry(QRect(QPoint(0, 0), QSize(1366, 768)));
        activa(principal);
        carpeta_ = carpeta;
        empresa_ = nombreCorto;
        return principal;
    }

    // Every window of the main window closed, and the previews.
    void cierraTodo()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<FrmVistaPrevia*>(w)) v->close();
        if (arranque_ && arranque_->principal()) arranque_->principal()->mdiArea()->closeAllSubWindows();
        hastaQue([] { return true; }, "las ventanas cerradas");
    }

    // The main window the active one, as the clerk has it in front.
    static void activa(QWidget* principal)
    {
        principal->activateWindow();
        QApplication::setActiveWindow(principal);
    }

    void termina()
    {
        if (arranque_ && arranque_->principal()) arranque_->principal()->close();
        QCoreApplication::processEvents();
        arranque_.reset();
    }

    Respuestas ui;
    ScopedUi instalada{&ui};

private:
    std::unique_ptr<Arranque> arranque_;
    QString carpeta_, empresa_;
};

Estacion& estacion()
{
    static Estacion e;
    return e;
}

// Where a measure runs: the program folder and the company of its engine.
struct Lugar {
    QString carpeta, empresa;
};

// A menu option's window opened, untimed; the window.
template <class V> V* abierta(const Lugar& l, const char* clave, const char* nombre)
{
    estacion().en(l.carpeta, l.empresa);
    estacion().cierraTodo();
    Despachador::EjecutaOpcion(QString::fromLatin1(clave));
    QWidget* w = nullptr;
    hastaQue(
        [&] {
            w = Despachador::VentanaAbierta(QString::fromLatin1(nombre));
            return tieneElFoco(w);
        },
        nombre);
    auto* v = qobject_cast<V*>(w);
    if (!v) throw std::runtime_error(std::string("no se abrió ") + nombre);
    return v;
}

// Opening a window from its menu option until it takes keys.
double abre(const Lugar& l, const char* clave, const char* nombre)
{
    estacion().en(l.carpeta, l.empresa);
    estacion().cierraTodo();
    if (Despachador::VentanaAbierta(QString::fromLatin1(nombre)))
        throw std::runtime_error(std::string("sigue abierta ") + nombre);
    return bench::cronometra([&] {
        Despachador::EjecutaOpcion(QString::fromLatin1(clave));
        hastaQue([&] { return tieneElFoco(Despachador::VentanaAbierta(QString::fromLatin1(nombre))); }, nombre);
    });
}

// A key typed into its box (untimed), then Tab pressed until `cargado` holds.
template <typename Cargado> double cargaClave(QWidget* caja, const QString& clave, Cargado&& cargado, const char* que)
{
    caja->window()->activateWindow();
    QApplication::setActiveWindow(caja->window());
    caja->setFocus(Qt::TabFocusReason);
    hastaQue([&] { return caja->hasFocus(); }, "la caja del folio");
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja, clave);
    return bench::cronometra([&] {
        QTest::keyClick(caja, Qt::Key_Tab);
        hastaQue(cargado, que);
    });
}

template <class V>
double cargaDocumento(const Lugar& l, const char* clave, const char* nombre, const std::function<QWidget*(V*)>& caja,
                      qint32 folio)
{
    V* w = abierta<V>(l, clave, nombre);
    return cargaClave(
        caja(w), QString::number(folio), [w] { return w->FG->Rows() > kRenglones; }, nombre);
}

// The product lookup opened as a window opens it (its list of the whole catalogue, until it takes
// keys), then searching the catalogue by two words of the description.
double abreBusqueda(LocalizarProd& dialogo)
{
    return bench::cronometra([&] {
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        hastaQue([&] { return dialogo.rtxtbox1->hasFocus(); }, "la búsqueda");
    });
}

double buscaProducto(const Lugar& l, bool soloAbre)
{
    frmMAIN* principal = estacion().en(l.carpeta, l.empresa);
    estacion().cierraTodo();
    LocalizarProd dialogo(principal);
    dialogo.CodigoSalida = 0;
    const double abrir = abreBusqueda(dialogo);
    if (soloAbre) {
        dialogo.Unload();
        return abrir;
    }
    QTest::keyClicks(dialogo.rtxtbox1, kBusqueda);
    const double t = bench::cronometra([&] {
        QTest::keyClick(dialogo.rtxtbox1, Qt::Key_Return);
        hastaQue([&] { return dialogo.Fg->TextMatrix(1, 1).startsWith(kBusqueda.section(u' ', 0, 0)); },
                 "los productos hallados");
    });
    dialogo.Unload();
    return t;
}

// The product lookup's statement (the whole catalogue, or the search's words) run by raw sqlite3
// on the company's file, its rows read as text: what the engine alone takes for that list.
double buscaCruda(const QString& carpeta, bool todo)
{
    static sqlite3* db = nullptr;
    if (!db) {
        const EmpresaDemo::Base base = EmpresaDemo::BaseLocal(carpeta);
        db = bench::abreCrudo(db::ConnectionInfo::fromDataSource(base.dataSource, base.nombreBD).path);
    }
    const ConsultaLocalizar consulta = ConsultaLocalizarProd(todo ? QString() : kBusqueda);
    sqlite3_stmt* st = bench::preparaCrudo(db, consulta.sql.toUtf8().constData());
    const QByteArray patron = consulta.valores.value(0).toString().toUtf8();
    if (!consulta.valores.isEmpty()) sqlite3_bind_text(st, 1, patron.constData(), int(patron.size()), SQLITE_STATIC);
    int filas = 0;
    const double t = bench::cronometra([&] {
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < 3; ++c)
                benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                           sqlite3_column_bytes(st, c)));
            ++filas;
        }
    });
    sqlite3_finalize(st);
    if (filas == 0) throw std::runtime_error("la búsqueda cruda no halló productos");
    return t;
}

// The stock inquiry of one product of the million lines.
double consultaExistencia(const Lugar& l)
{
    auto* w = abierta<Inventario::ConsultaINV>(l, "Inventario8", "ConsultaINV");
    w->LimpiaPantalla();
    return cargaClave(
        w->rtxtbox1, codigo(7), [w] { return w->sLabel1[0]->text() == QStringLiteral("PRODUCTO 7"); }, "la existencia");
}

// The kardex of one product previewed: Imprimir pressed until the preview is up.
double vistaPrevia(const Lugar& l)
{
    auto* w = abierta<Inventario::Kardex>(l, "RepInvfisico2", "Kardex");
    // The product's whole history: the three years of the generated movements.
    w->panel->sText1[0]->setText(QStringLiteral("01/01/2022"));
    w->panel->sText1[1]->setText(QStringLiteral("31/12/2024"));
    QLineEdit* producto = w->panel->sText1[3];
    producto->setFocus(Qt::TabFocusReason);
    QTest::keyClick(producto, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(producto, codigo(7));
    QTest::keyClick(producto, Qt::Key_Tab);
    hastaQue([] { return true; }, "el producto del kárdex");
    return bench::cronometra([&] {
        QTest::mouseClick(w->IMPRIMIR, Qt::LeftButton, {}, w->IMPRIMIR->rect().center());
        hastaQue(
            [] {
                for (QWidget* v : QApplication::topLevelWidgets())
                    if (qobject_cast<FrmVistaPrevia*>(v) && v->isVisible()) return true;
                return false;
            },
            "la vista previa");
    });
}

// The ten windows a clerk opens most: option, window, its name in the closing lines.
struct Ventana {
    const char* clave;
    const char* nombre;
    const char* texto;
};
const Ventana kVentanas[] = {
    {"SolMat1", "Solmaterial", "request"},
    {"OrdenCOMPRA1", "SOrdenCOMPRA", "purchase order"},
    {"Inventario4", "EntradaXCompra", "purchase receipt"},
    {"Inventario5", "frmREQUISICIONES", "requisition"},
    {"GENCHEQUES", "frmGeneraCheques", "cheques"},
    {"Inventario8", "ConsultaINV", "stock inquiry"},
    {"RepInvfisico2", "Kardex", "kardex"},
    {"Productos2", "frmcatproducto", "product catalogue"},
    {"MantProv2", "CatProveedor", "supplier catalogue"},
    {"mnuCapturaSolicPago", "CorvifrmReciboSolPagoAlt", "official receipt"},
};

std::vector<bench::Medida> medidas(const Lugar& l, const std::string& motor)
{
    std::vector<bench::Medida> m;
    for (const Ventana& v : kVentanas)
        m.push_back({"abre_" + std::string(v.nombre) + motor,
                     [l, v](benchmark::State&) { return abre(l, v.clave, v.nombre); }});
    m.push_back({"carga_solicitud" + motor, [l](benchmark::State&) {
                     return cargaDocumento<Solmaterial>(
                         l, "SolMat1", "Solmaterial", [](Solmaterial* w) { return w->txtConsecutivo; }, kSolicitud);
                 }});
    m.push_back({"carga_entrada" + motor, [l](benchmark::State&) {
                     return cargaDocumento<EntradaXCompra>(
                         l, "Inventario4", "EntradaXCompra", [](EntradaXCompra* w) { return w->rtxtbox1[exc::kFolio]; },
                         kEntrada);
                 }});
    m.push_back({"carga_requisicion" + motor, [l](benchmark::State&) {
                     return cargaDocumento<VentanaRequisiciones>(
                         l, "Inventario5", "frmREQUISICIONES",
                         [](VentanaRequisiciones* w) { return w->stxtCES.at(rqa::kFolio); }, kRequisicion);
                 }});
    m.push_back({"abre_busqueda" + motor, [l](benchmark::State&) { return buscaProducto(l, true); }});
    m.push_back({"busca" + motor, [l](benchmark::State&) { return buscaProducto(l, false); }});
    if (motor.empty()) {
        m.push_back({"abre_busqueda_cruda", [l](benchmark::State&) { return buscaCruda(l.carpeta, true); }});
        m.push_back({"busca_cruda", [l](benchmark::State&) { return buscaCruda(l.carpeta, false); }});
    }
    m.push_back({"existencia" + motor, [l](benchmark::State&) { return consultaExistencia(l); }});
    m.push_back({"vista" + motor, [l](benchmark::State&) { return vistaPrevia(l); }});
    return m;
}

void veredictos(const std::string& motor, const char* de)
{
    const auto linea = [&](const std::string& medida, const std::string& texto) {
        bench::hasta((medida + motor).c_str(), (texto + de).c_str(), 0.1, 0.2);
    };
    for (const Ventana& v : kVentanas)
        linea("abre_" + std::string(v.nombre), "opening the " + std::string(v.texto) + " window until it takes keys");
    linea("carga_solicitud", "loading a 200-line request into its window");
    linea("carga_entrada", "loading a 200-line purchase receipt into its window");
    linea("carga_requisicion", "loading a 200-line requisition into its window");
    linea("abre_busqueda", "opening the product lookup (the whole catalogue of 100,000 listed) until it takes keys");
    linea("busca", "searching 100,000 products by two words of the description");
    linea("existencia", "the stock inquiry of one product");
    linea("vista", "the first page of the kardex preview of one product");
}

} // namespace

int main(int argc, char** argv)
{
    try {
        FijaZonaHoraria();
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        Aplicacion app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        benchmark::Initialize(&argc, argv);
        const bool pg = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
        const int lineas = bench::existencias::lineasGrandes();
        estacion();
        const QString carpeta = carpetaPrograma(pg, lineas);
        bench::enRondas(kRondas, medidas({carpeta, QStringLiteral("DEMO")}, ""));
        if (pg) bench::enRondas(kRondas, medidas({carpeta, QStringLiteral("DEMOPG")}, "_pg"));
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("%d document lines, %d products:\n", lineas, kCatalogo);
        veredictos("", "");
        bench::informa("abre_busqueda", "abre_busqueda_cruda",
                       "the product lookup opened / its statement alone by raw sqlite3, the whole catalogue read");
        bench::informa("busca", "busca_cruda", "the product search / its statement alone by raw sqlite3");
        veredictos("_pg", ", PostgreSQL");
        if (!estacion().ui.messages().isEmpty())
            std::printf("messages shown: %s\n", qPrintable(estacion().ui.messages().mid(0, 20).join(u'|')));
        estacion().termina();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "espera: %s\n", e.what());
        return 1;
    }
}
