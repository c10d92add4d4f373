// Columns of the stock tables and the conversion of their rows.
#include "inventory/columnas.h"

#include "core/db/connection.h"
#include "core/db/cursor.h"
#include "core/db/recordset.h"
#include "core/servicios/menumodulo.h"

namespace talvero::Inventario::columnas {

namespace {

const char* const kNombres[kColumnas] = {
    "EXI_ExistenciaActual", "EXI_CostoActual",
    "EXI_ImporteActual",    "EXI_UltimoMovKardex",
    "EXI_CantidadEntrada",  "EXI_ImporteEntrada",
    "ENS_FechaEntrada",     "ENS_FolioEntrada",
    "ENS_ForClaveEntrada",  "EXI_CostoUltimaEntrada",
    "EXI_CantidadSalida",   "EXI_ImporteSalida",
    "ENS_FechaSalida",      "ENS_FolioSalida",
    "ENS_ForClaveSalida",   "EXI_CostoUltimaSalida",
    "EXI_CantidadRecibida", "EXI_ImporteOriginal",
    "EXI_Descuentos",       "EXI_FletesyGastos",
    "EXI_FechaCompra1",     "EXI_Folio1",
    "FOR_Clave1",           "PRO_Clave1",
    "EXI_CantidadCompra1",  "EXI_ImporteOriginal1",
    "EXI_Descuentos1",      "EXI_FletesyGastos1",
    "EXI_ImporteNeto1",     "EXI_FechaCompra2",
    "EXI_Folio2",           "FOR_Clave2",
    "PRO_Clave2",           "EXI_CantidadCompra2",
    "EXI_ImporteOriginal2", "EXI_Descuentos2",
    "EXI_FletesyGastos2",   "EXI_ImporteNeto2",
    "EXI_FechaCompra3",     "EXI_Folio3",
    "FOR_Clave3",           "PRO_Clave3",
    "EXI_CantidadCompra3",  "EXI_ImporteOriginal3",
    "EXI_Descuentos3",      "EXI_FletesyGastos3",
    "EXI_ImporteNeto3",     "EXI_FechaInvFisico",
    "EXI_FolioInvFisico",   "EXI_ForClaveInvFisico",
    "EXI_CantidadAjustada", "EXI_ImporteAjustado",
};
static_assert(Compra3Neto == 46 && FechaInvFisico == 47 && kColumnas == 52);

const QStringList kLlave{QStringLiteral("EMP_Clave"), QStringLiteral("PRD_Codigo"), QStringLiteral("EXI_AAAAMMProceso"),
                         QStringLiteral("ALM_Clave")};

QVariant dec(const Decimal& d)
{
    return QVariant::fromValue(d);
}
// A date that is not there is a Null of a date, so the server knows its type even where every
// row of a statement's values has none.
QVariant fecha(const QDateTime& f)
{
    return f.isValid() ? QVariant(f) : QVariant(QMetaType::fromType<QDateTime>());
}
// A text column that takes no Null: an empty text goes as "", never as Null.
QVariant texto(const QString& t, int largo)
{
    return t.isNull() ? QStringLiteral("") : t.left(largo);
}
Decimal leeDec(const QVariant& v)
{
    return MenuModulo::NzDecimal(v);
}
int leeEnt(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? int(v.toLongLong()) : 0;
}
QDateTime leeFecha(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? MenuModulo::NzFecha(v) : QDateTime();
}

QList<int> rango(int desde, int hasta)
{
    QList<int> l;
    for (int i = desde; i <= hasta; ++i)
        l << i;
    return l;
}

} // namespace

QString Nombre(int columna)
{
    return QString::fromLatin1(kNombres[columna]);
}

QVariant Valor(const FilaExistencia& f, int c)
{
    if (c >= Compra1Fecha && c <= Compra3Neto) {
        const Compra& k = f.compras[size_t((c - Compra1Fecha) / 9)];
        switch ((c - Compra1Fecha) % 9) {
        case 0:
            return fecha(k.fecha);
        case 1:
            return k.folio;
        case 2:
            return k.forClave;
        case 3:
            return k.proveedor;
        case 4:
            return dec(k.cantidad);
        case 5:
            return dec(k.importeOriginal);
        case 6:
            return dec(k.descuentos);
        case 7:
            return dec(k.gastos);
        default:
            return dec(k.importeNeto);
        }
    }
    switch (c) {
    case Existencia:
        return dec(f.existencia);
    case Costo:
        return dec(f.costo);
    case Importe:
        return dec(f.importe);
    case UltimoMov:
        return f.ultimoMovKardex;
    case CantidadEntrada:
        return dec(f.cantidadEntrada);
    case ImporteEntrada:
        return dec(f.importeEntrada);
    case FechaEntrada:
        return fecha(f.fechaEntrada);
    case FolioEntrada:
        return f.folioEntrada;
    case ForClaveEntrada:
        return f.forClaveEntrada;
    case CostoUltimaEntrada:
        return dec(f.costoUltimaEntrada);
    case CantidadSalida:
        return dec(f.cantidadSalida);
    case ImporteSalida:
        return dec(f.importeSalida);
    case FechaSalida:
        return fecha(f.fechaSalida);
    case FolioSalida:
        return f.folioSalida;
    case ForClaveSalida:
        return f.forClaveSalida;
    case CostoUltimaSalida:
        return dec(f.costoUltimaSalida);
    case CantidadRecibida:
        return dec(f.cantidadRecibida);
    case ImporteOriginal:
        return dec(f.importeOriginal);
    case Descuentos:
        return dec(f.descuentos);
    case Gastos:
        return dec(f.gastos);
    case FechaInvFisico:
        return fecha(f.fechaInvFisico);
    case FolioInvFisico:
        return f.folioInvFisico;
    case ForClaveInvFisico:
        return f.forClaveInvFisico;
    case CantidadAjustada:
        return dec(f.cantidadAjustada);
    case ImporteAjustado:
        return dec(f.importeAjustado);
    default:
        return {};
    }
}

void Asigna(FilaExistencia& f, int c, const QVariant& v)
{
    if (c >= Compra1Fecha && c <= Compra3Neto) {
        Compra& k = f.compras[size_t((c - Compra1Fecha) / 9)];
        switch ((c - Compra1Fecha) % 9) {
        case 0:
            k.fecha = leeFecha(v);
            break;
        case 1:
            k.folio = leeEnt(v);
            break;
        case 2:
            k.forClave = leeEnt(v);
            break;
        case 3:
            k.proveedor = leeEnt(v);
            break;
        case 4:
            k.cantidad = leeDec(v);
            break;
        case 5:
            k.importeOriginal = leeDec(v);
            break;
        case 6:
            k.descuentos = leeDec(v);
            break;
        case 7:
            k.gastos = leeDec(v);
            break;
        default:
            k.importeNeto = leeDec(v);
            break;
        }
        return;
    }
    switch (c) {
    case Existencia:
        f.existencia = leeDec(v);
        break;
    case Costo:
        f.costo = leeDec(v);
        break;
    case Importe:
        f.importe = leeDec(v);
        break;
    case UltimoMov:
        f.ultimoMovKardex = leeEnt(v);
        break;
    case CantidadEntrada:
        f.cantidadEntrada = leeDec(v);
        break;
    case ImporteEntrada:
        f.importeEntrada = leeDec(v);
        break;
    case FechaEntrada:
        f.fechaEntrada = leeFecha(v);
        break;
    case FolioEntrada:
        f.folioEntrada = leeEnt(v);
        break;
    case ForClaveEntrada:
        f.forClaveEntrada = leeEnt(v);
        break;
    case CostoUltimaEntrada:
        f.costoUltimaEntrada = leeDec(v);
        break;
    case CantidadSalida:
        f.cantidadSalida = leeDec(v);
        break;
    case ImporteSalida:
        f.importeSalida = leeDec(v);
        break;
    case FechaSalida:
        f.fechaSalida = leeFecha(v);
        break;
    case FolioSalida:
        f.folioSalida = leeEnt(v);
        break;
    case ForClaveSalida:
        f.forClaveSalida = leeEnt(v);
        break;
    case CostoUltimaSalida:
        f.costoUltimaSalida = leeDec(v);
        break;
    case CantidadRecibida:
        f.cantidadRecibida = leeDec(v);
        break;
    case ImporteOriginal:
        f.importeOriginal = leeDec(v);
        break;
    case Descuentos:
        f.descuentos = leeDec(v);
        break;
    case Gastos:
        f.gastos = leeDec(v);
        break;
    case FechaInvFisico:
        f.fechaInvFisico = leeFecha(v);
        break;
    case FolioInvFisico:
        f.folioInvFisico = leeEnt(v);
        break;
    case ForClaveInvFisico:
        f.forClaveInvFisico = leeEnt(v);
        break;
    case CantidadAjustada:
        f.cantidadAjustada = leeDec(v);
        break;
    case ImporteAjustado:
        f.importeAjustado = leeDec(v);
        break;
    default:
        break;
    }
}

const QList<int>& DeTipo(int tipoKardex)
{
    static const QList<int> entrada = rango(Existencia, CostoUltimaEntrada);
    static const QList<int> salida =
        QList<int>{Existencia, Costo, Importe, UltimoMov} + rango(CantidadSalida, CostoUltimaSalida);
    static const QList<int> compra =
        QList<int>{Existencia, Costo, Importe, UltimoMov} + rango(CantidadRecibida, Compra3Neto);
    static const QList<int> ajuste =
        QList<int>{Existencia, Costo, Importe, UltimoMov} + rango(FechaInvFisico, ImporteAjustado);
    switch (tipoKardex) {
    case kSalida:
        return salida;
    case kCompra:
        return compra;
    case kAjuste:
        return ajuste;
    default:
        return entrada;
    }
}

const QList<int>& Todas()
{
    static const QList<int> todas = rango(0, kColumnas - 1);
    return todas;
}

const QList<int>& Recalculadas()
{
    static const QList<int> l = rango(Existencia, CostoUltimaSalida);
    return l;
}

const QList<int>& Espejo()
{
    static const QList<int> l{Existencia, Costo, Importe, UltimoMov};
    return l;
}

QString ListaSelect(const QList<int>& columnas)
{
    return ColumnasFila(columnas).join(QStringLiteral(", "));
}

FilaExistencia LeeFila(const db::Recordset& rs, const QList<int>& columnas)
{
    FilaExistencia f;
    f.existe = true;
    f.periodo = leeEnt(rs.value(2));
    f.almacen = leeEnt(rs.value(3));
    for (int i = 0; i < columnas.size(); ++i)
        Asigna(f, columnas.at(i), rs.value(4 + i));
    return f;
}

QStringList Nombres(const QList<int>& columnas)
{
    QStringList l;
    for (int c : columnas)
        l << Nombre(c);
    return l;
}

QStringList ColumnasFila(const QList<int>& columnas)
{
    return kLlave + Nombres(columnas);
}

const QStringList& Llave()
{
    return kLlave;
}

QString AlCoincidir(const QList<int>& columnas)
{
    QStringList sets;
    for (int c : columnas)
        sets << QStringLiteral("%1 = excluded.%1").arg(Nombre(c));
    return QStringLiteral("ON CONFLICT (%1) DO UPDATE SET %2").arg(kLlave.join(u','), sets.join(u','));
}

bool Cambia(const FilaExistencia& antes, const FilaExistencia& despues, int columna)
{
    return Valor(antes, columna) != Valor(despues, columna);
}

QVariantList ValoresFila(int empresa, const QString& producto, const FilaExistencia& f, const QList<int>& columnas)
{
    QVariantList v;
    v.reserve(4 + columnas.size());
    v << empresa << producto << f.periodo << f.almacen;
    for (int c : columnas)
        v << Valor(f, c);
    return v;
}

const QStringList& ColumnasKardex()
{
    static const QStringList l{QStringLiteral("EMP_Clave"),          QStringLiteral("PRD_Codigo"),
                               QStringLiteral("ALM_Clave"),          QStringLiteral("KAR_Consecutivo"),
                               QStringLiteral("KAR_Fecha"),          QStringLiteral("KAR_ForClave"),
                               QStringLiteral("KAR_Folio"),          QStringLiteral("KAR_Tipo"),
                               QStringLiteral("KAR_TipoDocumento"),  QStringLiteral("KAR_Renglon"),
                               QStringLiteral("TES_Clave"),          QStringLiteral("TOD_Clave"),
                               QStringLiteral("KAR_Observacion"),    QStringLiteral("KAR_Cantidad"),
                               QStringLiteral("KAR_Importe"),        QStringLiteral("KAR_Costo"),
                               QStringLiteral("KAR_Existencia"),     QStringLiteral("KAR_VendidoOCompradoA"),
                               QStringLiteral("KAR_FechaProcesada"), QStringLiteral("KAR_CostoUnitario"),
                               QStringLiteral("KAR_ActualizaCosto"), QStringLiteral("KAR_FechaMinPosterior")};
    return l;
}

QVariant ValorKardex(const LineaKardex& l, int columna)
{
    switch (columna) {
    case 0:
        return l.empresa;
    case 1:
        return l.producto;
    case 2:
        return l.almacen;
    case 3:
        return l.consecutivo;
    case 4:
        return fecha(l.fecha);
    case 5:
        return l.forClave;
    case 6:
        return l.folio;
    case 7:
        return l.tipo;
    case 8:
        return l.tipoDocumento;
    case 9:
        return l.renglon;
    case 10:
        return l.tesClave;
    case 11:
        return l.todClave;
    case 12:
        return texto(l.observacion, 120);
    case 13:
        return dec(Almacenable(l.cantidad));
    case 14:
        return dec(Almacenable(l.importe));
    case 15:
        return dec(l.costo);
    case 16:
        return dec(l.existencia);
    case 17:
        return texto(l.vendidoA, 120);
    case 18:
        return fecha(l.fechaProcesada);
    case 19:
        return dec(Almacenable(l.costoUnitario));
    case 20:
        return l.actualizaCosto ? 1 : 0;
    case 21:
        return fecha(l.fechaMinPosterior);
    default:
        return {};
    }
}

QVariantList ValoresKardex(const LineaKardex& l)
{
    const qsizetype n = ColumnasKardex().size();
    QVariantList v;
    v.reserve(n);
    for (int c = 0; c < n; ++c)
        v << ValorKardex(l, c);
    return v;
}

namespace {

template <class Filas> LineaKardex leeKardex(const Filas& rs)
{
    LineaKardex l;
    l.empresa = leeEnt(rs.value(0));
    l.producto = rs.value(1).toString();
    l.almacen = leeEnt(rs.value(2));
    l.consecutivo = leeEnt(rs.value(3));
    l.fecha = leeFecha(rs.value(4));
    l.forClave = leeEnt(rs.value(5));
    l.folio = leeEnt(rs.value(6));
    l.tipo = leeEnt(rs.value(7));
    l.tipoDocumento = leeEnt(rs.value(8));
    l.renglon = leeEnt(rs.value(9));
    l.tesClave = leeEnt(rs.value(10));
    l.todClave = leeEnt(rs.value(11));
    l.observacion = rs.value(12).toString();
    l.cantidad = leeDec(rs.value(13));
    l.importe = leeDec(rs.value(14));
    l.costo = leeDec(rs.value(15));
    l.existencia = leeDec(rs.value(16));
    l.vendidoA = rs.value(17).toString();
    l.fechaProcesada = leeFecha(rs.value(18));
    l.costoUnitario = leeDec(rs.value(19));
    l.actualizaCosto = leeEnt(rs.value(20)) != 0;
    l.fechaMinPosterior = leeFecha(rs.value(21));
    return l;
}

} // namespace

LineaKardex LeeKardex(const db::Recordset& rs)
{
    return leeKardex(rs);
}
LineaKardex LeeKardex(const db::Cursor& rs)
{
    return leeKardex(rs);
}

} // namespace talvero::Inventario::columnas
