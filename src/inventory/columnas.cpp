// Columns of the stock tables and the conversion of their rows.
#include "inventory/columnas.h"

#include "core/db/connection.h"
#include "core/db/cursor.h"
#include "core/db/recordset.h"
#include "core/servicios/menumodulo.h"

#include <iterator>
#include <variant>

namespace talvero::Inventario::columnas {

namespace {

// Pins the enum's arithmetic: Compra1Fecha is 20, so slot 1 ends at 28 and slot 3, 18 further on,
// at 46. A column added or removed stops the build here until the tables below are brought into
// line.
static_assert(Compra3Neto == 46 && FechaInvFisico == 47 && kColumnas == 52);

// The order matters: LeeFila takes the period from place 2 and the store from place 3, and
// ValoresFila writes its four key values in this same order.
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
    // Longer text is cut: with a `largo` of 120, a text of 130 characters keeps its first 120.
    return t.isNull() ? QStringLiteral("") : t.left(largo);
}
Decimal leeDec(const QVariant& v)
{
    return MenuModulo::NzDecimal(v);
}
int leeEnt(const QVariant& v)
{
    // A Null reads as 0, so it cannot be told from a stored 0.
    return v.isValid() && !v.isNull() ? int(v.toLongLong()) : 0;
}
QDateTime leeFecha(const QVariant& v)
{
    // The way back of fecha(): a Null becomes an invalid date.
    return v.isValid() && !v.isNull() ? MenuModulo::NzFecha(v) : QDateTime();
}

// Both ends are included: rango(4, 6) is 4, 5, 6.
QList<int> rango(int desde, int hasta)
{
    QList<int> l;
    for (int i = desde; i <= hasta; ++i)
        l << i;
    return l;
}

} // namespace

namespace {

// Where a column's value lives in a row: a field of one of three kinds.
template <class Fila> using Campo = std::variant<Decimal Fila::*, QDateTime Fila::*, int Fila::*>;
// A column's name beside the pointer to its field, so that one table serves reading and writing.
// The field's type picks the aValor and desde overloads; a new type needs its place in Campo and
// one of each.
template <class Fila> struct ColumnaDe {
    const char* nombre;
    Campo<Fila> campo;
};

// The row's own columns, in the columns' order: Existencia to Gastos, then FechaInvFisico to
// ImporteAjustado.
const ColumnaDe<FilaExistencia> kPropias[] = {
    {"EXI_ExistenciaActual", &FilaExistencia::existencia},
    {"EXI_CostoActual", &FilaExistencia::costo},
    {"EXI_ImporteActual", &FilaExistencia::importe},
    {"EXI_UltimoMovKardex", &FilaExistencia::ultimoMovKardex},
    {"EXI_CantidadEntrada", &FilaExistencia::cantidadEntrada},
    {"EXI_ImporteEntrada", &FilaExistencia::importeEntrada},
    {"ENS_FechaEntrada", &FilaExistencia::fechaEntrada},
    {"ENS_FolioEntrada", &FilaExistencia::folioEntrada},
    {"ENS_ForClaveEntrada", &FilaExistencia::forClaveEntrada},
    {"EXI_CostoUltimaEntrada", &FilaExistencia::costoUltimaEntrada},
    {"EXI_CantidadSalida", &FilaExistencia::cantidadSalida},
    {"EXI_ImporteSalida", &FilaExistencia::importeSalida},
    {"ENS_FechaSalida", &FilaExistencia::fechaSalida},
    {"ENS_FolioSalida", &FilaExistencia::folioSalida},
    {"ENS_ForClaveSalida", &FilaExistencia::forClaveSalida},
    {"EXI_CostoUltimaSalida", &FilaExistencia::costoUltimaSalida},
    {"EXI_CantidadRecibida", &FilaExistencia::cantidadRecibida},
    {"EXI_ImporteOriginal", &FilaExistencia::importeOriginal},
    {"EXI_Descuentos", &FilaExistencia::descuentos},
    {"EXI_FletesyGastos", &FilaExistencia::gastos},
    {"EXI_FechaInvFisico", &FilaExistencia::fechaInvFisico},
    {"EXI_FolioInvFisico", &FilaExistencia::folioInvFisico},
    {"EXI_ForClaveInvFisico", &FilaExistencia::forClaveInvFisico},
    {"EXI_CantidadAjustada", &FilaExistencia::cantidadAjustada},
    {"EXI_ImporteAjustado", &FilaExistencia::importeAjustado},
};
// 46 + 1 - 20 = 27 columns, which leaves 25 for the row's own table.
constexpr int kComprasColumnas = Compra3Neto + 1 - Compra1Fecha;
// This checks the number of entries only. Their order must follow the enum, because a column is
// found by its position.
static_assert(std::size(kPropias) == kColumnas - kComprasColumnas);

// A purchase slot's nine columns, in their order; each name ends in the slot's number.
const ColumnaDe<Compra> kDeCompra[] = {
    {"EXI_FechaCompra", &Compra::fecha},       {"EXI_Folio", &Compra::folio},
    {"FOR_Clave", &Compra::forClave},          {"PRO_Clave", &Compra::proveedor},
    {"EXI_CantidadCompra", &Compra::cantidad}, {"EXI_ImporteOriginal", &Compra::importeOriginal},
    {"EXI_Descuentos", &Compra::descuentos},   {"EXI_FletesyGastos", &Compra::gastos},
    {"EXI_ImporteNeto", &Compra::importeNeto},
};
// The nine entries are shared by the three slots: 9 * 3 = 27.
static_assert(std::size(kDeCompra) * 3 == kComprasColumnas);

bool esDeCompra(int c)
{
    return c >= Compra1Fecha && c <= Compra3Neto;
}
// Not for a purchase column. Those after the slots move back by 27, so FechaInvFisico, 47, is
// entry 20 of kPropias.
const ColumnaDe<FilaExistencia>& propia(int c)
{
    return kPropias[c < Compra1Fecha ? c : c - kComprasColumnas];
}

// The aValor overloads turn a field into what is bound in a statement, and the desde overloads
// below do the reverse. std::visit picks one by the field's type.
QVariant aValor(const Decimal& d)
{
    return dec(d);
}
QVariant aValor(const QDateTime& f)
{
    return fecha(f);
}
QVariant aValor(int n)
{
    return n;
}
void desde(const QVariant& v, Decimal& d)
{
    d = leeDec(v);
}
void desde(const QVariant& v, QDateTime& f)
{
    f = leeFecha(v);
}
void desde(const QVariant& v, int& n)
{
    n = leeEnt(v);
}

// `hacer` on column c's field of the row (FilaExistencia, const or not); nothing for a column
// that is not one.
template <class Fila, class Hacer> void conCampo(Fila& f, int c, Hacer hacer)
{
    // The distance from Compra1Fecha gives slot and field: column 30 is 10 away, so slot index 1
    // (the second) and entry 1, its folio.
    if (esDeCompra(c)) {
        auto& k = f.compras[size_t((c - Compra1Fecha) / 9)];
        std::visit([&](auto m) { hacer(k.*m); }, kDeCompra[(c - Compra1Fecha) % 9].campo);
    } else if (c >= 0 && c < kColumnas) {
        std::visit([&](auto m) { hacer(f.*m); }, propia(c).campo);
    }
}

} // namespace

