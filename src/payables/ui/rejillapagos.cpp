#include "payables/ui/rejillapagos.h"

#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/rgenerales.h"

#include <QLabel>

namespace talvero {

namespace {
constexpr int kEnterRP = 13, kSuprRP = 46;
}

RejillaPagos::RejillaPagos(FlexGrid* fg, QLabel* total, Opciones opciones, QObject* parent)
    : QObject(parent ? parent : fg), fg_(fg), total_(total), o_(std::move(opciones))
{
    const Columnas& c = o_.columnas;
    connect(fg_, &FlexGrid::BeforeEdit, this, [this, c](int renglon, int columna, bool& cancelar) {
        if (columna != c.tipo && columna <= c.folio && fg_->TextMatrix(renglon, c.tipo).trimmed().isEmpty()) {
            cancelar = true;
            fg_->Select(1, c.tipo);
        }
    });
    connect(fg_, &FlexGrid::ValidateEdit, this, &RejillaPagos::validaCelda);
    connect(fg_, &FlexGrid::KeyDownEdit, this, [this](int, int, int& tecla, int) {
        if (tecla != kEnterRP) return;
        tecla = 0;
        fg_->TerminaEdicion();
        if (fg_->editando()) return; // refused: the editor stays for the correction
        int enter = kEnterRP;
        teclaEnRejilla(enter);
    });
    connect(fg_, &FlexGrid::KeyDown, this, [this, c](int& tecla, int) {
        if (tecla == kSuprRP && fg_->Col() == c.tipo) {
            tecla = 0;
            borraRenglon();
        } else if (tecla == kEnterRP) {
            teclaEnRejilla(tecla);
        }
    });
}

void RejillaPagos::Configura(const QList<Columna>& columnas)
{
    fg_->setFixedRows(1);
    fg_->setCols(int(columnas.size()));
    fg_->setRows(kFilasMinimas);
    fg_->setEditable(true);
    for (int c = 0; c < columnas.size(); ++c) {
        fg_->setTextMatrix(0, c, columnas[c].titulo);
        fg_->setColWidth(c, columnas[c].ancho);
        fg_->setColMaxLength(c, columnas[c].largo);
        fg_->setColLocked(c, c > o_.columnas.folio);
        fg_->setColumnHidden(c, columnas[c].oculta);
    }
    fg_->setColAlignment(o_.columnas.importe, flexAlignRightCenter);
}

QString RejillaPagos::TipoEscrito(const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok) return PagosRevision::TextoTipo(n).isEmpty() ? texto : PagosRevision::TextoTipo(n);
    for (int i = 1; i <= 4; ++i)
        if (PagosRevision::TextoTipo(i).compare(t, Qt::CaseInsensitive) == 0) return PagosRevision::TextoTipo(i);
    return texto;
}

QList<PagosRevision::FilaPago> RejillaPagos::Filas() const
{
    const Columnas& c = o_.columnas;
    auto celda = [this](int r, int col) { return col < 0 ? QString() : fg_->TextMatrix(r, col); };
    QList<PagosRevision::FilaPago> l;
    for (int r = 1; r < fg_->Rows(); ++r)
        l.append({celda(r, c.tipo), celda(r, c.anio), celda(r, c.folio), celda(r, c.nombre), celda(r, c.importe),
                  celda(r, c.cta), celda(r, c.referencia), {}});
    return l;
}

void RejillaPagos::EscribeFila(int renglon, const PagosRevision::FilaPago& f)
{
    const Columnas& c = o_.columnas;
    const std::pair<int, QString> celdas[] = {{c.tipo, f.tipo},       {c.anio, f.anio}, {c.folio, f.folio},
                                              {c.nombre, f.nombre},   {c.importe, f.importe},
                                              {c.cta, f.cta},         {c.referencia, f.referencia}};
    for (const auto& [col, texto] : celdas)
        if (col >= 0 && fg_->TextMatrix(renglon, col) != texto) fg_->setTextMatrix(renglon, col, texto);
}

