// The settings of the open company (Parametros) and the read of its heading data (DBINSGRAL).
// Parametros gathers the EMP_ columns of GEN_Empresa, the PAR_ columns of
// GEN_Empresa_Parametros, the captions and switches of GEN_Empresa_EtiquetasNombres and the
// income-linked budget switches of GEN_Empresa_PptoEgresosXIngresos; the rest of the system
// reads its members directly. LeerParametros reads everything or nothing: a failure leaves the
// members as they were and is reported to the caller, so no window works with half a company.
#pragma once

#include "core/base/decimal.h"

#include <QString>

namespace talvero {

namespace db {
class Connection;
}

class CParametros {
public:
    CParametros();

    // Reads the four tables for gEmpClave on gCnn. On success every member it reads is
    // replaced and gSegmentosProducto and the four level captions are refreshed. On failure
    // (no GEN_Empresa row, a failed query, a Null where the company must have a value) nothing
    // changes, the reason is kept in ultimoError() and the answer is false.
    bool LeerParametros();
    bool LeerParametros(db::Connection& cnn, int empClave);
    const QString& ultimoError() const { return ultimoError_; }

    // Characters of level p_Index (from 0) of the account / cost-centre code, from
    // gNivelesCuenta / gNivelesCCosto. A level outside the structure is reported through the
    // error handler and answers 0.
    int EMP_LongitudCuenta(int p_Index) const;
    int EMP_LongitudCCosto(int p_Index) const;

    // The company's name of product level n (1 line ... 4 sub-sub-sub-line; past 4 the last),
    // as every window, message and printout names it.
    QString NombreNivelProducto(int n) const;

