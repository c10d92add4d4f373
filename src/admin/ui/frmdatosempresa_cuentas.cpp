// The settings window's account fields and grids (see admin/ui/frmdatosempresa_cuentas.h).
#include "admin/ui/frmdatosempresa_cuentas.h"

#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/sesion/session.h"
#include "core/ui/segmentoscontables.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QStyledItemDelegate>

namespace talvero {

namespace {

const QList<int>& nivelesDe(int tipo)
{
    return tipo == ModContabilidad::tipoCCosto ? gNivelesCCosto : gNivelesCuenta;
}

// A typed segment completed to its level: a number above 0 shorter than its level gains zeros on
// its left; 0, a blank or anything not a number empties it (the grids' rule).
QString completaCelda(const QString& texto, int largo)
{
    const QString t = texto.trimmed();
    bool numero = false;
    const qlonglong v = t.toLongLong(&numero);
    if (!numero || v <= 0) return {};
    return t.size() < largo ? GLOBALES::RellenaCeros(t, largo) : t;
}

// The withholding cells' editor: digits, Enter, Backspace and ".", "-", "$", "#" are typed into
// it; any other character is dropped (what is not a number is emptied when the cell is done).
class DelegadoCeldaCuenta : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The view installs the delegate on each editor it makes: the keys pass here first.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(objeto)) {
            const QString t = static_cast<QKeyEvent*>(evento)->text();
            if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit() && !QStringLiteral(".-$#").contains(t.at(0)))
                return true;
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }
};

} // namespace

CampoCuentaEmpresa::CampoCuentaEmpresa(const QString& nombre, const QString& nombreEtiqueta, int tipo, QWidget* padre)
    : QObject(padre), tipo_(tipo)
{
    contenedor = new QWidget(padre);
    auto* fila = new QHBoxLayout(contenedor);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    auto* caja = new sText(contenedor);
    caja->setObjectName(nombre);
    caja->setMaxLength(50);
    caja->setPista(tipo == ModContabilidad::tipoCCosto ? QStringLiteral("Centro de costos para aplicacion contable")
                                                       : QStringLiteral("Cuenta para aplicacion contable"));
    fila->addWidget(caja);
    fila->addStretch(1);
    // The boxes keep the width of their segments; the name beside them takes what is left.
    contenedor->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    cajas << caja;
    etiqueta = new QLabel(padre);
    etiqueta->setObjectName(nombreEtiqueta);
    etiqueta->setMinimumWidth(160);
    caja->installEventFilter(this);
    connect(caja, &QLineEdit::textEdited, this, &CampoCuentaEmpresa::cambio);
}

void CampoCuentaEmpresa::Construye(const QString& mascara)
{
    segmentado_ = false;
    if (mascara.trimmed().isEmpty()) return;
    int siguiente = 0;
    ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara.trimmed(), cajas, 0, siguiente);
    segmentado_ = true;
    const QString nombre = cajas.first()->objectName();
    for (int i = 0; i < cajas.size(); ++i) {
        QLineEdit* c = cajas.at(i);
        if (i > 0) {
            c->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(i));
            c->installEventFilter(this);
            connect(c, &QLineEdit::textEdited, this, &CampoCuentaEmpresa::cambio);
        }
        c->setProperty("segmento", i);
        // The check runs once the user has finished the segment, never on every key.
        connect(c, &QLineEdit::editingFinished, this, [this, c, i] {
            if (!c->isModified() || ocupado_) return;
            c->setModified(false);
            revisa(i);
        });
    }
}

QString CampoCuentaEmpresa::Codigo() const
{
    if (!segmentado_) return cajas.first()->text().trimmed();
    return ModContabilidad::LeeCodigoDeControles(cajas, tipo_).trimmed();
}

