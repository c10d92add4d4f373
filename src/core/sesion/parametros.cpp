// Reading the company settings. Each member is read by a rule of its table: what a Null gives
// (or that a Null is not acceptable there) and what the member is when the table has no row
// for the company. The whole read goes into a fresh copy that replaces Parametros only when
// every table was read, so a failure never leaves half a company behind.
#include "core/sesion/parametros.h"

#include "core/db/connection.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_errores.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QDir>
#include <optional>

namespace talvero {

CParametros Parametros;

namespace {

// A Null where the company must have a value.
struct ValorNulo {
    QString columna;
};

// The folder that holds the program, without a closing separator.
QString carpetaPrograma()
{
    QString ruta = !gRutaApp.isEmpty() ? gRutaApp : gDirectorioPrograma;
    if (ruta.isEmpty() && QCoreApplication::instance()) ruta = QCoreApplication::applicationDirPath();
    while (ruta.size() > 1 && (ruta.endsWith(u'/') || ruta.endsWith(u'\\')))
        ruta.chop(1);
    return ruta;
}

// One table's row (or its absence) and the rules to read a member from it.
class Fila {
public:
    explicit Fila(const db::Recordset* rs) : rs_(rs && !rs->eof() ? rs : nullptr) {}

    bool booleano(const char* col, std::optional<bool> siNulo, bool sinFila = false) const
    {
        const QVariant v = valor(col, siNulo.has_value());
        if (!rs_) return sinFila;
        if (v.isNull()) return *siNulo;
        if (v.metaType().id() == QMetaType::Bool) return v.toBool();
        if (v.metaType() == QMetaType::fromType<Decimal>()) return !v.value<Decimal>().isZero();
        return v.toLongLong() != 0;
    }
    int entero(const char* col, std::optional<int> siNulo, int sinFila = 0) const
    {
        const QVariant v = valor(col, siNulo.has_value());
        if (!rs_) return sinFila;
        if (v.isNull()) return *siNulo;
        if (v.metaType() == QMetaType::fromType<Decimal>()) return int(v.value<Decimal>().toLongLong());
        return int(v.toLongLong());
    }
    QString texto(const char* col, std::optional<QString> siNulo, const QString& sinFila = {},
                  bool recortado = false) const
    {
        const QVariant v = valor(col, siNulo.has_value());
        if (!rs_) return sinFila;
        const QString t = v.isNull() ? *siNulo : v.toString();
        return recortado ? t.trimmed() : t;
    }
    QString recortado(const char* col, const QString& sinFila = {}) const
    {
        return texto(col, std::nullopt, sinFila, true);
    }
    Decimal moneda(const char* col, Decimal siNulo) const
    {
        const QVariant v = valor(col, true);
        if (!rs_ || v.isNull()) return siNulo;
        if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
        if (v.metaType().id() == QMetaType::Double) return Decimal::fromDouble(v.toDouble());
        return Decimal::parse(v.toString().trimmed()).value_or(Decimal::fromRaw(v.toLongLong() * Decimal::unit()));
    }

private:
    QVariant valor(const char* col, bool admiteNulo) const
    {
        if (!rs_) return {};
        QVariant v = rs_->value(QLatin1String(col));
        if (v.isNull() && !admiteNulo) throw ValorNulo{QLatin1String(col)};
        return v;
    }
    const db::Recordset* rs_;
};

constexpr std::nullopt_t sinPruebaDeNulo = std::nullopt;

void leeEmpresa(CParametros& p, const Fila& f)
{
    p.EMP_EnlaceContable = f.booleano("EMP_EnlaceContable", sinPruebaDeNulo);
    p.EMP_TipoCodigoProducto = f.booleano("EMP_TipoCodigoProducto", sinPruebaDeNulo);
    p.EMP_DataSource = f.recortado("EMP_DataSource");
    p.EMP_DBaseContableCta = f.recortado("EMP_DBaseContable");
    p.EMP_NombreBD = f.recortado("EMP_NombreBD");
    p.EMP_Password = f.recortado("EMP_Password");
    p.EMP_Provider = f.recortado("EMP_Provider");
    p.EMP_SegmentoProducto = f.recortado("EMP_SegmentoProducto");
    p.EMP_UserID = f.recortado("EMP_UserID");
    p.EMP_CombinaCCostoSLI = f.booleano("EMP_CombinaCCostoSLI", sinPruebaDeNulo);
    p.EMP_NivelDeAcoplamientoEnContab = f.entero("EMP_NivelDeAcoplamientoEnContab", sinPruebaDeNulo);
    p.EMP_CapturarSolicitudesSinPresupuesto = f.booleano("EMP_CapturarSolicitudesSinPresupuesto", sinPruebaDeNulo);
    p.EMP_SolicAutorizaAutomaticoPorDireccion = f.booleano("EMP_SolicAutorizaAutomaticoDireccion", false);
    p.EMP_ComparaPresupuestoAcumulado = f.entero("EMP_ComparaPresupuestoAcumulado", sinPruebaDeNulo);
    p.EMP_PttosValidarCuentayCCosto = f.booleano("EMP_PttosValidarCuentayCCosto", false);
    p.EMP_PttosValidarSoloCuenta = f.booleano("EMP_PttosValidarSoloCuenta", false);
    p.EMP_PttosNivelDeptoenCuenta = f.entero("EMP_PttosNivelDeptoenCuenta", 0);
    p.EMP_PttosNivelLineaenCuenta = f.entero("EMP_PttosNivelLineaenCuenta", 0);
    p.EMP_PttosNivelPartidaenCuenta = f.entero("EMP_PttosNivelPartidaenCuenta", 0);
    p.EMP_PttosNivelSubLineaenCuenta = f.entero("EMP_PttosNivelSubLineaenCuenta", 0);
    p.EMP_PttosNivelSubSubLineaenCuenta = f.entero("EMP_PttosNivelSubSubLineaenCuenta", 0);
    p.EMP_PttosNivelSubSubSubLineaenCuenta = f.entero("EMP_PttosNivelSubSubSubLineaenCuenta", 0);
    p.EMP_PttosValidarMixto = f.booleano("EMP_PttosValidarMixto", false);
    p.EMP_PttosValidarRequisiciones = f.booleano("EMP_PttosValidarRequisiciones", false);
    p.EMP_UsaMetas = f.booleano("EMP_UsaMetas", false);
    p.EMP_Logotipo = f.texto("EMP_Logotipo", QString());
    p.EMP_CalleNumero = f.texto("EMP_CalleNumero", QString());
    p.EMP_Colonia = f.texto("EMP_Colonia", QString());
    p.EMP_Email = f.texto("EMP_Email", QString());
    p.EMP_Fax = f.texto("EMP_Fax", QString());
    p.EMP_Referencia = f.texto("EMP_Referencia", QString());
    p.EMP_Telefono = f.texto("EMP_Telefono", QString());
}

void leeParametrosEmpresa(CParametros& p, const Fila& f)
{
    const QString vacio;
    p.EMP_CambiarPartida = f.booleano("PAR_ModificarPartida", sinPruebaDeNulo, true);
    p.PAR_CapturaCtasSinRegEnPptos = f.booleano("PAR_CapturaCtasSinRegEnPptos", false);
    p.PAR_MaxRenCapturaSMS = f.entero("PAR_MaxRenCapturaSMS", 0);
    p.EMP_NombreControldeInventarios = f.texto("PAR_NombreControlInventarios", sinPruebaDeNulo);
    p.EMP_NombreAlmacenista = f.texto("PAR_NombreAlmacenista", sinPruebaDeNulo);
    p.PAR_TextoPiePaginaCuadroCot = f.texto("PAR_TextoPiePaginaCuadroCot", vacio);
    p.PAR_RFCProveedor = f.booleano("PAR_RFCProveedor", false);
    p.PAR_IdDoctoCuadroCot = f.texto("PAR_IdDoctoCuadroCot", vacio);
    p.PAR_IdDoctoDRQ = f.texto("PAR_IdDoctoDRQ", vacio);
    p.PAR_IdDoctoEC = f.texto("PAR_IdDoctoEC", vacio);
    p.PAR_IdDoctoOC = f.texto("PAR_IdDoctoOC", vacio);
    p.PAR_IdDoctoOE = f.texto("PAR_IdDoctoOE", vacio);
    p.PAR_IdDoctoOS = f.texto("PAR_IdDoctoOS", vacio);
    p.PAR_IdDoctoRO = f.texto("PAR_IdDoctoRO", vacio);
    p.PAR_IdDoctoRQ = f.texto("PAR_IdDoctoRQ", vacio);
    p.PAR_IdDoctoSMS = f.texto("PAR_IdDoctoSMS", vacio);
    p.PAR_IdDoctoSolCot = f.texto("PAR_IdDoctoSolCot", vacio);
    p.PAR_NoPermiteSMS = f.booleano("PAR_NoPermiteSMS", false);
    p.PAR_NoPermiteSMSMensaje = f.texto("PAR_NoPermiteSMSMensaje", vacio);
    p.PAR_AlmacenEntregaDirecta = f.entero("PAR_AlmacenEntregaDirecta", 0);
    p.PAR_FolioInicialSMS = f.entero("PAR_FolioInicialSMS", 0);
    p.PAR_CONClaveDire = f.entero("PAR_CONClaveDire", 0);
    p.PAR_CONClaveSubDire = f.entero("PAR_CONClaveSubDire", 0);
    p.PAR_CONClaveDepa = f.entero("PAR_CONClaveDepa", 0);
    p.PAR_CONEntregarEn = f.entero("PAR_CONEntregarEn", 0);
    p.PAR_CONUsarEn = f.entero("PAR_CONUsarEn", 0);
    p.PAR_GenPolCtasOrdenConCC = f.booleano("PAR_GenPolCtasOrdenConCC", false);
    p.PAR_SepararIVA = f.booleano("PAR_SepararIVA", false);
    p.PAR_CuentaIVA = f.texto("PAR_CuentaIVA", vacio);
    p.PAR_TrimCapturaAvance = f.entero("PAR_TrimCapturaAvance", 0);
    p.PAR_TrimBlock = f.entero("PAR_TrimBlock", 0);
    p.PAR_AgrupadorEnSMS = f.booleano("PAR_AgrupadorEnSMS", false);
    p.PAR_DecimalesRedondeo = f.entero("PAR_DecimalesRedondeo", 2, 2);
    p.PAR_IdDoctoResguardo = f.texto("PAR_IdDoctoResguardo", vacio);
    p.PAR_IVARecuperacion = f.booleano("PAR_IVARecuperacion", false);
    p.PAR_CarteraCtaProveedor = f.booleano("PAR_CarteraCtaProveedor", false);
    p.PAR_CtaIVARecuperacion = f.texto("PAR_CtaIVARecuperacion", vacio);
    p.PAR_CapturaFacturas = f.booleano("PAR_CapturaFacturas", false);
    p.PAR_CtaIVARecuperacion0 = f.texto("PAR_CtaIVARecuperacion0", vacio);
    p.PAR_CtaIVARecuperacionE = f.texto("PAR_CtaIVARecuperacionE", vacio);
    p.PAR_CtaIVARecuperacionAbono = f.texto("PAR_CtaIVARecuperacionAbono", vacio);
    p.PAR_IdDoctoEtiquetaActivo = f.texto("PAR_IdDoctoEtiquetaActivo", vacio);
    p.PAR_EtiquetaActivo1 = f.texto("PAR_EtiquetaActivo1", vacio);
    p.PAR_EtiquetaActivo2 = f.texto("PAR_EtiquetaActivo2", vacio);
    p.PAR_EspaciosInicioEtiquetaActivo = f.entero("PAR_EspaciosInicioEtiquetaActivo", 0);
    p.PAR_LimiteCajaPagadora = f.moneda("PAR_LimiteCajaPagadora", Decimal());
    p.PAR_CtaCajaPagadora = f.texto("PAR_CtaCajaPagadora", vacio);
    p.PAR_GrupoVehiculos = f.entero("PAR_GrupoVehiculos", 0);
    p.PAR_MomentoPagadoCheque = f.booleano("PAR_MomentoPagadoCheque", false);
    p.PAR_AnioEjercicio = f.entero("PAR_AnioEjercicio", 0);
    p.PAR_XMLFactura = f.booleano("PAR_XMLFactura", false);
    const QString carpeta = carpetaPrograma();
    p.PAR_RutaXML = f.texto("PAR_RutaXML", carpeta, carpeta);
}

void leeEtiquetas(CParametros& p, const Fila& f)
{
    p.EMP_Linea = f.booleano("EMP_Linea", sinPruebaDeNulo, true);
    p.EMP_Slinea = f.booleano("EMP_Slinea", sinPruebaDeNulo, true);
    p.EMP_SSlinea = f.booleano("EMP_SSlinea", sinPruebaDeNulo, false);
    p.EMP_SSSlinea = f.booleano("EMP_SSSlinea", sinPruebaDeNulo, false);
    p.EMP_NomLinea = f.recortado("EMP_NomLinea", QStringLiteral("CAPITULO"));
    p.EMP_NomSLinea = f.recortado("EMP_NomSLinea", QStringLiteral("PARTIDA"));
    p.EMP_NomSSLinea = f.recortado("EMP_NomSSLinea");
    p.EMP_NOMSSSLinea = f.recortado("EMP_NOMSSSLinea");
    p.EMP_NombreDepartamento = f.recortado("EMP_NombreDepartamento", QStringLiteral("Departamento"));
    p.EMP_NombreDireccion = f.recortado("EMP_NombreDireccion", QStringLiteral("Dirección"));
    p.EMP_NombreEntregarEn = f.recortado("EMP_NombreEntregarEn", QStringLiteral("Entregar en"));
    p.EMP_NombreParaUsarEn = f.recortado("EMP_NombreParaUsarEn", QStringLiteral("Para usar en"));
    p.EMP_NombreSMSTipoAsignadaOrdinaria =
        f.recortado("EMP_NombreSMSTipoAsignadaOrdinaria", QStringLiteral("Asignada Ordinaria"));
    p.EMP_NombreSMSTipoAsignadaUrgente =
        f.recortado("EMP_NombreSMSTipoAsignadaUrgente", QStringLiteral("Asignada Urgente"));
    p.EMP_NombreSMSTipoContrato = f.recortado("EMP_NombreSMSTipoContrato", QStringLiteral("Contrato"));
    p.EMP_NombreSMSTipoOrdinaria = f.recortado("EMP_NombreSMSTipoOrdinaria", QStringLiteral("Ordinaria"));
    p.EMP_NombreSMSTipoUrgente = f.recortado("EMP_NombreSMSTipoUrgente", QStringLiteral("Urgente"));
    p.EMP_NombreSubDireccion = f.recortado("EMP_NombreSubDireccion", QStringLiteral("SubDirección"));
    QString* cuentas[] = {&p.EMP_CtaNivel1, &p.EMP_CtaNivel2, &p.EMP_CtaNivel3, &p.EMP_CtaNivel4, &p.EMP_CtaNivel5,
                          &p.EMP_CtaNivel6, &p.EMP_CtaNivel7, &p.EMP_CtaNivel8, &p.EMP_CtaNivel9};
    for (int i = 0; i < 9; ++i)
        *cuentas[i] = f.recortado(QStringLiteral("EMP_CtaNivel%1").arg(i + 1).toLatin1().constData());
    QString* centros[] = {&p.EMP_CCNivel1, &p.EMP_CCNivel2, &p.EMP_CCNivel3, &p.EMP_CCNivel4, &p.EMP_CCNivel5};
    for (int i = 0; i < 5; ++i)
        *centros[i] = f.recortado(QStringLiteral("EMP_CCNivel%1").arg(i + 1).toLatin1().constData());
    p.EMP_NivelImprimirNombreCta = f.entero("EMP_NivelImprimirNombreCta", sinPruebaDeNulo, 0);
}

void leePptoEgresosXIngresos(CParametros& p, const Fila& f)
{
    p.EMP_UsaPptoEgresosXIngresos = f.booleano("EMP_UsaPptoEgresosXIngresos", false);
    for (int mes = 1; mes <= 12; ++mes) {
        p.EMP_Estatal[mes] = f.booleano(QStringLiteral("EMP_Estatal%1").arg(mes).toLatin1().constData(), false);
        p.EMP_Federal[mes] = f.booleano(QStringLiteral("EMP_Federal%1").arg(mes).toLatin1().constData(), false);
    }
    p.EMP_UsuariosNO = f.texto("EMP_UsuariosNO", QString());
}

// A level of a code structure, reported through the error handler when it does not exist.
int longitudNivel(const QList<int>& niveles, int indice)
{
    if (indice >= 0 && indice < niveles.size()) return niveles.at(indice);
    bool reintentar = false;
    int codigo = 0;
    GLOBALES::ManejaErrorADO(
        reintentar, codigo,
        {GLOBALES::ejecucion::SubindiceFueraDeIntervalo, QStringLiteral("El subíndice está fuera del intervalo")});
    return 0;
}

} // namespace

CParametros::CParametros() = default;

bool CParametros::LeerParametros()
{
    return LeerParametros(gCnn, gEmpClave);
}

bool CParametros::LeerParametros(db::Connection& cnn, int empClave)
{
    // The members the accounting link owns survive a new read.
    CParametros leidos = *this;
    try {
        db::Recordset rs = cnn.execute(QStringLiteral("SELECT * FROM GEN_Empresa WHERE EMP_Clave = ?"), {empClave});
        if (rs.eof()) {
            ultimoError_ = QStringLiteral("No existe la empresa %1 en GEN_Empresa").arg(empClave);
            return false;
        }
        leeEmpresa(leidos, Fila(&rs));
        rs = cnn.execute(QStringLiteral("SELECT * FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = ?"), {empClave});
        leeParametrosEmpresa(leidos, Fila(&rs));
        rs = cnn.execute(QStringLiteral("SELECT * FROM GEN_Empresa_EtiquetasNombres WHERE EMP_Clave = ?"), {empClave});
        leeEtiquetas(leidos, Fila(&rs));
        rs = cnn.execute(QStringLiteral("SELECT * FROM GEN_Empresa_PptoEgresosXIngresos WHERE EMP_Clave = ?"),
                         {empClave});
        leePptoEgresosXIngresos(leidos, Fila(&rs));
    } catch (const ValorNulo& nulo) {
        ultimoError_ = QStringLiteral("La columna %1 no tiene valor").arg(nulo.columna);
        return false;
    } catch (const db::DbError& e) {
        ultimoError_ = e.description();
        return false;
    }
    leidos.ultimoError_.clear();
    *this = leidos;

    // Emptied before filling, so nothing of an earlier mask is left behind.
    QStringList niveles;
    GLOBALES::SeparaSegmentos(EMP_SegmentoProducto, niveles);
    gSegmentosProducto = niveles;
    gNombreLinea = EMP_NomLinea;
    gNombreSLinea = EMP_NomSLinea;
    gNombreSSLinea = EMP_NomSSLinea;
    gNombreSSSLinea = EMP_NOMSSSLinea;
    return true;
}

int CParametros::EMP_LongitudCuenta(int p_Index) const
{
    return longitudNivel(gNivelesCuenta, p_Index);
}
int CParametros::EMP_LongitudCCosto(int p_Index) const
{
    return longitudNivel(gNivelesCCosto, p_Index);
}

QString CParametros::NombreNivelProducto(int n) const
{
    switch (n) {
    case 1:
        return EMP_NomLinea;
    case 2:
        return EMP_NomSLinea;
    case 3:
        return EMP_NomSSLinea;
    default:
        return EMP_NOMSSSLinea;
    }
}

QString RutaFisicaRespaldoEmpresa(db::Connection& cnn, int empClave)
{
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT EMP_RutaFisicaRespaldo FROM GEN_Empresa WHERE EMP_Clave = ?"), {empClave});
    if (rs.eof()) return {};
    const QVariant v = rs.value(0);
    return v.isNull() ? QString() : v.toString();
}

} // namespace talvero
