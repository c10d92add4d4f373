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
        return revisaSubdireccion(direccion) && revisaUnidades(direccion) && revisaDestino(direccion) &&
               revisaContable() && revisaMetas() &&
               (!SinRenglones() ||
                rehusa(QStringLiteral("Debe capturar al menos un producto con su cantidad"), QString())) &&
               revisaPrecios();
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return false;
    }
}

// Tells `texto` (under `titulo`), puts the focus on `foco` when one is named, and answers false.
bool SolicitudMaterial::rehusa(const QString& texto, const QString& foco, const QString& titulo)
{
    MsgBox(texto, vbInformation, titulo);
    if (!foco.isEmpty()) c.Foco(foco);
    return false;
}

// A new request of a directorate with sub-directorates and none given goes only when the clerk
// says so, marked as of none (-1).
bool SolicitudMaterial::revisaSubdireccion(qlonglong direccion)
{
    const qlonglong subdireccion = Numero(c.Texto(txtClaveSubDire));
    const bool conSubdirecciones =
        existe(QStringLiteral("SELECT SDD_ClaveSubDire FROM GEN_SubDirecDepa WHERE SDD_ClaveDire = ?"), {direccion});
    SubDireccionGuardar = qint32(subdireccion);
    if (EsNueva() && subdireccion == 0 && conSubdirecciones) {
        if (MsgBox(QStringLiteral("AVISO: Se dará de alta la solicitud con la presente dirección que no se ha "
                                  "especificado subdirección\r\n¿Desea proceder de todas formas?"),
                   vbYesNo + vbQuestion, kTitulo) == vbNo)
            return false;
        SubDireccionGuardar = -1;
    }
    return true;
}

// The directorate, the department, the warehouse and the supplier exist.
bool SolicitudMaterial::revisaUnidades(qlonglong direccion)
{
    if (!existe(QStringLiteral("SELECT DYD_ClaveDire FROM GEN_DirecDepa WHERE DYD_ClaveDire = ?"), {direccion}))
        return rehusa(QStringLiteral("La clave de la dirección no es valida \r\n! Favor de corregir !"), txtClaveDire);
    if (!existe(QStringLiteral("SELECT DYD_ClaveDire FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = ?"),
                {direccion, Numero(c.Texto(txtClaveDepa))}))
        return rehusa(
            QStringLiteral("La clave del departamento o centro de costo no es valida \r\n! Favor de corregir !"),
            txtClaveDepa);
    const qlonglong almacen = Numero(c.Texto(TxtSolicitud(1)));
    if (!existe(QStringLiteral("SELECT ALM_Clave FROM INV_Almacen WHERE ALM_Clave = ?"), {almacen}))
        return rehusa(QStringLiteral("La clave del Almacen no es valida \r\n! Favor de corregir !"), TxtSolicitud(1));
    if (almacen < 1)
        return rehusa(QStringLiteral("Debe capturar el campo de [Entregar en ] = Almacen "), TxtSolicitud(1),
                      QString());
    return true;
}

// The destination is given, exists and belongs to the directorate (or to none); the supplier,
// when given, exists.
bool SolicitudMaterial::revisaDestino(qlonglong direccion)
{
    const qlonglong destino = Numero(c.Texto(stxtCES1));
    if (destino < 1) return rehusa(QStringLiteral("Debe capturar el campo de [ Para Usar en ] "), stxtCES1, QString());
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT TOD_Clave, TOD_Direccion FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"), {destino});
    if (rs.eof())
        return rehusa(QStringLiteral("El valor capturado en el campo de [ Para Usar en ] no existe o es incorrecto!!  "
                                     "favor de corregir "),
                      stxtCES1, QString());
    const qlonglong direccionDestino = rs.value(1).toLongLong();
    if (direccionDestino != 0 && direccionDestino != direccion)
        return rehusa(QStringLiteral("El valor capturado en el campo de [ Para Usar en ] no pertenece a la Dirección "
                                     "indicada, favor de corregir "),
                      stxtCES1, QString());
    const qlonglong proveedor = Numero(c.Texto(txtClavePROVEEDOR));
    if (proveedor > 0 &&
        !existe(QStringLiteral("SELECT PRO_Clave FROM GEN_Proveedor WHERE PRO_Clave = ?"), {proveedor}))
        return rehusa(QStringLiteral("La clave del proveedor no es valida \r\n! Favor de corregir !"),
                      txtClavePROVEEDOR);
    return true;
}

// With the accounting link: a whole cost centre of the user's, and the lines' accounts.
bool SolicitudMaterial::revisaContable()
{
    if (!Parametros.EMP_EnlaceContable) return true;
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
    if (!VerificaCuentas(&SolicitudMaterial::VerificaCuentaExiste)) return false;
    return !Parametros.EMP_PttosValidarMixto || VerificaCuentas(&SolicitudMaterial::VerificaCuentaUsaCC);
}

// With goals: each line's goal and activity exist for the cost centre.
bool SolicitudMaterial::revisaMetas()
{
    if (!Parametros.EMP_UsaMetas || gModoCompras || col.meta < 0) return true;
    const QString centro = c.Texto(txtCentroCOSTO(0)).trimmed();
    for (int r = 1; r <= UltimoRenglonCapturado && r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r)) continue;
        const QString falta = RenglonesCaptura::FaltaMetaActividad(centro, r, Numero(FG.TextMatrix(r, col.meta)),
                                                                   Numero(FG.TextMatrix(r, col.actividad)));
        if (!falta.isEmpty()) return rehusa(falta, QString());
    }
    return true;
}

// At ZORUMAS DE VELASMO an assigned request carries the unit price of every product it asks for.
bool SolicitudMaterial::revisaPrecios()
{
    if (!NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive) || !EsAsignada())
        return true;
    for (int r = 1; r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r) || ValorCelda(r, col.cantidad) <= Decimal(0)) continue;
        if (ValorCelda(r, col.precio) > Decimal(0)) continue;
        MsgBox(QStringLiteral("Debe capturar el PRECIO UNITARIO de todos los productos. Verifique... "), vbInformation,
               kTitulo);
        FG.Select(r, col.precio);
        ventana.FocoARejilla();
        return false;
    }
    return true;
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

bool SolicitudMaterial::VerificaCuentas(bool (SolicitudMaterial::*verifica)(int renglon))
{
    for (int r = 1; r <= UltimoRenglonCapturado && r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r) || (this->*verifica)(r)) continue;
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