QString Nombre(int columna)
{
    // Built once, on the first call. The slot number is added counting from 1, so column 30 is
    // "EXI_Folio2". The column must lie within 0 to kColumnas - 1; here a wrong one is not passed
    // over as it is in Valor and Asigna.
    static const QStringList nombres = [] {
        QStringList l;
        for (int c = 0; c < kColumnas; ++c)
            l << (esDeCompra(c) ? QString::fromLatin1(kDeCompra[(c - Compra1Fecha) % 9].nombre) +
                                      QString::number((c - Compra1Fecha) / 9 + 1)
                                : QString::fromLatin1(propia(c).nombre));
        return l;
    }();
    return nombres.at(columna);
}

QVariant Valor(const FilaExistencia& f, int c)
{
    // Stays an invalid QVariant when `c` is not a column.
    QVariant v;
    conCampo(f, c, [&](const auto& campo) { v = aValor(campo); });
    return v;
}

void Asigna(FilaExistencia& f, int c, const QVariant& v)
{
    conCampo(f, c, [&](auto& campo) { desde(v, campo); });
}

const QList<int>& DeTipo(int tipoKardex)
{
    // This range starts at Existencia, so it already holds the four position columns that the
    // other lists put in front of their own.
    static const QList<int> entrada = rango(Existencia, CostoUltimaEntrada);
    static const QList<int> salida =
        QList<int>{Existencia, Costo, Importe, UltimoMov} + rango(CantidadSalida, CostoUltimaSalida);
    // Runs from the received quantity through all three purchase slots: 4 + 31 = 35 columns.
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
    // An entry, and also a kind not named above.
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
    // The position, entry and exit columns, 0 to 15. A column moved in the enum across this limit
    // changes what the replay overwrites.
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
    // Values are taken by position, so `columnas` must be the same list, in the same order, that
    // was given to ListaSelect. Fields outside it keep the defaults of a new row, and `existe`
    // marks the row as one found in the table.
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
    // Each column takes the value the insert was bringing: "EXI_CostoActual =
    // excluded.EXI_CostoActual". The key columns only identify the row and are not set. At least
    // one column is needed, as SET cannot be empty.
    QStringList sets;
    for (int c : columnas)
        sets << QStringLiteral("%1 = excluded.%1").arg(Nombre(c));
    return QStringLiteral("ON CONFLICT (%1) DO UPDATE SET %2").arg(kLlave.join(u','), sets.join(u','));
}

bool Cambia(const FilaExistencia& antes, const FilaExistencia& despues, int columna)
{
    // Compares the values as they would be written, so two dates that are not there count as
    // equal.
    return Valor(antes, columna) != Valor(despues, columna);
}

