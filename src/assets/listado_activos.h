// The asset listing file of the inquiry (frmActivos_Consulta.Municipio): the inquiry's filters
// queried again with every column of the asset and written as comma-separated text in
// Windows-1252, lines ending in CR LF, five heading lines and 35 fields a line. A field holding
// a comma, a quote or a line break is quoted with its quotes doubled, so any reader of the
// format gets 35 fields back. The file is written whole or not at all: a cancel or a failure
// leaves no file and an existing one as it was. Once written it opens in the spreadsheet program.
#pragma once

#include "assets/consulta_activos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace talvero::ListadoActivos {

inline constexpr char kEncabezados[] =
    "Clave,No. Inv.,Alta,Descripcion,Marca,Modelo,Serie,Empleado,Responsable,Direccion,Departamento,No. de Resg.,Uso,"
    "Cuenta Contable,Tipo,Clasificacion,Conjunto,Piezas,Grupo,SubGrupo,Proveedor,Factura,Orden/Compra,Color,"
    "Observaciones,Ubicación,DescUbicacion,Importe,Garantía,Vigencia,Placas,Aseguradora,NoPoliza,Cobertura,TelAsignado";

// The 35 values of a row of the listing statement (its columns in order); `claveAnterior` is the
// key of the row written before it (its amount shows "0" when the key repeats).
QStringList Campos(const QVariantList& fila, qint32 claveAnterior);
// One line of the file from its values: each joined by "," and quoted when it must be.
QString Linea(const QStringList& campos);
// The five heading lines.
QStringList Encabezado(const QDate& hoy);

enum class Resultado { Escrito, SinArchivo, SinRenglones, Cancelado, Fallo };
// The button's work: asks where to save, queries, writes with progress (its maximum the rows the
// grid shows), then opens the file. The messages say what stopped it.
Resultado Municipio(const ConsultaActivos::Filtros& f, int renglonesRejilla, const QDate& hoy = QDate::currentDate());

} // namespace talvero::ListadoActivos
