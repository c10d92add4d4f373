// The valuation of one kardex line against the four rows it touches.
#include "inventory/posicion.h"

#include "core/servicios/rgenerales.h"

#include <QHash>

namespace talvero::Inventario {

namespace {

using rGenerales::Redondea2;
using rGenerales::Redondea3;

enum class Nivel { Actual, Anio, Almacen, Mes };

struct Posicion {
    Decimal e, c, a;
};

Posicion posicionDe(const FilaExistencia& f)
{
    return {f.existencia, f.costo, f.importe};
}

// A receipt averages on the row's amount with three decimals; a position without stock or
// without amount takes the receipt's own net cost.
Decimal costoCompra(const Posicion& p, Decimal q, Decimal n)
{
    if (p.e.isZero() || p.a.isZero()) return Redondea3(n / q);
    const Decimal divisor = p.e.abs() + q;
    if (divisor.isZero()) return Redondea3(n / q);
    return Redondea3((p.a.abs() + n) / divisor);
}

// The new position of a row that exists (or, for the company year row, of one that starts from
// the company's position before the line). `casoCero`: an entry into a row without stock takes
// the line as it comes (every level but the warehouse current row). `sobreImporte`: the
// average weighs the stock by the row's amount rather than by stock times cost (a new year row).
Posicion nueva(Nivel nivel, const Posicion& p, const LineaKardex& l, bool casoCero, bool sobreImporte)
{
    const Decimal q = l.cantidad;
    Posicion r;
    switch (l.tipo) {
    case kCompra:
        r.c = costoCompra(p, q, l.importe);
        r.e = p.e + q;
        r.a = p.a + l.importe;
        return r;
    case kAjuste:
        r.c = p.c;
        r.e = p.e + q;
        r.a = r.c * r.e;
        return r;
    case kSalida:
        r.c = p.c;
        r.e = p.e - q;
        r.a = r.c * r.e;
        if (nivel == Nivel::Mes && r.a < Decimal()) r.a = Decimal();
        return r;
    default:
        break;
    }
    // An entry.
    if (casoCero && p.e.isZero()) {
        r.c = l.actualizaCosto ? l.costoUnitario : p.c;
        r.e = q;
        r.a = l.importe;
        return r;
    }
    if (!l.actualizaCosto) {
        r.c = p.c;
    } else {
        const Decimal divisor = q + p.e.abs();
        const Decimal peso = sobreImporte ? p.a.abs() : (p.e * p.c).abs();
        r.c = q.isZero() || divisor.isZero() ? l.costoUnitario : Redondea2((peso + l.importe) / divisor);
    }
    r.e = p.e + q;
    r.a = r.c * r.e;
    if (nivel == Nivel::Actual) r.a = Redondea2(r.a);
    return r;
}

void guarda(FilaExistencia& f, const Posicion& p)
{
    f.existencia = Almacenable(p.e);
    f.costo = Almacenable(p.c);
    f.importe = Almacenable(p.a);
}

// A row's accumulators and stamps of entries, or of exits.
struct Sellos {
    Decimal FilaExistencia::*cantidad;
    Decimal FilaExistencia::*importe;
    QDateTime FilaExistencia::*fecha;
    int FilaExistencia::*folio;
    int FilaExistencia::*forClave;
    Decimal FilaExistencia::*costoUltimo;
};
constexpr Sellos kSellosEntrada{&FilaExistencia::cantidadEntrada, &FilaExistencia::importeEntrada,
                                &FilaExistencia::fechaEntrada,    &FilaExistencia::folioEntrada,
                                &FilaExistencia::forClaveEntrada, &FilaExistencia::costoUltimaEntrada};
constexpr Sellos kSellosSalida{&FilaExistencia::cantidadSalida, &FilaExistencia::importeSalida,
                               &FilaExistencia::fechaSalida,    &FilaExistencia::folioSalida,
                               &FilaExistencia::forClaveSalida, &FilaExistencia::costoUltimaSalida};

// An entry or an exit: its quantity and amount added, its date, folio and form stamped, and the
// cost it leaves as the last one.
void sella(FilaExistencia& f, const LineaKardex& l, const Sellos& s)
{
    f.*s.cantidad = Almacenable(f.*s.cantidad + l.cantidad);
    f.*s.importe = Almacenable(f.*s.importe + l.importe);
    f.*s.fecha = l.fecha;
    f.*s.folio = l.folio;
    f.*s.forClave = l.forClave;
    f.*s.costoUltimo = f.costo;
}

// Accumulators and stamps of the line's kind on a row whose new cost is already stored.
void acumula(FilaExistencia& f, const LineaKardex& l, const std::array<Compra, 3>& comprasPrevias)
{
    switch (l.tipo) {
    case kEntrada:
        sella(f, l, kSellosEntrada);
        break;
    case kSalida:
        sella(f, l, kSellosSalida);
        break;
    case kCompra:
        f.cantidadRecibida = Almacenable(f.cantidadRecibida + l.cantidad);
        f.importeOriginal = Almacenable(f.importeOriginal + l.importeOriginal);
        f.descuentos = Almacenable(f.descuentos + l.descuentos);
        f.gastos = Almacenable(f.gastos + l.gastos);
        f.compras[2] = comprasPrevias[1];
        f.compras[1] = comprasPrevias[0];
        f.compras[0] = Compra{l.fecha,
                              l.folio,
                              l.forClave,
                              l.proveedor,
                              Almacenable(l.cantidad),
                              Almacenable(l.importeOriginal),
                              Almacenable(l.descuentos),
                              Almacenable(l.gastos),
                              Almacenable(l.importe)};
        break;
    case kAjuste:
        f.fechaInvFisico = l.fecha;
        f.folioInvFisico = l.folio;
        f.forClaveInvFisico = l.forClave;
        f.cantidadAjustada = Almacenable(l.cantidad);
        f.importeAjustado = Almacenable(f.costo * l.cantidad);
        break;
    default:
        break;
    }
}

// An adjustment of 0 changes no position: the rows that exist take the count's stamps.
void sellaConteo(const NivelesLinea& n, const LineaKardex& l)
{
    for (FilaExistencia* f : {n.actual, n.anio, n.almacen, n.mes})
        if (f->existe) acumula(*f, l, f->compras);
}

} // namespace

Decimal Almacenable(Decimal valor)
{
    return valor.rounded(4);
}

int PeriodoAnio(const QDate& fecha)
{
    return fecha.year() * 100;
}
int PeriodoMes(const QDate& fecha)
{
    return fecha.year() * 100 + fecha.month();
}

bool LineaSinEfecto(const LineaKardex& linea)
{
    const QString codigo = linea.producto.trimmed();
    if (codigo.isEmpty() || codigo == u"0") return true;
    return linea.tipo == kCompra && linea.cantidad.isZero();
}

bool AplicaLinea(const NivelesLinea& n, LineaKardex& l)
{
    if (l.tipo == kAjuste && l.cantidad.isZero()) {
        sellaConteo(n, l);
        return false;
    }
    const Decimal q = l.cantidad;
    const Decimal c = l.costoUnitario;

    // Company current row; what it held before the line starts a new year row.
    FilaExistencia& actual = *n.actual;
    Posicion antes{Decimal(), c, Decimal()};
    const std::array<Compra, 3> comprasActual = actual.compras;
    if (actual.existe) {
        antes = posicionDe(actual);
        guarda(actual, nueva(Nivel::Actual, antes, l, true, false));
    } else {
        switch (l.tipo) {
        case kCompra:
            guarda(actual, {q, Redondea3(l.importe / q), l.importe});
            break;
        case kSalida:
            guarda(actual, {-q, c, c * -q});
            break;
        default:
            guarda(actual, {q, c, c * q});
            break;
        }
    }
    actual.ultimoMovKardex = 0;
    acumula(actual, l, comprasActual);

    // Company year row.
    FilaExistencia& anio = *n.anio;
    const std::array<Compra, 3> comprasAnio = anio.compras;
    Decimal costoAnioPrevio;
    if (anio.existe) {
        costoAnioPrevio = anio.costo;
        guarda(anio, nueva(Nivel::Anio, posicionDe(anio), l, true, false));
    } else {
        costoAnioPrevio = antes.c;
        guarda(anio, nueva(Nivel::Anio, antes, l, true, true));
    }
    anio.ultimoMovKardex = 0;
    acumula(anio, l, comprasAnio);

    // Warehouse current row: its counter numbers the line.
    FilaExistencia& almacen = *n.almacen;
    const std::array<Compra, 3> comprasAlmacen = almacen.compras;
    const int previo = almacen.existe ? almacen.ultimoMovKardex : 0;
    if (almacen.existe) {
        guarda(almacen, nueva(Nivel::Almacen, posicionDe(almacen), l, false, false));
    } else {
        switch (l.tipo) {
        case kCompra:
            guarda(almacen, {q, Redondea3(l.importe / q), l.importe});
            break;
        case kSalida:
            guarda(almacen, {-q, Decimal(), Decimal()});
            break;
        case kEntrada: {
            const Decimal costo = l.actualizaCosto ? c : costoAnioPrevio;
            guarda(almacen, {q, costo, costo * q});
            break;
        }
        default:
            guarda(almacen, {q, costoAnioPrevio, costoAnioPrevio * q});
            break;
        }
    }
    almacen.ultimoMovKardex = previo + 1;
    acumula(almacen, l, comprasAlmacen);

    l.consecutivo = previo + 1;
    l.costo = almacen.costo;
    l.existencia = almacen.existencia;
    if (l.tipo == kAjuste) l.importe = Almacenable(almacen.costo * q);

    // Warehouse month row: a new one starts from the warehouse's position after the line and
    // from its last purchases before it.
    FilaExistencia& mes = *n.mes;
    if (mes.existe) {
        const std::array<Compra, 3> comprasMes = mes.compras;
        guarda(mes, nueva(Nivel::Mes, posicionDe(mes), l, true, false));
        acumula(mes, l, comprasMes);
    } else {
        Posicion p = posicionDe(almacen);
        if (l.tipo == kSalida && p.a < Decimal()) p.a = Decimal();
        guarda(mes, p);
        acumula(mes, l, comprasAlmacen);
    }
    mes.ultimoMovKardex = 0;

    for (FilaExistencia* f : {n.actual, n.anio, n.almacen, n.mes})
        f->existe = true;
    return true;
}

void FijaFechasMinimas(QList<LineaKardex>& lineas)
{
    // From the last line back, the least date so far of each product and warehouse.
    QHash<std::pair<QString, int>, QDateTime> minimo;
    for (qsizetype i = lineas.size() - 1; i >= 0; --i) {
        LineaKardex& l = lineas[i];
        auto it = minimo.find({l.producto, l.almacen});
        if (it == minimo.end())
            it = minimo.insert({l.producto, l.almacen}, l.fecha);
        else if (l.fecha < *it)
            *it = l.fecha;
        l.fechaMinPosterior = *it;
    }
}

} // namespace talvero::Inventario
