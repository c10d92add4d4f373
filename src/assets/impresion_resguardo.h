// The custody record printout (frmActivo_ResguardoImp) without its widgets: the load of a
// record (its live assets held by someone, its use, directorate and department, its holders)
// and the printout "RESGUARDO DE BIENES" with the assets' remarks, the earlier records of its
// chain, the clause the holders sign and the signature blocks, each following the company
// chosen at login ("CORVAL", "PRAVAS", "ZORUMAS", "MUNICIPIO DE VELASMO").
#pragma once

#include "assets/ficha_activo.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace talvero {
class PrinterControl;
}

namespace talvero::ImpresionResguardo {

struct ActivoResguardo : Activos::FichaActivo {
    Decimal importe;
    QDate vigencia; // only with a warranty
    QString observacion;
    bool sinObservacion = true; // Null or blank remarks
};

struct Resguardo {
    bool existe = false;
    qint32 numero = 0;
    QList<ActivoResguardo> activos;
    QString uso; // "PERSONAL", "COMPARTIDO", "COLECTIVO"; empty for any other stored value
    qint32 direccion = 0;
    QString departamento; // as stored ("000007"); empty without a link
    QString nombreDireccion, nombreDepartamento;
    QList<QPair<qint32, QString>> responsables; // key and name
};

// The record's holders, by key.
QList<QPair<qint32, QString>> CargaResponsables(qint32 numero);
// The load of a number: its live assets that someone holds, or "No existe el resguardo
// especificado" (existe false). 0 loads nothing and says nothing.
Resguardo CargaResguardo(qint32 numero);

// The remarks of an asset in the pieces the printout shows (at most 100 characters each):
// paragraphs start a new line and no word is cut unless it is longer than a line.
QStringList PiezasObservacion(const QString& texto);

struct Opciones {
    QString uso;   // the use chosen on the window; empty prints "COLECTIVO"
    QString fecha; // the date shown on the window
    bool observaciones = false;
    bool historial = false;
    QString elaboro;
};
// The printout. Nothing is printed for number 0. A database error shows its message and drops
// the unfinished job. True when printed.
bool Imprime(const Resguardo& r, const Opciones& o, PrinterControl& p, const QDate& hoy = QDate::currentDate());

} // namespace talvero::ImpresionResguardo