void CampoCuentaEmpresa::Muestra(const QString& codigo, bool conNombre)
{
    ocupado_ = true;
    if (!segmentado_) {
        cajas.first()->setText(codigo);
    } else {
        ModContabilidad::MuestraCodigoEnControles(codigo, cajas, tipo_);
    }
    for (QLineEdit* c : cajas)
        c->setModified(false);
    etiqueta->setText(conNombre && !codigo.trimmed().isEmpty()
                          ? (tipo_ == ModContabilidad::tipoCCosto ? ModContabilidad::NombreCCosto(codigo)
                                                                  : ModContabilidad::NombreCuenta(codigo))
                          : QString());
    ocupado_ = false;
}

void CampoCuentaEmpresa::Limpia()
{
    ocupado_ = true;
    for (QLineEdit* c : cajas) {
        c->clear();
        c->setEnabled(true);
    }
    etiqueta->clear();
    ocupado_ = false;
}

// A finished segment: later ones emptied, this one zero-filled, the code looked up.
void CampoCuentaEmpresa::revisa(int i)
{
    ocupado_ = true;
    QStringList segmentos;
    for (QLineEdit* c : cajas)
        segmentos << c->text();
    int foco = -1;
    if (tipo_ == ModContabilidad::tipoCuenta) {
        const ModContabilidad::RevisionSegmento r = ModContabilidad::RevisaSegmentoCuenta(segmentos, i);
        foco = r.foco;
        if (r.valida || (r.foco == 0 && segmentos.value(0).isEmpty()))
            etiqueta->setText(r.nombre);
        else if (!r.valida)
            etiqueta->clear();
    } else {
        // The cost centre of prior-year debts: the same steps over the cost-centre levels.
        for (int j = i + 1; j < segmentos.size(); ++j)
            segmentos[j].clear();
        segmentos[i] = ModContabilidad::CompletaSegmento(segmentos.at(i), nivelesDe(tipo_).value(i));
        const QString codigo = ModContabilidad::CodigoDeSegmentos(segmentos, tipo_);
        const QString nombre = codigo.isEmpty() ? QString() : ModContabilidad::NombreCCosto(codigo);
        if (!segmentos.at(0).trimmed().isEmpty() && ModContabilidad::NivelMaximo(segmentos.at(0), tipo_) == 0) {
            MsgBox(avisoCentroInexistente.isEmpty() ? QStringLiteral("El Centro de costos especificada no existe.")
                                                    : avisoCentroInexistente,
                   vbInformation);
            foco = 0;
            etiqueta->clear();
        } else if (!codigo.isEmpty() && nombre.isEmpty()) {
            MsgBox(avisoCentroInexistente.isEmpty() ? QStringLiteral("El Centro de costos especificado no existe.")
                                                    : avisoCentroInexistente,
                   vbInformation);
            for (QString& s : segmentos)
                s.clear();
            foco = 0;
            etiqueta->clear();
        } else {
            etiqueta->setText(nombre);
        }
    }
    for (int j = 0; j < cajas.size(); ++j)
        if (cajas[j]->text() != segmentos.value(j)) cajas[j]->setText(segmentos.value(j));
    if (foco >= 0) cajas.at(foco)->setFocus();
    ocupado_ = false;
    emit cambio();
}

bool CampoCuentaEmpresa::eventFilter(QObject* objeto, QEvent* evento)
{
    if (!segmentado_) return QObject::eventFilter(objeto, evento);
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (!caja) return QObject::eventFilter(objeto, evento);
    // Segment boxes take digits and blanks.
    if (evento->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(evento)->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit() && t.at(0) != u' ') return true;
    }
    // Leaving a box zero-fills a number shorter than its segment.
    if (evento->type() == QEvent::FocusOut) {
        const int largo = nivelesDe(tipo_).value(caja->property("segmento").toInt());
        const QString t = caja->text().trimmed();
        if (t.toLongLong() > 0 && t.size() < largo) {
            const bool modificada = caja->isModified();
            caja->setText(GLOBALES::RellenaCeros(t, largo));
            caja->setModified(modificada);
        }
    }
    return QObject::eventFilter(objeto, evento);
}

