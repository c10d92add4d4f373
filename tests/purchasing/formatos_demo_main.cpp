// Not a test: a program (formatos_demo) that shows a layout designer, or the print preview of
// a request or a purchase order printed through the shipped layouts (dist/), inside a main
// window with its status bar, so a person can look at them. Run with
//
//     build/tests/formatos_demo sol|ord|vista-sol|vista-ord
//
// The program folder is a temporary copy of the shipped layouts.
#include "core/formato/formato_impresion.h"
#include "core/platform/ui/qtui.h"
#include "core/sesion/session.h"
#include "core/ui/ventanas.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "purchasing/formato_ordencompra.h"
#include "purchasing/ui/registro_compras.h"
#include "requests/formato_solicitud.h"
#include "requests/ui/registro_solicitudes.h"
#include "support/principal_demo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace talvero;

namespace {

Formato::RegistroImpresion solicitud()
{
    namespace SM = FormatoSolicitud;
    Formato::RegistroImpresion r;
    // The assignment replaces the whole set of values, so it has to come before the calls that add
    // to r.
    r.valores = {{SM::Consecutivo, 1234},
                 {SM::TipoSolicitud, QStringLiteral("Ordinaria - Comprar")},
                 {SM::ConsecutivoCompras, 87},
                 {SM::NombreDireccion, QStringLiteral("DIRECCIÓN DE OBRAS PÚBLICAS")},
                 {SM::NombreDepartamento, QStringLiteral("DEPARTAMENTO DE MANTENIMIENTO")},
                 {SM::ParaUsoEn, QStringLiteral("BACHEO ZONA CENTRO")},
                 {SM::SubTotal, *Decimal::parse(u"10450.00")},
                 {SM::Impuesto, *Decimal::parse(u"1672.00")},
                 {SM::Total, *Decimal::parse(u"12122.00")},
                 {SM::TitularDepartamento, QStringLiteral("ING. MARÍA ELENA RUÍZ")},
                 {SM::NombreUsuario, QStringLiteral("ANA LÓPEZ")}};
    // The observations have several field codes, so the text is shared out among the ones listed
    // instead of going in under a single code.
    Formato::PonPorPartes(r, QStringLiteral("Material para el programa de bacheo de la zona centro."),
                          SM::CodigosObservaciones());
    r.fechas.insert(SM::FechaSolicitud, QDate(2024, 5, 9));
    // The number is padded to three digits, MAT-001 to MAT-026. The amounts add up to 40 x 351 =
    // 14,040 and not to the subtotal above: the totals are sample values, printed as given.
    for (int i = 1; i <= 26; ++i)
        r.renglones.append({{SM::CodigoProducto, QStringLiteral("MAT-%1").arg(i, 3, 10, QChar(u'0'))},
                            {SM::Unidad, QStringLiteral("PZA")},
                            {SM::Cantidad, i * 2},
                            {SM::Descripcion, QStringLiteral("Material de construcción %1").arg(i)},
                            {SM::Partida, 2461},
                            {SM::Importe, Decimal(i * 40)}});
    return r;
}

Formato::RegistroImpresion orden()
{
    namespace OC = OrdenCompra;
    Formato::RegistroImpresion r;
    r.valores = {{OC::FolioOC, 4521},
                 {OC::Solicitud, 1234},
                 {OC::ProveedorNombre, QStringLiteral("MATERIALES DEL BAJÍO SA DE CV")},
                 {OC::ProveedorRFC, QStringLiteral("MBA900101AB1")},
                 {OC::ProveedorTelefono, QStringLiteral("477 555 0101")},
                 {OC::ProveedorDomicilio, QStringLiteral("BLVD. LÓPEZ MATEOS 1500 COL. CENTRO")},
                 {OC::ProveedorCiudad, QStringLiteral("LEÓN GUANAJUATO")},
                 {OC::ParaUsoEn, QStringLiteral("BACHEO ZONA CENTRO")},
                 {OC::Direccion, QStringLiteral("DIRECCIÓN DE OBRAS PÚBLICAS")},
                 {OC::FormaPago, QStringLiteral("Crédito a 30 días")},
                 {OC::Formulo, QStringLiteral("LIC. PEDRO GÓMEZ")},
                 {OC::ControlPresupuestal, QStringLiteral("C.P. LAURA MÉNDEZ")}};
    // The amount in words is a separate argument, so a change to the total of 12,122.00 has to be
    // made in the text too.
    OrdenCompra::PonTotales(r, *Decimal::parse(u"10450.00"), *Decimal::parse(u"1672.00"), *Decimal::parse(u"12122.00"),
                            QStringLiteral("DOCE MIL CIENTO VEINTIDÓS PESOS 00/100 M.N."));
    r.fechas.insert(OC::FechaElaboracion, QDate(2024, 5, 20));
    for (int i = 1; i <= 26; ++i)
        r.renglones.append({{OC::CodigoProducto, QStringLiteral("MAT-%1").arg(i, 3, 10, QChar(u'0'))},
                            {OC::Descripcion, QStringLiteral("Material de construcción %1").arg(i)},
                            {OC::Cantidad, i * 2},
                            {OC::Unidad, QStringLiteral("PZA")},
                            {OC::Marca, QStringLiteral("CEMEX")},
                            {OC::PrecioUnitario, Decimal(20)},
                            {OC::Importe, Decimal(i * 40)}});
    return r;
}

} // namespace

