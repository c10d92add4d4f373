// The whole-request check behind Guardar: the catalogues, the accounting database and the goals
// in a fixed order, stopping at the first failure with its message and the focus on the box to
// correct, nothing saved. Then the save, and the window cleared for the next request.
#include "requests/solicitudmaterial.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"

namespace talvero {

using namespace sms;

namespace {

bool existe(const QString& sql, const QVariantList& valores)
{
    return !gCnn.execute(sql, valores).eof();
}

} // namespace

bool SolicitudMaterial::RevisaSolicitud()
{
    try {
        const qlonglong direccion = Numero(c.Texto(txtClaveDire));
        const qlonglong subdireccion = Numero(c.Texto(txtClaveSubDire));
        const bool conSubdirecciones = existe(
            QStringLiteral("SELECT SDD_ClaveSubDire FROM GEN_SubDirecDepa WHERE SDD_ClaveDire = ?"), {direccion});
        SubDireccionGuardar = qint32(subdireccion);
        if (EsNueva() && subdireccion == 0 && conSubdirecciones) {
            if (MsgBox(QStringLiteral("AVISO: Se dará de alta la solicitud con la presente dirección que no se ha "
                                      "especificado subdirección\r\n¿Desea proceder de todas formas?"),
                       vbYesNo + vbQuestion, kTitulo) == vbNo)
                return false;
            SubDireccionGuardar = -1;
        }
        auto falla = [this](const QString& texto, const QString& foco, int estilo = vbInformation,
                            const QString& titulo = kTitulo) {
            MsgBox(texto, estilo, titulo);
            if (!foco.isEmpty()) c.Foco(foco);
            return false;
        };
        if (!existe(QStringLiteral("SELECT DYD_ClaveDire FROM GEN_DirecDepa WHERE DYD_ClaveDire = ?"), {direccion}))
            return falla(QStringLiteral("La clave de la dirección no es valida \r\n! Favor de corregir !"),
                         txtClaveDire);
        if (!existe(
                QStringLiteral("SELECT DYD_ClaveDire FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = ?"),
                {direccion, Numero(c.Texto(txtClaveDepa))}))
            return falla(
                QStringLiteral("La clave del departamento o centro de costo no es valida \r\n! Favor de corregir !"),
                txtClaveDepa);
        const qlonglong almacen = Numero(c.Texto(TxtSolicitud(1)));
        if (!existe(QStringLiteral("SELECT ALM_Clave FROM INV_Almacen WHERE ALM_Clave = ?"), {almacen}))
            return falla(QStringLiteral("La clave del Almacen no es valida \r\n! Favor de corregir !"),
                         TxtSolicitud(1));
        if (almacen < 1)
            return falla(QStringLiteral("Debe capturar el campo de [Entregar en ] = Almacen "), TxtSolicitud(1),
                         vbInformation, QString());
        const qlonglong destino = Numero(c.Texto(stxtCES1));
        if (destino < 1)
            return falla(QStringLiteral("Debe capturar el campo de [ Para Usar en ] "), stxtCES1, vbInformation,
                         QString());
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT TOD_Clave, TOD_Direccion FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"),
            {destino});
        if (rs.eof())
            return falla(
                QStringLiteral("El valor capturado en el campo de [ Para Usar en ] no existe o es incorrecto!!  "
                               "favor de corregir "),
                stxtCES1, vbInformation, QString());
        const qlonglong direccionDestino = rs.value(1).toLongLong();
        if (direccionDestino != 0 && direccionDestino != direccion)
            return falla(
                QStringLiteral("El valor capturado en el campo de [ Para Usar en ] no pertenece a la Dirección "
                               "indicada, favor de corregir "),
                stxtCES1, vbInformation, QString());
        const qlonglong proveedor = Numero(c.Texto(txtClavePROVEEDOR));
        if (proveedor > 0 &&
            !existe(QStringLiteral("SELECT PRO_Clave FROM GEN_Proveedor WHERE PRO_Clave = ?"), {proveedor}))
            return falla(QStringLiteral("La clave del proveedor no es valida \r\n! Favor de corregir !"),
                         txtClavePROVEEDOR);
        if (Parametros.EMP_EnlaceContable) {
            if (NumCajasCCosto > 0 && c.Visible(txtCentroCOSTO(0))) {
                const QString centro = CentroCostoEncabezado();
                if (!ModContabilidad::EsUltimoNivel(centro, ModContabilidad::tipoCCosto)) {
                    // The request stays as typed: only the centre is to be completed.
                    MsgBox(QStringLiteral("Debe indicar el centro de costos completo."), vbInformation, kTitulo);
                    c.Foco(txtCentroCOSTO(0));
                    return false;
                }
                // The cost centre must still be one of the user's, however it got into the boxes.
                if (!CentroCostoDelUsuario(centro)) {
                    c.Foco(txtCentroCOSTO(0));
                    return false;
                }
            }
            if (!VerificaCuentas()) return false;
            if (Parametros.EMP_PttosValidarMixto && !VerificaCuentasCC()) return false;
        }
        if (Parametros.EMP_UsaMetas && !gModoCompras && col.meta >= 0) {
            const QString centro = c.Texto(txtCentroCOSTO(0)).trimmed();
            for (int r = 1; r <= UltimoRenglonCapturado && r < FG.Rows(); ++r) {
                if (EsRenglonVacio(r)) continue;
                const qlonglong meta = Numero(FG.TextMatrix(r, col.meta));
                if (!existe(QStringLiteral("SELECT MET_Clave FROM PPT_Metas WHERE MET_CCostos = ? AND MET_Clave = ?"),
                            {centro, meta}))
                    return falla(
                        QStringLiteral("La META del renglón %1 no existe para el Centro de costos %2, Verifique!! ")
                            .arg(r)
                            .arg(centro),
                        QString());
                if (!existe(
                        QStringLiteral("SELECT ACT_Clave FROM PPT_Actividades WHERE ACT_CCostos = ? AND ACT_Meta = ? "
                                       "AND ACT_Clave = ?"),
                        {centro, meta, Numero(FG.TextMatrix(r, col.actividad))}))
                    return falla(
                        QStringLiteral("La ACTIVIDAD del renglón %1 no existe para el Centro de costos %2 y META "
                                       "%3, Verifique!! ")
                            .arg(r)
                            .arg(centro)
                            .arg(meta),
                        QString());
            }
        }
        if (SinRenglones())
            return falla(QStringLiteral("Debe capturar al menos un producto con su cantidad"), QString());
        if (NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive) && EsAsignada()) {
            for (int r = 1; r < FG.Rows(); ++r) {
                if (EsRenglonVacio(r) || ValorCelda(r, col.cantidad) <= Decimal(0)) continue;
                if (ValorCelda(r, col.precio) > Decimal(0)) continue;
                MsgBox(QStringLiteral("Debe capturar el PRECIO UNITARIO de todos los productos. Verifique... "),
                       vbInformation, kTitulo);
                FG.Select(r, col.precio);
                ventana.FocoARejilla();
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return false;
    }
}

void SolicitudMaterial::ValidaSolicitud()
{
    if (!RevisaSolicitud()) return;
    if (!GuardaDATOS()) return;
    IgnorarFocoFolio = false;
    OmiteFocoFolio = false;
    LimpiaPantalla();
    if (c.Habilitado(txtConsecutivo)) c.Foco(txtConsecutivo);
}

bool SolicitudMaterial::VerificaCuentas()
{
    for (int r = 1; r <= UltimoRenglonCapturado && r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r) || VerificaCuentaExiste(r)) continue;
        MsgBox(QStringLiteral("Los datos contables del renglon %1 estan incorrectos!! ").arg(r), vbInformation,
               kTitulo);
        return false;
    }
    return true;
}

