// frmActivoRep ("Libro de Inventarios de Bienes Muebles e Inmuebles", menu Activo_Reporte): the
// year of the book's heading and its form, "Normal" (the text report, LibroActivos::ReporteNormal)
// or "Excel" (the workbook, LibroActivos::ArchivoExcel). Esc and Salir close it.
#pragma once

#include <QWidget>

class QRadioButton;

namespace talvero {

class chameleonButton;
class sText;

class frmActivoRep : public QWidget {
    Q_OBJECT
public:
    explicit frmActivoRep(QWidget* parent = nullptr);

    sText* txtAnioEjercicio = nullptr;
    QRadioButton* Option1_0 = nullptr; // Normal
    QRadioButton* Option1_1 = nullptr; // Excel
    chameleonButton* btnImprimir = nullptr;
    chameleonButton* btnSalir = nullptr;

    // btnImprimir: the book in the chosen form.
    void Imprime();

protected:
private:
};

} // namespace talvero
