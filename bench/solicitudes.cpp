// The request window's re-check of every captured row against the accounting database.
//   Shape: SolicitudMaterial::ValidaRenglones (run when the header's department or major account
//   changes) over 100 rows, both databases SQLite files.
//   Floor: the very statements that walk sends, taken from the engine's own trace of one walk,
//   replayed raw on one open connection to each database, each prepared once, its values bound.
//   Goal: the walk at most twice its floor, on the wall clock (the connection is opened once for
//   the walk, not around each lookup). Seven rounds of three runs each, alternating inside the
//   program.
#include "core/platform/proceso.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/documento/documentocaptura.h"
#include "core/platform/ui.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/procedures.h"
#include "requests/solicitudmaterial.h"
#include "core/procedures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "grabacion.h"
#include "medicion.h"

using namespace talvero;

namespace {

constexpr int kRenglones = 100;

using talvero::bench::fuente;

// A window that does nothing: the walk only reads and writes cells.
class VentanaMuda : public VentanaSolicitud {
public:
    void AplicaBarra(const EstadoBarra&) override {}
    void FocoABarra() override {}
    void FocoARejilla() override {}
    void Pista(const QString&) override {}
    void Cierra() override {}
    void Ocupado(bool) override {}
    int CreaCajasCentroCosto(const QString& mascara) override
    {
        return int(ModContabilidad::NivelesDeMascara(mascara).size());
    }
    void MuestraAsignacion() override {}
    void CierraAsignacion() override {}
    bool AutorizaCompraStock(qint32) override { return false; }
    QString Localiza(const LocalizarCampos&) override { return {}; }
    void MuestraVentana(const QString&, bool) override {}
    void AbreOrdenDirecta(qint32) override {}
    void ImprimeSolicitud() override {}
    void FiltraCatalogo(const QString&, const QString&, const QVariantList&) override {}
};

struct Escena {
    QTemporaryDir carpeta;
    ScriptedUi ui;
    ControlesEnMemoria c;
    RejillaEnMemoria g;
    VentanaMuda v;
    std::unique_ptr<SolicitudMaterial> s;
    QString archivoConta;

    Escena()
    {
        setUi(&ui);
        registerCoreProcedures();
        registerRequestsProcedures();
        db::ConnectionInfo empresa;
        empresa.path = carpeta.filePath(QStringLiteral("empresa.db"));
        gCnn.open(empresa);
        gCnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
        gCnn.BeginTrans();
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, 'BANCO DE "
                                    "PRUEBAS', 'XAXX010101000')"));
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (1, "
                                    "'P001', 'HOJAS')"));
        gCnn.CommitTrans();
        gEmpClave = 1;

        archivoConta = carpeta.filePath(QStringLiteral("conta.db"));
        db::ConnectionInfo conta;
        conta.path = archivoConta;
        db::Connection cc;
        cc.open(conta);
        cc.executeScript(fuente(QStringLiteral("sql/Contabilidad.SQL")));
        cc.BeginTrans();
        cc.execute(
            QStringLiteral("INSERT INTO \"Configuracion de Empresa\" (ID, VALOR) VALUES ('RCTA', 'XXXX XXX XXX')"));
        cc.execute(
            QStringLiteral("INSERT INTO \"Configuracion de Empresa\" (ID, VALOR) VALUES ('RCCTO', 'XX XX XXX')"));
        const QString cuenta = QStringLiteral(
            "INSERT INTO CUENTAS (CCTAS, NIVEL, NIVELA, CCCTO, CNOM, CNOMLARGO, CNAT, CTIPO) VALUES (?, ?, ?, 'N', ?, "
            "'', 'D', '')");
        cc.execute(cuenta, {QStringLiteral("5121"), 1, 0, QStringLiteral("MATERIALES")});
        cc.execute(cuenta, {QStringLiteral("5121 001"), 2, 0, QStringLiteral("ADMINISTRACION")});
        for (int i = 1; i <= kRenglones; ++i) {
            const QString codigo = QStringLiteral("5121 001 %1").arg(i, 3, 10, QLatin1Char('0'));
            cc.execute(cuenta, {codigo, 3, 1, QStringLiteral("PARTIDA %1").arg(i)});
            cc.execute(QStringLiteral("INSERT INTO \"Presupuestos\" (PCTAS, PPTIPO, PPREG, PPVAL01) VALUES (?, 'P', "
                                      "'S', 1000)"),
                       {codigo});
        }
        cc.CommitTrans();
        cc.close();

        Parametros.EMP_EnlaceContable = true;
        Parametros.EMP_DBaseContableCta = QStringLiteral("1 ") + archivoConta;
        Parametros.EMP_PttosValidarSoloCuenta = true;
        gNivelesCuenta = {4, 3, 3};
        gNivelesCCosto = {2, 2, 3};
        g.ancho = 16000;
        s = std::make_unique<SolicitudMaterial>(c, g, v);
        if (!s->Carga()) throw std::runtime_error("la ventana no cargó");
        g.setRows(kRenglones + 1);
        c.FijaTexto(sms::txtCuentaMAYOR, QStringLiteral("5121"));
        for (int r = 1; r <= kRenglones; ++r) {
            g.setTextMatrix(r, 0, QStringLiteral("P001"));
            g.setTextMatrix(r, s->col.cuenta, QStringLiteral("5121"));
            g.setTextMatrix(r, s->col.cuenta + 1, QStringLiteral("001"));
            g.setTextMatrix(r, s->col.cuenta + 2, QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')));
            g.setTextMatrix(r, s->col.cantidad, QStringLiteral("1"));
        }
        s->UltimoRenglonCapturado = kRenglones;
    }
};

Escena& escena()
{
    static Escena e;
    return e;
}

// The statements one walk sends, with their values (0: the company's, 1: the accounting's).
const std::vector<bench::SentenciaGrabada>& sentenciasDelRecorrido()
{
    static std::vector<bench::SentenciaGrabada> lista;
    if (!lista.empty()) return lista;
    Escena& e = escena();
    ModContabilidad::AbreConexionContable();
    bench::graba(gCnn, &lista, 0);
    bench::graba(gCnnContable, &lista, 1);
    gConexionContablePermanente = true;
    e.s->ValidaRenglones();
    gConexionContablePermanente = false;
    bench::graba(gCnn, nullptr);
    bench::graba(gCnnContable, nullptr);
    ModContabilidad::CierraConexionContable();
    return lista;
}

double recorrido(benchmark::State& estado)
{
    Escena& e = escena();
    const double t = bench::cronometra([&] { e.s->ValidaRenglones(); });
    if (!e.ui.messages().isEmpty()) estado.SkipWithError(e.ui.messages().first().toStdString().c_str());
    return t;
}

// The floor: the walk's statements replayed on raw connections to both files, each statement
// prepared once and its values bound.
double solas(benchmark::State&)
{
    static bench::Reproduccion reproduccion(sentenciasDelRecorrido());
    static const std::vector<sqlite3*> conexiones = {bench::abreCrudo(gCnn.info().path),
                                                     bench::abreCrudo(escena().archivoConta)};
    return bench::cronometra([] { reproduccion.corre(conexiones); });
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    bench::registraConexiones();
    benchmark::Initialize(&argc, argv);
    bench::enRondas(7, {{"solas", solas}, {"recorrido", recorrido}}, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("recorrido", "solas", "request rows' re-check of 100 rows / the same statements alone, raw", 2);
    return 0;
}