QVariantList ValoresFila(int empresa, const QString& producto, const FilaExistencia& f, const QList<int>& columnas)
{
    QVariantList v;
    v.reserve(4 + columnas.size());
    // Same order as kLlave. Company and product come from the caller, period and store from the
    // row.
    v << empresa << producto << f.periodo << f.almacen;
    for (int c : columnas)
        v << Valor(f, c);
    return v;
}

namespace {

// A column of INV_Kardex, in the table's order: its name, the field of a line it holds, and for
// a text the most it keeps (0: the text as it is) or for an amount whether it goes at the
// columns' four decimals.
struct ColumnaKardex {
    // `largo` has effect only on a text and `almacenable` only on an amount; the aValor overloads
    // for the other types ignore both.
    const char* nombre;
    std::variant<int LineaKardex::*, QString LineaKardex::*, QDateTime LineaKardex::*, Decimal LineaKardex::*,
                 bool LineaKardex::*>
        campo;
    int largo = 0;
    bool almacenable = false;
};
// The position in this table is the column's number everywhere: in the names, in the values
// written and in the line read back. A new column goes in once, here, and all three follow.
const ColumnaKardex kKardex[] = {
    {"EMP_Clave", &LineaKardex::empresa},
    {"PRD_Codigo", &LineaKardex::producto},
    {"ALM_Clave", &LineaKardex::almacen},
    {"KAR_Consecutivo", &LineaKardex::consecutivo},
    {"KAR_Fecha", &LineaKardex::fecha},
    {"KAR_ForClave", &LineaKardex::forClave},
    {"KAR_Folio", &LineaKardex::folio},
    {"KAR_Tipo", &LineaKardex::tipo},
    {"KAR_TipoDocumento", &LineaKardex::tipoDocumento},
    {"KAR_Renglon", &LineaKardex::renglon},
    {"TES_Clave", &LineaKardex::tesClave},
    {"TOD_Clave", &LineaKardex::todClave},
    {.nombre = "KAR_Observacion", .campo = &LineaKardex::observacion, .largo = 120},
    {.nombre = "KAR_Cantidad", .campo = &LineaKardex::cantidad, .almacenable = true},
    {.nombre = "KAR_Importe", .campo = &LineaKardex::importe, .almacenable = true},
    {"KAR_Costo", &LineaKardex::costo},
    {"KAR_Existencia", &LineaKardex::existencia},
    {.nombre = "KAR_VendidoOCompradoA", .campo = &LineaKardex::vendidoA, .largo = 120},
    {"KAR_FechaProcesada", &LineaKardex::fechaProcesada},
    {.nombre = "KAR_CostoUnitario", .campo = &LineaKardex::costoUnitario, .almacenable = true},
    {"KAR_ActualizaCosto", &LineaKardex::actualizaCosto},
    {"KAR_FechaMinPosterior", &LineaKardex::fechaMinPosterior},
};

// With no limit set the text goes unchanged, without the turn of a null text into "" that texto()
// makes.
QVariant aValor(const ColumnaKardex& k, const QString& t)
{
    return k.largo > 0 ? texto(t, k.largo) : QVariant(t);
}
QVariant aValor(const ColumnaKardex& k, const Decimal& d)
{
    // KAR_Costo and KAR_Existencia are not marked, so they keep all the decimals they were
    // calculated with.
    return dec(k.almacenable ? Almacenable(d) : d);
}
QVariant aValor(const ColumnaKardex&, bool b)
{
    return b ? 1 : 0;
}
// Integers and dates go on to the one-argument overloads. Without this template an int would fit
// the bool overload, and a folio of 57 would be written as 1.
template <class T> QVariant aValor(const ColumnaKardex&, const T& v)
{
    return aValor(v);
}
void desde(const QVariant& v, QString& t)
{
    t = v.toString();
}
// The reverse of the 1 or 0 written for a bool: a Null is false and any number but 0 is true.
void desde(const QVariant& v, bool& b)
{
    b = leeEnt(v) != 0;
}

} // namespace

const QStringList& ColumnasKardex()
{
    static const QStringList l = [] {
        QStringList nombres;
        for (const ColumnaKardex& k : kKardex)
            nombres << QString::fromLatin1(k.nombre);
        return nombres;
    }();
    return l;
}

// A column out of range gives an invalid QVariant. Otherwise the type of the field picks the
// overload that cuts, rounds or passes on the value.
QVariant ValorKardex(const LineaKardex& l, int columna)
{
    if (columna < 0 || columna >= int(std::size(kKardex))) return {};
    const ColumnaKardex& k = kKardex[columna];
    return std::visit([&](auto m) { return aValor(k, l.*m); }, k.campo);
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

// One body for a Recordset and a Cursor, which need only offer value(int). The SELECT must list
// ColumnasKardex() from its first column and in that order, since the names are not looked at.
template <class Filas> LineaKardex leeKardex(const Filas& rs)
{
    LineaKardex l;
    for (int c = 0; c < int(std::size(kKardex)); ++c)
        std::visit([&](auto m) { desde(rs.value(c), l.*m); }, kKardex[c].campo);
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