    // GEN_Empresa
    bool EMP_EnlaceContable = false;
    bool EMP_TipoCodigoProducto = false;
    QString EMP_DataSource;
    QString EMP_DBaseContableCta; // column EMP_DBaseContable: the accounting link's words
    QString EMP_NombreBD;
    QString EMP_Password;
    QString EMP_Provider;
    QString EMP_SegmentoProducto;
    QString EMP_UserID;
    // GEN_Empresa_EtiquetasNombres
    bool EMP_Linea = false;
    bool EMP_Slinea = false;
    bool EMP_SSlinea = false;
    bool EMP_SSSlinea = false;
    QString EMP_NomLinea;
    QString EMP_NomSLinea;
    QString EMP_NomSSLinea;
    QString EMP_NOMSSSLinea;
    QString EMP_NombreDepartamento;
    QString EMP_NombreDireccion;
    QString EMP_NombreEntregarEn;
    QString EMP_NombreParaUsarEn;
    QString EMP_NombreSMSTipoAsignadaOrdinaria;
    QString EMP_NombreSMSTipoAsignadaUrgente;
    QString EMP_NombreSMSTipoContrato;
    QString EMP_NombreSMSTipoOrdinaria;
    QString EMP_NombreSMSTipoUrgente;
    QString EMP_NombreSubDireccion;
    // GEN_Empresa
    bool EMP_CombinaCCostoSLI = false;
    int EMP_NivelDeAcoplamientoEnContab = 0;
    int EMP_NivelesCCosto = 0; // set by the accounting link, not read here
    bool EMP_CapturarSolicitudesSinPresupuesto = false;
    bool EMP_SolicAutorizaAutomaticoPorDireccion = false; // column EMP_SolicAutorizaAutomaticoDireccion
    int EMP_ComparaPresupuestoAcumulado = 0;
    int EMP_NivelesCuenta = 0; // set by the accounting link, not read here
    bool EMP_PttosValidarCuentayCCosto = false;
    bool EMP_PttosValidarSoloCuenta = false;
    int EMP_PttosNivelDeptoenCuenta = 0;
    int EMP_PttosNivelLineaenCuenta = 0;
    int EMP_PttosNivelPartidaenCuenta = 0;
    int EMP_PttosNivelSubLineaenCuenta = 0;
    int EMP_PttosNivelSubSubLineaenCuenta = 0;
    int EMP_PttosNivelSubSubSubLineaenCuenta = 0;
    bool EMP_PttosValidarMixto = false;
    bool EMP_PttosValidarRequisiciones = false;
    bool EMP_UsaMetas = false;
    QString EMP_Logotipo;
    // GEN_Empresa_Parametros
    bool EMP_CambiarPartida = false; // column PAR_ModificarPartida
    bool PAR_CapturaCtasSinRegEnPptos = false;
    int PAR_MaxRenCapturaSMS = 0;
    QString EMP_NombreControldeInventarios; // column PAR_NombreControlInventarios
    QString EMP_NombreAlmacenista;          // column PAR_NombreAlmacenista
    QString PAR_TextoPiePaginaCuadroCot;
    bool PAR_RFCProveedor = false;
    // GEN_Empresa
    QString EMP_CalleNumero;
    QString EMP_Colonia;
    QString EMP_Email;
    QString EMP_Fax;
    QString EMP_Referencia;
    QString EMP_Telefono;
    // GEN_Empresa_Parametros
    QString PAR_IdDoctoCuadroCot;
    QString PAR_IdDoctoDRQ;
    QString PAR_IdDoctoEC;
    QString PAR_IdDoctoOC;
    QString PAR_IdDoctoOE;
    QString PAR_IdDoctoOS;
    QString PAR_IdDoctoRO;
    QString PAR_IdDoctoRQ;
    QString PAR_IdDoctoSMS;
    QString PAR_IdDoctoSolCot;
    bool PAR_NoPermiteSMS = false;
    QString PAR_NoPermiteSMSMensaje;
    int PAR_AlmacenEntregaDirecta = 0;
    qint32 PAR_FolioInicialSMS = 0;
    qint32 PAR_CONClaveDire = 0;
    qint32 PAR_CONClaveSubDire = 0;
    qint32 PAR_CONClaveDepa = 0;
    qint32 PAR_CONEntregarEn = 0;
    qint32 PAR_CONUsarEn = 0;
    bool PAR_GenPolCtasOrdenConCC = false;
    bool PAR_SepararIVA = false;
    QString PAR_CuentaIVA;
    int PAR_TrimCapturaAvance = 0; // byte
    int PAR_TrimBlock = 0;         // byte
    bool PAR_AgrupadorEnSMS = false;
    int PAR_DecimalesRedondeo = 0; // byte
    QString PAR_IdDoctoResguardo;
    bool PAR_IVARecuperacion = false;
    bool PAR_CarteraCtaProveedor = false;
    QString PAR_CtaIVARecuperacion;
    bool PAR_CapturaFacturas = false;
    QString PAR_CtaIVARecuperacion0;
    QString PAR_CtaIVARecuperacionE;
    QString PAR_CtaIVARecuperacionAbono;
    QString PAR_IdDoctoEtiquetaActivo;
    QString PAR_EtiquetaActivo1;
    QString PAR_EtiquetaActivo2;
    int PAR_EspaciosInicioEtiquetaActivo = 0; // byte
    Decimal PAR_LimiteCajaPagadora;
    QString PAR_CtaCajaPagadora;
    int PAR_GrupoVehiculos = 0;
    bool PAR_MomentoPagadoCheque = false;
    int PAR_AnioEjercicio = 0;
    // GEN_Empresa_EtiquetasNombres: captions of the account and cost-centre levels
    QString EMP_CtaNivel1, EMP_CtaNivel2, EMP_CtaNivel3, EMP_CtaNivel4, EMP_CtaNivel5, EMP_CtaNivel6, EMP_CtaNivel7,
        EMP_CtaNivel8, EMP_CtaNivel9;
    QString EMP_CCNivel1, EMP_CCNivel2, EMP_CCNivel3, EMP_CCNivel4, EMP_CCNivel5;
    int EMP_NivelImprimirNombreCta = 0; // byte
    // GEN_Empresa_PptoEgresosXIngresos
    bool EMP_UsaPptoEgresosXIngresos = false;
    bool EMP_Estatal[13] = {}; // EMP_Estatal1 .. EMP_Estatal12 at [1] .. [12]
    bool EMP_Federal[13] = {}; // EMP_Federal1 .. EMP_Federal12 at [1] .. [12]
    QString EMP_UsuariosNO;
    // GEN_Empresa_Parametros
    bool PAR_XMLFactura = false;
    QString PAR_RutaXML;

private:
    QString ultimoError_;
};

extern CParametros Parametros;

// DBINSGRAL (the company's heading record for reports) lives in core/sesion/session.h; its Leer()
// is defined with the parameters.

// The company's backup folder (EMP_RutaFisicaRespaldo of GEN_Empresa for `empClave`, empty
// when there is no row or no value), read on the connection the caller gives: the schema
// update reads it on its connection to the existing database, for the company being opened.
QString RutaFisicaRespaldoEmpresa(db::Connection& cnn, int empClave);

} // namespace talvero