// ---- Withholding grids ----

RejillaRetenciones::RejillaRetenciones(QTableWidget* grid, QLabel* nombre, int mitades)
    : QObject(grid), grid_(grid), nombre_(nombre), mitades_(mitades)
{
    grid_->verticalHeader()->setVisible(false);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->installEventFilter(this);
    grid_->setItemDelegate(new DelegadoCeldaCuenta(grid_));
    connect(grid_, &QTableWidget::cellChanged, this, &RejillaRetenciones::alEditar);
    connect(grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &RejillaRetenciones::avanza);
    // Entering the grid from another control by the keyboard puts the cursor on the first cell of
    // its row (the focus coming back from a cell's editor is no entering).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        if (ahora != grid_ || niveles_ == 0 || (antes && grid_->isAncestorOf(antes))) return;
        if (razonEntrada_ == Qt::TabFocusReason || razonEntrada_ == Qt::BacktabFocusReason ||
            razonEntrada_ == Qt::ShortcutFocusReason)
            grid_->setCurrentCell(qMax(0, grid_->currentRow()), 0);
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (ocupado_ || anterior < 0 || fila <= anterior) return;
        // Moving down from a row without an account goes back to it.
        if (cuenta(anterior, 0).isEmpty() && grid_->item(anterior, 0) && !grid_->item(anterior, 0)->text().isEmpty())
            grid_->setCurrentCell(anterior, 0);
    });
}

void RejillaRetenciones::Construye(bool conEstructura)
{
    ocupado_ = true;
    niveles_ = conEstructura ? int(gNivelesCuenta.size()) : 0;
    grid_->setColumnCount(niveles_ * mitades_);
    QStringList titulos;
    for (int m = 0; m < mitades_; ++m)
        for (int n = 0; n < niveles_; ++n) {
            const QString prefijo =
                mitades_ == 1 ? QString() : (m == 0 ? QStringLiteral("Cargo ") : QStringLiteral("Abono "));
            titulos << prefijo + (gNivelesCuenta.value(n) > 2 ? QStringLiteral("Niv %1").arg(n + 1)
                                                              : QStringLiteral("N%1").arg(n + 1));
        }
    grid_->setHorizontalHeaderLabels(titulos);
    for (int c = 0; c < grid_->columnCount(); ++c)
        grid_->setColumnWidth(c, qMax(14 * gNivelesCuenta.value(c % qMax(1, niveles_)) + 28, 96));
    grid_->setRowCount(niveles_ > 0 ? 4 : 0);
    ocupado_ = false;
}

QString RejillaRetenciones::cuenta(int fila, int mitad) const
{
    if (niveles_ == 0) return {};
    return ModContabilidad::LeeCodigoDeGrid(grid_, ModContabilidad::tipoCuenta, fila, mitad * niveles_).trimmed();
}

QList<QStringList> RejillaRetenciones::Cuentas() const
{
    QList<QStringList> filas;
    for (int f = 0; f < grid_->rowCount(); ++f) {
        QStringList fila;
        for (int m = 0; m < mitades_; ++m)
            fila << cuenta(f, m);
        filas << fila;
    }
    return filas;
}

void RejillaRetenciones::aseguraRenglones(int filas)
{
    if (grid_->rowCount() < filas) grid_->setRowCount(filas);
}

void RejillaRetenciones::Muestra(const QList<QStringList>& cuentas)
{
    if (niveles_ == 0) return;
    ocupado_ = true;
    grid_->clearContents();
    grid_->setRowCount(0);
    // Blank rows always follow the last account.
    aseguraRenglones(int(cuentas.size()) + 3);
    for (int f = 0; f < cuentas.size(); ++f)
        for (int m = 0; m < mitades_; ++m)
            ModContabilidad::MuestraCodigoEnGrid(grid_, cuentas.at(f).value(m), f, m * niveles_,
                                                 ModContabilidad::tipoCuenta);
    nombre_->clear();
    ocupado_ = false;
}

