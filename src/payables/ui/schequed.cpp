/*
 * Builds the cheque request window, copies the open direct order into its boxes and prints what
 * those boxes hold. The constructor only lays out the controls; Form_Load does the reading and
 * keeps in ultimoLeido_ the last folio it found stored. btnIMPRIMIR_Click takes its data from the
 * boxes, not from the order again, and hands the typed folio and ultimoLeido_ to
 * SolicitudCheque::TomaFolio, which calls back to print. Form_Load must therefore have run before
 * a print. OrdenCerrada leaves the window open with printing disabled until Form_Load fills it
 * again.
 */
#include "payables/ui/schequed.h"

#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/db/dberror.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/rgenerales.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/ui/al_abrir.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/ventanas.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/solicitudcheque.h"
#include "purchasing/ui/sordencomprad.h"
#include "requests/ui/controles_compras.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// The order's total as its window shows it ("12,345.60").
Decimal totalMostrado(const QString& texto)
{
    // Keeps digits, point and minus and drops the rest, thousands commas included, before parsing:
    // "12,345.60" becomes "12345.60". An empty label hands ValDecimal an empty string.
    QString limpio;
    for (QChar c : texto)
        if (c.isDigit() || c == u'.' || c == u'-') limpio += c;
    return rGenerales::ValDecimal(limpio);
}

} // namespace

