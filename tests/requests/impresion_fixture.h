// The printed request's tests: the requests' company with a stored request of its own (header,
// lines, direct assignment with its terms, capturing user), the program folder holding the
// tests' layouts, and the print jobs the program's printing control ends, kept in order.
#pragma once

#include "solicitudes_fixture.h"

#include "core/platform/printer.h"
#include "support/archivos.h"
#include "support/golden.h"

#include <QTemporaryDir>

namespace talvero::test {

struct LineaGuardada {
    const char* codigo;
    const char* cantidad;
    const char* precio;
    const char* descripcion;
};

class ImpresionTest : public SolicitudesTest {
protected:
    void SetUp() override
    {
        SolicitudesTest::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        gDirectorioPrograma = carpeta.path() + u'/';
        sPrinter().setSalida([this](const PrintJob& trabajo) { trabajos.append(trabajo); });
        ejecuta(QStringLiteral("INSERT INTO AU_Usuario (Usuario_ID, Usuario_Nombre) VALUES (5, 'ANA LÓPEZ')"));
        producto(5, QStringLiteral("LIM-003"), QStringLiteral("JABÓN LÍQUIDO"), true, 1);
        producto(6, QStringLiteral("LIM-004"), QStringLiteral("CLORO"), true, 1);
        ejecuta(QStringLiteral("INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (0, 2461, "
                               "'PAPELERÍA')"));
        ejecuta(QStringLiteral("UPDATE GEN_Producto SET SLI_Clave = 2461"));
        copiaFormato(QStringLiteral("Solicitud impresa.SOL"));
    }
    void TearDown() override
    {
        sPrinter().setSalida({});
        gImpresora.clear();
        gFormato.clear();
        gDirectorioPrograma.clear();
        SolicitudesTest::TearDown();
    }

    // A layout of tests/requests/data into the program folder.
    void copiaFormato(const QString& archivo)
    {
        escribeBytes(gDirectorioPrograma + archivo,
                     leeBytes(sourcePath(QStringLiteral("tests/requests/data/") + archivo)));
    }

    // A request as the capture window stores it: directorate 10, department 101001, delivered to
    // warehouse 1 for the central workshop, charged to 5121 001 001 of cost centre 01 01 001,
    // captured by user 5 on 9 May 2024, with the purchasing number folio + 37.
    void guardada(qint32 folio, int situacion, int tipo, const QList<LineaGuardada>& lineas, qint32 ordenCompra = 0,
                  const QString& observaciones = QStringLiteral("Para el mantenimiento del taller central."))
    {
        ejecuta(
            QStringLiteral(
                "INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, Usuario_ID, SMSC_FechaSolMA, SMSC_HoraSolMA, "
                "SMSC_FechaElab, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA, DYD_ClaveDire, SMSC_TitularDire, DYD_ClaveDepa, "
                "SMSC_TitularDepa, SDD_ClaveSubDire, SMSC_NombreSD, SMSC_TitularSD, TOD_Clave, SMSC_ParaUsoEn, "
                "SMSC_Observaciones, SMSC_CuentaMayor, SMSC_CentroCosto, SMSC_Situacion, SMSC_FechaSituac, "
                "SMSC_HoraSituac, SMSC_ConsecCOM, SMSC_Recibio, SMSC_FolioORC) VALUES (?, 5, '2024-05-09 00:00:00', "
                "'2024-05-09 10:35:00', '2024-05-09 00:00:00', ?, 2, 10, 'LIC. ANA RUIZ', 101001, 'ING. LUIS MORA', "
                "3, 'PLANEACIÓN', 'ING. RAÚL PAZ', 3, 1, ?, '5121', '01 01 001', ?, '2024-05-10 00:00:00', "
                "'2024-05-10 12:40:00', ?, 'MARÍA ELENA RUÍZ', ?)"),
            {folio, tipo, observaciones, situacion, folio + 37, ordenCompra});
        int renglon = 0;
        for (const LineaGuardada& l : lineas) {
            const Decimal cantidad = D(l.cantidad);
            const Decimal precio = D(l.precio);
            ejecuta(
                QStringLiteral("INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, "
                               "SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos, SMSD_UnidadM, SMSD_Cantidad, "
                               "SMSD_PrecioUNITARIO, SMSD_Importe) VALUES (?, ?, ?, ?, '5121 001 001', '01 01 001', "
                               "'PZA', ?, ?, ?)"),
                {folio, ++renglon, QString::fromUtf8(l.codigo), QString::fromUtf8(l.descripcion),
                 QVariant::fromValue(cantidad), QVariant::fromValue(precio), QVariant::fromValue(cantidad * precio)});
        }
    }

    // The direct assignment of a request, with one payment part in that currency (none: 0).
    void asignada(qint32 folio, const char* monto, int moneda = 1)
    {
        ejecuta(QStringLiteral("INSERT INTO COM_CuadroASIG (SMSC_Consecutivo, CUAA_Motivo, PRO_Clave, CUAA_Monto) "
                               "VALUES (?, 'PROVEEDOR ÚNICO EN LA REGIÓN', 2, ?)"),
                {folio, QVariant::fromValue(D(monto))});
        if (moneda > 0)
            ejecuta(QStringLiteral("INSERT INTO COM_FormaPagoCuadroAsignacion (SMSC_Consecutivo, PAG_Consecutivo, "
                                   "PAG_FormaPago, PAG_DiasCredito, TIM_Clave) VALUES (?, 1, 2, 30, ?)"),
                    {folio, moneda});
    }

    // The print button with the chooser answered: the preview and that layout (empty: cancelled).
    void imprime(const QString& formato = QStringLiteral("Solicitud impresa"))
    {
        s->ImprimeSolicitud([formato] {
            gImpresora = formato.isEmpty() ? QString() : QString::fromLatin1(kVistaPrevia);
            gFormato = formato;
        });
    }

    // A page's lines without their closing blanks.
    static QStringList pagina(const PrintJob& trabajo, int n) { return PaginaImpresa(trabajo, n); }

    // Every page of a job as the golden files keep it: each page under a line "--- página n".
    static QString paginas(const PrintJob& trabajo)
    {
        QString texto;
        for (int n = 1; n <= trabajo.pages.size(); ++n)
            texto += QStringLiteral("--- página %1\n").arg(n) + pagina(trabajo, n).join(u'\n') + u'\n';
        return texto;
    }

    // The golden text of tests/requests/golden (UTF-8).
    static QString dorado(const QString& archivo)
    {
        return QString::fromUtf8(leeBytes(sourcePath(QStringLiteral("tests/requests/golden/") + archivo)));
    }

    QTemporaryDir carpeta;
    QList<PrintJob> trabajos;
};

} // namespace talvero::test