void RejillaRetenciones::Selecciona(int renglon)
{
    grid_->setCurrentCell(renglon, 0);
    grid_->setFocus();
}

void RejillaRetenciones::alEditar(int fila, int columna)
{
    if (ocupado_ || niveles_ == 0) return;
    ocupado_ = true;
    const int mitad = columna / niveles_;
    const int nivel = columna % niveles_;
    QTableWidgetItem* celda = grid_->item(fila, columna);
    if (celda) {
        const QString completa = completaCelda(celda->text(), gNivelesCuenta.value(nivel));
        if (completa != celda->text()) celda->setText(completa);
    }
    const QString esta = cuenta(fila, mitad);
    nombre_->setText(esta.isEmpty() ? QString() : ModContabilidad::NombreCuenta(esta));
    bool rechazada = false;
    // The last segment of an account finished: an account already in the grid is refused on a
    // later row. The first row is never refused (the save keeps an account once).
    if (fila > 0 && nivel == niveles_ - 1 && !esta.isEmpty()) {
        for (int f = 0; f < grid_->rowCount(); ++f) {
            if (f == fila) continue;
            const QString otra = cuenta(f, mitad);
            if (otra.isEmpty() && f > fila) break;
            if (otra == esta) {
                MsgBox(QStringLiteral("No puede incluir dos registros con la misma referencia de Cuenta"),
                       vbInformation, QStringLiteral("ERROR DE CAPTURA"));
                for (int c = 0; c < grid_->columnCount(); ++c)
                    if (QTableWidgetItem* i = grid_->item(fila, c)) i->setText(QString());
                nombre_->clear();
                grid_->setCurrentCell(fila, 0);
                rechazada = true;
                break;
            }
        }
    }
    // A transfer's charge account that names nothing (an unknown major account reads as no code
    // at all) keeps the cursor on its row.
    bool escrita = false;
    for (int c = 0; c < niveles_; ++c)
        if (const QTableWidgetItem* i = grid_->item(fila, c); i && !i->text().trimmed().isEmpty()) escrita = true;
    if (!rechazada && mitades_ == 2 && mitad == 0 && nivel == niveles_ - 1 && escrita && nombre_->text().isEmpty()) {
        MsgBox(
            QStringLiteral(
                "Los datos contables estan incorrectos!!, \n Si es un error, favor de eliminarlo, sino favor de corregir"),
            vbInformation, QStringLiteral("Validacion de Cuentas contables en Recibos Oficiales"));
        grid_->setCurrentCell(fila, 0);
        rechazada = true;
    }
    ocupado_ = false;
    // The cell done, the cursor moves one column on (not past the last), once the cell's editor
    // has closed.
    hecha_ = rechazada ? QPoint(-1, -1) : QPoint(columna, fila);
    emit cambio();
}

void RejillaRetenciones::avanza()
{
    const QPoint hecha = hecha_;
    hecha_ = QPoint(-1, -1);
    if (hecha.y() >= 0 && grid_->currentRow() == hecha.y() && grid_->currentColumn() == hecha.x() &&
        hecha.x() + 1 < grid_->columnCount())
        grid_->setCurrentCell(hecha.y(), hecha.x() + 1);
}