// The set-up order matters: the application object, the program folder, the institution's data and
// the window openers must all be in place before an option runs or a preview prints.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // setUi receives a pointer to this local, which stays valid because main does not return until
    // the event loop ends.
    QtUi qtUi;
    setUi(&qtUi);
    // Without an argument the request's designer opens. A word that matches none of the tests
    // below ends in the last branch, the order's preview.
    const QString que = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sol");

    QTemporaryDir carpeta;
    const QDir dist(QStringLiteral(TALVERO_SOURCE_DIR "/dist"));
    // Works on copies so that layouts changed in a designer leave the ones in dist/ as they are;
    // the copies are deleted with carpeta when main returns.
    for (const QString& archivo : dist.entryList({QStringLiteral("*.SOL"), QStringLiteral("*.ORD")}, QDir::Files))
        QFile::copy(dist.filePath(archivo), carpeta.filePath(archivo));
    // File names are joined directly to this path, hence the slash.
    gDirectorioPrograma = carpeta.path() + u'/';
    // The company name the print job carries is taken from here.
    DBINSGRAL.CIANOM = QStringLiteral("MUNICIPIO DE DEMOSTRACIÓN");
    DBINSGRAL.ERFC1 = QStringLiteral("MDE010101AB1");

    test::PrincipalDemo demo;
    // EjecutaOpcion finds its windows through the openers registered here, so both calls come
    // before the options are run.
    Despachador::RegistraVentanasSolicitudes();
    Despachador::RegistraVentanasCompras();

    // The two designers go through the menu options, as a user would open them, while the previews
    // call the print routine directly with the sample records.
    if (que == QLatin1String("sol"))
        Despachador::EjecutaOpcion(QStringLiteral("FORMATO_SOLMAT"));
    else if (que == QLatin1String("ord"))
        Despachador::EjecutaOpcion(QStringLiteral("FORMATO_ORDENCOMPRA"));
    else if (que == QLatin1String("vista-sol"))
        Formato::ImprimeFormato(FormatoSolicitud::TablaFormato(), QStringLiteral("Solicitud de materiales"),
                                solicitud());
    else
        Formato::ImprimeFormato(OrdenCompra::TablaFormato(), QStringLiteral("Orden de compra"), orden());
    // Keeps the windows alive until they are closed. The locals are then destroyed in reverse
    // order, the main window and the folder before the application object.
    return QApplication::exec();
}