SChequeD::SChequeD(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SChequeD"));
    setWindowTitle(QStringLiteral("Solicitud de Cheque"));
    const auto caja = [this](const char* nombre, int ancho) {
        auto* c = new sText(this);
        c->setObjectName(QString::fromLatin1(nombre));
        if (ancho > 0) c->setFixedWidth(ancho);
        return c;
    };
    Text1_2 = new QLineEdit(this);
    Text1_2->setObjectName(QStringLiteral("Text1_2"));
    Text1_2->setMaxLength(10);
    Text1_2->setFixedWidth(110);
    Text1_2->setValidator(nullptr);
    sText1_0 = caja("sText1_0", 0);
    sText1_1 = caja("sText1_1", 140);
    sText1_1->setAlignment(Qt::AlignRight);
    Text1_0 = new QLineEdit(this);
    Text1_0->setObjectName(QStringLiteral("Text1_0"));
    Text1_0->setReadOnly(true);
    Text1_0->setPlaceholderText(QStringLiteral("Cantidad con letra"));
    Text1_1 = new QLineEdit(this);
    Text1_1->setObjectName(QStringLiteral("Text1_1"));
    Text1_1->setMaxLength(255);
    sText1_2 = caja("sText1_2", 110);
    sText2_0 = caja("sText2_0", 110);
    sText2_1 = caja("sText2_1", 110);
    sText2_2 = caja("sText2_2", 110);
    // Disabled boxes still accept setText, so Form_Load can fill them while the clerk edits only
    // the folio and the concept.
    for (sText* c : {sText1_0, sText1_1, sText1_2, sText2_0, sText2_1, sText2_2})
        c->setEnabled(false);
    Label11 = new QLabel(this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setStyleSheet(QStringLiteral("QLabel { color: #000080; font-weight: bold; }"));

    auto* g = new QGridLayout;
    // A field spans grid columns 1 to 3 unless told 1, which leaves columns 2 and 3 free for a
    // second caption and box on the same row.
    const auto fila = [this, g](int f, const QString& texto, QWidget* campo, int columnas = 3) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(campo);
        g->addWidget(l, f, 0);
        g->addWidget(campo, f, 1, 1, columnas);
    };
    fila(0, QStringLiteral("&Folio:"), Text1_2, 1);
    fila(1, QStringLiteral("Expedir cheque en favor de:"), sText1_0);
    fila(2, QStringLiteral("$"), sText1_1, 1);
    g->addWidget(Text1_0, 3, 1, 1, 3);
    fila(4, QStringLiteral("&Concepto:"), Text1_1);
    fila(5, QStringLiteral("No Orden:"), sText1_2, 1);
    g->addWidget(new QLabel(QStringLiteral("SMS:"), this), 5, 2);
    g->addWidget(sText2_0, 5, 3);
    fila(6, QStringLiteral("Cons. Comp:"), sText2_1, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha"), this), 6, 2);
    g->addWidget(sText2_2, 6, 3);
    g->addWidget(Label11, 7, 1, 1, 3);
    g->setColumnStretch(3, 1);

    btnIMPRIMIR = BotonCompras(this, QStringLiteral("btnIMPRIMIR"), QStringLiteral("&Imprimir"));
    btnCancelar = BotonCompras(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    auto* botones = FilaBotones({btnIMPRIMIR, btnCancelar});
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addStretch();
    todo->addLayout(botones);
    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { btnIMPRIMIR_Click(); });
    connect(btnCancelar, &chameleonButton::Click, this, [this] { btnCancelar_Click(); });
    resize(760, 330);
    AlAbrir(this, [this] {
        GLOBALES::CentraForma(this);
        Form_Load();
    });
}

QString SChequeD::condiciones() const
{
    // The label itself is the store behind the property, so vacia and Form_Load overwrite whatever
    // was put there through ponCondiciones.
    return Label11->text();
}
void SChequeD::ponCondiciones(const QString& texto)
{
    Label11->setText(texto);
}

void SChequeD::vacia()
{
    // The element type is spelled out because the list mixes QLineEdit and sText pointers, which
    // deduction would reject. ultimoLeido_ is not reset here.
    for (QLineEdit* c : std::initializer_list<QLineEdit*>{Text1_2, sText1_0, sText1_1, Text1_0, Text1_1, sText1_2,
                                                          sText2_0, sText2_1, sText2_2})
        c->clear();
    Label11->clear();
}

void SChequeD::Form_Load()
{
    vacia();
    auto* orden = qobject_cast<SOrdenCOMPRAD*>(Despachador::VentanaAbierta(QStringLiteral("SOrdenCOMPRAD")));
    if (!orden) {
        // Closing waits for the event loop, because this code runs while the window is still
        // opening.
        QTimer::singleShot(0, this, [this] { CierraVentana(this); });
        return;
    }
    try {
        db::Recordset prov = gCnn.execute(QStringLiteral("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = ?"),
                                          {orden->CLAVEPROV()});
        if (!prov.eof()) sText1_0->setText(MenuModulo::NzTexto(prov.value(0)).trimmed());
        const QString ruta = SolicitudCheque::RutaFolios();
        // Kept for TomaFolio at print time. The next folio is added up in 64 bits: after
        // 2147483647 the box shows 2147483648 instead of overflowing, and btnIMPRIMIR_Click then
        // refuses it.
        ultimoLeido_ = SolicitudCheque::UltimoFolio(ruta);
        Text1_2->setText(QString::number(qint64(ultimoLeido_) + 1));
        sText1_2->setText(orden->lblFolioORDEN->text());
        sText2_0->setText(orden->txtConsecutivo->text());
        sText2_1->clear();
        sText2_2->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        Text1_1->setText(orden->txtObservaciones->text().trimmed());
        Label11->setText(SolicitudCheque::FormaPago());
        // Reads back the request and order boxes, so both must be filled before this call; the
        // order's displayed total goes along as the last argument.
        const Decimal importe = SolicitudCheque::ImporteSolicitado(gCnn, MenuModulo::ValLargo(sText2_0->text()),
                                                                   MenuModulo::ValLargo(sText1_2->text()),
                                                                   totalMostrado(orden->lblTotal->text()));
        sText1_1->setText(SolicitudCheque::ImporteVentana(importe));
        Text1_0->setText(GLOBALES::NumeroALetras(importe));
        // Long texts show from their start.
        for (QLineEdit* c : std::initializer_list<QLineEdit*>{sText1_0, Text1_0, Text1_1})
            c->setCursorPosition(0);
        btnIMPRIMIR->setEnabled(true);
    } catch (const std::exception& e) {
        // Only a DbError carries a native number; other exceptions show 0. The half-filled window
        // closes itself after the message.
        const auto* error = dynamic_cast<const db::DbError*>(&e);
        MsgBox((error ? QString::number(error->nativeNumber()) : QStringLiteral("0")) + u' ' + db::DescripcionDe(e) +
                   u' ',
               vbCritical, QStringLiteral("ERROR"));
        QTimer::singleShot(0, this, [this] { CierraVentana(this); });
    }
}

bool SChequeD::btnIMPRIMIR_Click()
{
    bool ok = false;
    const qlonglong tecleado = Text1_2->text().trimmed().toLongLong(&ok);
    // The box takes ten digits, so 9999999999 can be typed; it is parsed in 64 bits and refused
    // here, which keeps the later cast to qint32 exact. Empty or non-numeric text is caught
    // through ok.
    if (!ok || tecleado < 1 || tecleado > 2147483647LL) {
        MsgBox(QStringLiteral(" Favor de asignar No. de FOLIO a la solicitud"), vbInformation, QString());
        MenuModulo::PonFoco(Text1_2, true);
        return false;
    }
    SolicitudCheque::Datos d;
    d.beneficiario = sText1_0->text();
    d.importe = rGenerales::ValDecimal(QString(sText1_1->text()).remove(u','));
    d.letras = Text1_0->text();
    d.concepto = Text1_1->text();
    d.orden = sText1_2->text();
    // Must use the format Form_Load wrote, or the date comes out invalid.
    d.fecha = QDate::fromString(sText2_2->text(), QStringLiteral("dd/MM/yyyy"));
    // The callback receives the folio actually taken, which may differ from the typed one, so
    // d.folio is filled there and not with the other fields.
    const std::optional<SolicitudCheque::Impresion> r =
        SolicitudCheque::TomaFolio(SolicitudCheque::RutaFolios(), qint32(tecleado), ultimoLeido_, [&d](qint32 folio) {
            d.folio = QString::number(folio);
            SolicitudCheque::Imprime(sPrinter(), d);
        });
    // Nothing was printed: the typed folio and ultimoLeido_ stay as they were for another try.
    if (!r) return false;
    if (r->movido)
        MsgBox(QStringLiteral("El folio ") + QString::number(tecleado) +
                   QStringLiteral(" ya fue impreso en otra estación; la solicitud se imprimió con el folio ") +
                   QString::number(r->folio) + u'.',
               vbInformation, windowTitle());
    Text1_2->setText(QString::number(r->folio));
    // Moves along with the box, so a second print hands TomaFolio the folio just used and not the
    // one read at opening.
    ultimoLeido_ = r->folio;
    return true;
}

void SChequeD::btnCancelar_Click()
{
    vacia();
    CierraVentana(this);
}

void SChequeD::OrdenCerrada()
{
    // A single space blanks the boxes. The folio, trimmed to nothing, then fails the check in
    // btnIMPRIMIR_Click even if that is invoked directly. The terms in Label11 stay.
    for (QLineEdit* c : std::initializer_list<QLineEdit*>{Text1_2, sText1_0, sText1_1, Text1_0, Text1_1, sText1_2,
                                                          sText2_0, sText2_1, sText2_2})
        c->setText(QStringLiteral(" "));
    btnIMPRIMIR->setEnabled(false);
}

} // namespace talvero
