// The account fields and account grids of the settings window: an account (or the cost
// centre of prior-year debts) typed segment by segment with its name beside it, the two
// withholding grids with one column per account segment, and the two free lists of accounts.
// Segments exist only when the window opened with the accounting link and read its account
// structure; otherwise a field is one free box and the segmented grids have no columns.
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace talvero {

class CampoCuentaEmpresa : public QObject {
    Q_OBJECT

public:
    // Box 0 is named `nombre` (later boxes "nombre(1)", ...); the window places `contenedor`
    // (the boxes) and `etiqueta` (the name) in its layout.
    CampoCuentaEmpresa(const QString& nombre, const QString& nombreEtiqueta, int tipo, QWidget* padre);

    QList<QLineEdit*> cajas;
    QLabel* etiqueta = nullptr;
    QWidget* contenedor = nullptr; // the boxes side by side

    // One box per segment of the mask; an empty mask leaves the single free box.
    void Construye(const QString& mascara);
    bool Segmentado() const { return segmentado_; }
    // The code typed (segments joined and formatted), or the trimmed free text.
    QString Codigo() const;
    // Shows a stored code and its name (the name looked up only when `conNombre`).
    void Muestra(const QString& codigo, bool conNombre);
    void Limpia();
    // A cost centre that does not exist is told with this text when a window words it otherwise.
    QString avisoCentroInexistente;

signals:
    void cambio();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void revisa(int i);
    int tipo_;
    bool segmentado_ = false;
    bool ocupado_ = false;
};

// The withholding grids: `mitades` accounts per row (1 the withholdings, 2 the charge and
// credit of a transfer), one column per account segment.
class RejillaRetenciones : public QObject {
    Q_OBJECT

public:
    RejillaRetenciones(QTableWidget* grid, QLabel* nombre, int mitades);
    // Columns from the account levels (gNivelesCuenta); none without a structure.
    void Construye(bool conEstructura);
    // The rows' accounts in order (a blank row gives empty accounts).
    QList<QStringList> Cuentas() const;
    void Muestra(const QList<QStringList>& cuentas);
    // Selects a data row (from 0) and gives the grid the focus.
    void Selecciona(int renglon);
    // Where Enter on a still empty first cell of a row takes the focus out of the grid.
    void setSalida(QWidget* salida) { salida_ = salida; }

signals:
    void cambio();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString cuenta(int fila, int mitad) const;
    void alEditar(int fila, int columna);
    void aseguraRenglones(int filas);
    QTableWidget* grid_;
    QLabel* nombre_;
    int mitades_;
    int niveles_ = 0;
    bool ocupado_ = false;
    QWidget* salida_ = nullptr;
    Qt::FocusReason razonEntrada_ = Qt::OtherFocusReason;
    QPoint hecha_{-1, -1}; // the cell just done (column, row), the cursor leaves it
    void avanza();
};

// The free lists (coupled accounts, accounts not validated): one account per row, as typed.
class ListaCuentas : public QObject {
    Q_OBJECT

public:
    ListaCuentas(QTableWidget* grid, const QString& encabezado);
    QStringList Cuentas() const;
    void Muestra(const QStringList& cuentas);

signals:
    void cambio();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void quita(int fila);
    QTableWidget* grid_;
    bool ocupado_ = false;
};

} // namespace talvero