bool RejillaRetenciones::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == grid_ && evento->type() == QEvent::FocusIn)
        razonEntrada_ = static_cast<QFocusEvent*>(evento)->reason();
    if (objeto == grid_ && evento->type() == QEvent::KeyPress && niveles_ > 0) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int fila = grid_->currentRow();
        // Enter on an empty cell takes the one above it; on a first cell still empty it leaves
        // the grid for the next control.
        // (An Enter that ends a cell's editing reaches the grid from its editor: not this one.)
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && fila >= 0 && grid_->hasFocus()) {
            const int columna = grid_->currentColumn();
            const auto texto = [this](int f, int c) {
                const QTableWidgetItem* i = grid_->item(f, c);
                return i ? i->text().trimmed() : QString();
            };
            if (texto(fila, columna).isEmpty() && fila > 0 && !texto(fila - 1, columna).isEmpty()) {
                if (!grid_->item(fila, columna)) grid_->setItem(fila, columna, new QTableWidgetItem);
                grid_->item(fila, columna)->setText(texto(fila - 1, columna));
                avanza();
                return true;
            }
            if (columna == 0 && texto(fila, 0).isEmpty() && salida_) {
                salida_->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        if (tecla->key() == Qt::Key_Delete && fila >= 0) {
            if (MsgBox(QStringLiteral("Esta seguro de que desea eliminar el renglon?"), vbYesNo + vbQuestion) ==
                vbYes) {
                ocupado_ = true;
                grid_->removeRow(fila);
                grid_->insertRow(grid_->rowCount());
                grid_->setCurrentCell(qMin(fila, grid_->rowCount() - 1), 0);
                ocupado_ = false;
                emit cambio();
            }
            return true;
        }
        // Esc steps back one cell; on a row's first cell it is the window's Esc, which closes it.
        if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier && fila >= 0 &&
            grid_->currentColumn() > 0) {
            grid_->setCurrentCell(fila, grid_->currentColumn() - 1);
            return true;
        }
        if (tecla->key() == Qt::Key_Down && fila == grid_->rowCount() - 1) {
            grid_->insertRow(grid_->rowCount());
            grid_->setCurrentCell(fila + 1, grid_->currentColumn());
            return true;
        }
        // Only digits are typed into the cells.
        const QString t = tecla->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit()) return true;
    }
    return QObject::eventFilter(objeto, evento);
}

// ---- Free lists ----

ListaCuentas::ListaCuentas(QTableWidget* grid, const QString& encabezado) : QObject(grid), grid_(grid)
{
    grid_->setColumnCount(1);
    grid_->setHorizontalHeaderLabels({encabezado});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->setVisible(false);
    grid_->setRowCount(4);
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellChanged, this, [this](int fila, int) {
        if (ocupado_) return;
        const QTableWidgetItem* i = grid_->item(fila, 0);
        if (!i || i->text().trimmed().isEmpty()) quita(fila);
        emit cambio();
    });
}

QStringList ListaCuentas::Cuentas() const
{
    QStringList l;
    for (int f = 0; f < grid_->rowCount(); ++f) {
        const QTableWidgetItem* i = grid_->item(f, 0);
        l << (i ? i->text().trimmed() : QString());
    }
    // Blank rows in between are passed over: the list is what the grid shows filled.
    l.removeAll(QString());
    return l;
}

void ListaCuentas::Muestra(const QStringList& cuentas)
{
    ocupado_ = true;
    grid_->clearContents();
    grid_->setRowCount(int(cuentas.size()) + 3);
    for (int f = 0; f < cuentas.size(); ++f)
        grid_->setItem(f, 0, new QTableWidgetItem(cuentas.at(f)));
    ocupado_ = false;
}

void ListaCuentas::quita(int fila)
{
    ocupado_ = true;
    grid_->removeRow(fila);
    grid_->insertRow(grid_->rowCount());
    ocupado_ = false;
}

bool ListaCuentas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == grid_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Delete && grid_->currentRow() >= 0) {
            quita(grid_->currentRow());
            emit cambio();
            return true;
        }
        if (tecla->key() == Qt::Key_Down && grid_->currentRow() == grid_->rowCount() - 1) {
            grid_->insertRow(grid_->rowCount());
            grid_->setCurrentCell(grid_->rowCount() - 1, 0);
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

} // namespace talvero