bool SolicitudMaterial::VerificaCuentasCC()
{
    for (int r = 1; r <= UltimoRenglonCapturado && r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r) || VerificaCuentaUsaCC(r)) continue;
        MsgBox(QStringLiteral("Los datos contables del renglon %1 estan incorrectos!! ").arg(r), vbInformation,
               kTitulo);
        return false;
    }
    return true;
}

// The account exists and no other account begins with it (an account with sub-accounts fails).
bool SolicitudMaterial::VerificaCuentaExiste(int renglon)
{
    return RenglonesCaptura::CuentaUnica(CodigoRenglon(renglon, ModContabilidad::tipoCuenta));
}

bool SolicitudMaterial::VerificaCuentaUsaCC(int renglon)
{
    OmiteEventosGrid = true;
    const bool bien = RenglonesCaptura::CentroDelRenglon(FG, col, renglon);
    OmiteEventosGrid = false;
    return bien;
}

bool SolicitudMaterial::SinRenglones() const
{
    for (int r = 1; r < FG.Rows(); ++r)
        if (!EsRenglonVacio(r) && !ValorCelda(r, col.cantidad).isZero()) return false;
    return true;
}

QString SolicitudMaterial::DatosBITdeSMS() const
{
    int renglones = 0;
    Decimal cantidad, importe;
    for (int r = 1; r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r)) continue;
        ++renglones;
        // The quantity total is kept whole, as the log has always shown it.
        cantidad = (cantidad + ValorCelda(r, col.cantidad)).roundedHalfEven(0);
        importe += ValorCelda(r, col.importe) + ValorCelda(r, col.impuesto);
    }
    return QStringLiteral(" con Productos/Servicios = %1 Cantidad Total SMS = ").arg(renglones) +
           formato(cantidad, "#,##0.0000") + QStringLiteral("  Importe Total SMS = $ ") + formato(importe, "#,##0.00");
}

} // namespace talvero
