// The asset listing file, both engines: read back with a reader of comma-separated values as
// any program reads them (quoted fields, doubled quotes), 35 fields a line whatever commas and
// quotes the names hold, Windows-1252 bytes and CR LF, the five heading lines, the amount once
// per asset, the cleaning of each field, the "Sin Asignar" lines; then no file chosen, a cancel
// that leaves an existing file as it was, and the file opened once written.
#include "consulta_fixture.h"

#include "assets/listado_activos.h"
#include "core/platform/cp1252.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

namespace talvero::test {
namespace {

// A reader of comma-separated records: a field between quotes may hold commas, quotes doubled
// and line breaks.
QList<QStringList> LeeCsv(const QString& texto)
{
    QList<QStringList> registros;
    QStringList campos;
    QString campo;
    bool entreComillas = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (entreComillas) {
            if (c == u'"' && i + 1 < texto.size() && texto.at(i + 1) == u'"') {
                campo += u'"';
                ++i;
            } else if (c == u'"') {
                entreComillas = false;
            } else {
                campo += c;
            }
        } else if (c == u'"') {
            entreComillas = true;
        } else if (c == u',') {
            campos << campo;
            campo.clear();
        } else if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n') {
            campos << campo;
            registros << campos;
            campos.clear();
            campo.clear();
            ++i;
        } else {
            campo += c;
        }
    }
    if (!campo.isEmpty() || !campos.isEmpty()) registros << (campos << campo);
    return registros;
}

class ListadoActivosTest : public ConsultaActivosFixture {
protected:
    QString ruta() const { return carpeta.filePath(QStringLiteral("activos.csv")); }
    QByteArray bytes() const
    {
        QFile f(ruta());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ListadoActivosTest, ElArchivoSeLeeConSusTreintaYCincoCampos)
{
    ui.answerFile(ruta());
    EXPECT_EQ(ListadoActivos::Municipio({}, 6, kHoy), ListadoActivos::Resultado::Escrito);
    const QByteArray crudo = bytes();
    // Windows-1252: "É" is one byte, 0xC9; lines end in CR LF.
    EXPECT_TRUE(crudo.contains("ANA P\xC9REZ"));
    EXPECT_FALSE(crudo.contains("\xC3\x89"));
    EXPECT_EQ(crudo.count("\r\n"), 5 + 5);

    const QList<QStringList> r = LeeCsv(cp1252::decode(crudo));
    ASSERT_EQ(r.size(), 10);
    EXPECT_EQ(r[0], QStringList{QStringLiteral("MUNICIPIO DE PRUEBA")});
    EXPECT_EQ(r[1], QStringList{QStringLiteral("OFICINA DE CONTROL ACTIVOS")});
    EXPECT_EQ(r[2], QStringList{QStringLiteral("REPORTE DE ACTIVOS")});
    EXPECT_EQ(r[3], QStringList{QStringLiteral("FECHA: Vie 18/12/2026")});
    // The column heading line whole, as the file gives it (Windows-1252, the accents in one byte).
    EXPECT_TRUE(crudo.contains("\r\nClave,No. Inv.,Alta,Descripcion,Marca,Modelo,Serie,Empleado,Responsable,Direccion,"
                               "Departamento,No. de Resg.,Uso,Cuenta Contable,Tipo,Clasificacion,Conjunto,Piezas,Grupo,"
                               "SubGrupo,Proveedor,Factura,Orden/Compra,Color,Observaciones,Ubicaci\xF3"
                               "n,DescUbicacion,"
                               "Importe,Garant\xED"
                               "a,Vigencia,Placas,Aseguradora,NoPoliza,Cobertura,TelAsignado\r\n"));
    EXPECT_EQ(r[4].size(), 35);
    EXPECT_EQ(r[4].first(), QStringLiteral("Clave"));
    for (int i = 5; i < r.size(); ++i)
        EXPECT_EQ(r[i].size(), 35) << "renglón " << i;

    const QStringList &ana = r[5], &luis = r[6], &eva = r[7], &libre = r[8], &ramos = r[9];
    EXPECT_EQ(ana.mid(0, 4), (QStringList{"1", "'000123", "2026-03-15", "COMPUTADORA DE ESCRITORIO"}));
    EXPECT_EQ(ana.mid(7, 6),
              (QStringList{"1", "ANA PÉREZ", "DIRECCION DE FINANZAS", "DEPTO. DE CONTABILIDAD", "10", "PERSONAL"}));
    EXPECT_EQ(ana.at(27), QStringLiteral("1000"));
    EXPECT_EQ(ana.mid(28, 2), (QStringList{"SI", "2027-06-30"}));
    // The second holder of one asset: amount 0, so the column sums each asset once.
    EXPECT_EQ(luis.at(27), QStringLiteral("0"));
    EXPECT_EQ(eva.mid(7, 4), (QStringList{"3", "EVA RUIZ", "", ""}));
    EXPECT_EQ(eva.mid(28, 2), (QStringList{"NO", ""}));
    // The remarks lose their line break and quotes; the insurer's comma becomes a blank.
    EXPECT_EQ(libre.mid(7, 5), (QStringList{"0", "SIN RESPONSABLE", "SIN DIRECCION", "SIN DEPARTAMENTO", ""}));
    EXPECT_EQ(libre.at(24), QStringLiteral("CAJON IZQUIERDOROTO"));
    EXPECT_EQ(libre.at(31), QStringLiteral("SEGUROS  S.A."));
    // A name with a comma and quotes comes back whole.
    EXPECT_EQ(ramos.at(8), QStringLiteral("RAMOS, \"EL GÜERO\" JUAN"));
    EXPECT_EQ(ramos.at(9), QStringLiteral("OBRAS PUBLICAS"));

    EXPECT_EQ(ui.openedFiles(), QStringList{ruta()});
}

// El listado escrito que nada abre: el mensaje dice su nombre y su carpeta.
TEST_F(ListadoActivosTest, ElListadoQueNadaAbreDiceDondeQuedo)
{
    ui.answerFile(ruta());
    ui.sinProgramaQueAbra();
    EXPECT_EQ(ListadoActivos::Municipio({}, 6, kHoy), ListadoActivos::Resultado::Escrito);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Se generó el archivo activos.csv en ") +
                                         QDir::toNativeSeparators(QFileInfo(ruta()).absolutePath())});
}