void RejillaPagos::Limpia()
{
    if (fg_->editando()) fg_->CancelaEdicion();
    fg_->setRows(1);
    fg_->setRows(kFilasMinimas);
    fg_->Select(1, o_.columnas.tipo);
}

void RejillaPagos::Dimensiona(int n)
{
    if (fg_->editando()) fg_->CancelaEdicion();
    fg_->setRows(1);
    fg_->setRows(std::max(kFilasMinimas, n + 2));
}

void RejillaPagos::SumaTotal()
{
    total_->setText(PagosRevision::TotalDe(Filas()));
}

void RejillaPagos::validaCelda(int renglon, int columna, bool& cancelar)
{
    const bool llenando = o_.llenando && *o_.llenando;
    if (llenando || renglon < 1) return;
    const Columnas& c = o_.columnas;
    QString texto = fg_->EditText();
    if (columna == c.tipo) {
        texto = TipoEscrito(texto);
        if (texto != fg_->EditText()) fg_->setEditText(texto);
    }
    QList<PagosRevision::FilaPago> l = Filas();
    const PagosRevision::ColumnaRevision cual = columna == c.tipo   ? PagosRevision::ColumnaRevision::Tipo
                                                : columna == c.anio ? PagosRevision::ColumnaRevision::Anio
                                                : columna == c.folio ? PagosRevision::ColumnaRevision::Folio
                                                                     : PagosRevision::ColumnaRevision::Otra;
    const PagosRevision::ContextoRevision contexto{o_.miembro, o_.titulo,
                                                   o_.cuentaProveedor ? o_.cuentaProveedor() : QString(), llenando};
    const PagosRevision::ResultadoRevision r = PagosRevision::RevisaCelda(contexto, l, renglon - 1, cual, texto);
    if (!r.acepta) {
        cancelar = true;
        if (r.conservaTexto) EscribeFila(renglon, l[renglon - 1]);
        if (r.focoRejilla) fg_->setFocus();
    } else {
        EscribeFila(renglon, l[renglon - 1]);
    }
    if (r.totalCambiado) total_->setText(r.total);
}

void RejillaPagos::teclaEnRejilla(int& tecla)
{
    tecla = 0;
    const Columnas& c = o_.columnas;
    const int renglon = fg_->Row(), columna = fg_->Col();
    if (columna >= c.folio) {
        if (renglon >= fg_->Rows() - 1) fg_->setRows(fg_->Rows() + 1);
        fg_->Select(renglon + 1, c.tipo);
        return;
    }
    // The year only for documents of earlier years.
    const int tipo = PagosRevision::TipoDocumento(fg_->TextMatrix(renglon, c.tipo));
    fg_->Select(renglon, columna == c.tipo && tipo != 3 && tipo != 4 ? c.folio : columna + 1);
}

void RejillaPagos::borraRenglon()
{
    const Columnas& c = o_.columnas;
    const int renglon = fg_->Row();
    const QString tipo = fg_->TextMatrix(renglon, c.tipo).trimmed();
    if (renglon < 1 || tipo.isEmpty()) return;
    const int clase = PagosRevision::TipoDocumento(tipo);
    const QString anio = fg_->TextMatrix(renglon, c.anio).trimmed();
    QString texto = QStringLiteral("Desea ELIMINAR el Registro...") + tipo + QStringLiteral(" - ");
    if ((clase == 3 || clase == 4) && (!o_.prefijoAnio.isEmpty() || rGenerales::Val(anio) > 0))
        texto += o_.prefijoAnio + anio + QStringLiteral(" - ");
    texto += fg_->TextMatrix(renglon, c.folio) + QStringLiteral(" ?");
    if (MsgBox(texto, vbYesNo + vbQuestion + vbDefaultButton2, o_.titulo) != vbYes) return;
    fg_->RemoveItem(renglon);
    if (fg_->Rows() < kFilasMinimas) fg_->setRows(kFilasMinimas);
    SumaTotal();
    fg_->Select(fg_->TextMatrix(std::min(renglon, fg_->Rows() - 1), c.folio).trimmed().isEmpty() ? 1 : renglon, c.tipo);
    fg_->setFocus();
}

} // namespace talvero