TEST_F(ListadoActivosTest, SinAsignarYSinRenglones)
{
    ui.answerFile(ruta());
    ListadoActivos::Municipio({.sinAsignar = true}, 2, kHoy);
    const QList<QStringList> r = LeeCsv(cp1252::decode(bytes()));
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[5].at(0), QStringLiteral("3"));

    ui.clear();
    ui.answerFile(ruta());
    EXPECT_EQ(ListadoActivos::Municipio({.clasificacion = true, .claveClasificacion = 2}, 1, kHoy),
              ListadoActivos::Resultado::SinRenglones);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No existen registros")});
    EXPECT_EQ(LeeCsv(cp1252::decode(bytes())).size(), 5);
    EXPECT_TRUE(ui.openedFiles().isEmpty());
}

TEST_F(ListadoActivosTest, SinArchivoOCanceladoNoQuedaNada)
{
    ui.answerFile(QString());
    EXPECT_EQ(ListadoActivos::Municipio({}, 6, kHoy), ListadoActivos::Resultado::SinArchivo);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe indicar en donde quiere guardar el archivo.")});
    EXPECT_FALSE(QFile::exists(ruta()));

    // A cancel leaves no file...
    ui.answerFile(ruta());
    ui.cancelProgressAt(2);
    EXPECT_EQ(ListadoActivos::Municipio({}, 6, kHoy), ListadoActivos::Resultado::Cancelado);
    EXPECT_FALSE(QFile::exists(ruta()));
    // ...and an existing one as it was.
    {
        QFile f(ruta());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    ui.answerFile(ruta());
    EXPECT_EQ(ListadoActivos::Municipio({}, 6, kHoy), ListadoActivos::Resultado::Cancelado);
    EXPECT_EQ(bytes(), QByteArray("anterior"));
    EXPECT_TRUE(ui.openedFiles().isEmpty());

    // A folder that does not exist: the path is named and nothing is written.
    ui.clear();
    const QString sinCarpeta = carpeta.filePath(QStringLiteral("no/existe/activos.csv"));
    ui.answerFile(sinCarpeta);
    EXPECT_EQ(ListadoActivos::Municipio({}, 6, kHoy), ListadoActivos::Resultado::Fallo);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Ruta: ") + sinCarpeta});
    EXPECT_FALSE(QFile::exists(sinCarpeta));
}

} // namespace
} // namespace talvero::test
