// frmProgramadorRespaldos: the window "Programador de respaldos" (menu ID_RESPALDOAUTO).
#include "admin/ui/frmprogramadorrespaldos.h"

#include "admin/respaldo.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/rmframe.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/sesion/empresas.h"
#include "core/sesion/session.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvero {

namespace {
const char* const kNombresDias[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Juéves", "Viernes", "Sabado"};
} // namespace

frmProgramadorRespaldos::frmProgramadorRespaldos(QWidget* parent) : VentanaAdministracion(parent)
{
    setObjectName(QStringLiteral("frmProgramadorRespaldos"));
    setWindowTitle(kCaption);
    programa = QCoreApplication::applicationFilePath();
    carpetaPrograma = gRutaApp;

    auto* encabezado = new QLabel(kCaption, this);
    encabezado->setObjectName(QStringLiteral("Encabezado1"));
    QFont f = encabezado->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    encabezado->setFont(f);
    encabezado->setStyleSheet(QStringLiteral("color: white; background: #1f4e8c; padding: 6px;"));

    cmbProgramarRespaldo = new QComboBox(this);
    cmbProgramarRespaldo->setObjectName(QStringLiteral("cmbProgramarRespaldo"));
    cmbProgramarRespaldo->addItems(
        {QStringLiteral("Diariamente"), QStringLiteral("Semanalmente"), QStringLiteral("Mensualmente")});
    auto* lblProgramar = new QLabel(QStringLiteral("&Programar tarea:"), this);
    lblProgramar->setBuddy(cmbProgramarRespaldo);
    stFrecuencia = new QLineEdit(QStringLiteral("1"), this);
    stFrecuencia->setObjectName(QStringLiteral("stFrecuencia"));
    stFrecuencia->setMaxLength(3);
    stFrecuencia->setValidator(new QIntValidator(0, 999, stFrecuencia));
    stFrecuencia->setMaximumWidth(60);
    auto* lblCada = new QLabel(QStringLiteral("&Cada:"), this);
    lblCada->setBuddy(stFrecuencia);
    lblDiasSemanas = new QLabel(QStringLiteral("Dia(s)"), this);
    lblDiasSemanas->setObjectName(QStringLiteral("lblDiasSemanas"));

    fmSemanal = new QGroupBox(this);
    fmSemanal->setObjectName(QStringLiteral("fmSemanal"));
    auto* dias = new QGridLayout(fmSemanal);
    for (int i = 0; i < 7; ++i) {
        chDia[i] = new QCheckBox(QString::fromUtf8(kNombresDias[i]), fmSemanal);
        chDia[i]->setObjectName(QStringLiteral("chDia%1").arg(i));
        dias->addWidget(chDia[i], i % 4, i / 4);
    }
    fmMensual = new QGroupBox(this);
    fmMensual->setObjectName(QStringLiteral("fmMensual"));
    Mes = new QCalendarWidget(fmMensual);
    Mes->setObjectName(QStringLiteral("Mes"));
    Mes->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    (new QVBoxLayout(fmMensual))->addWidget(Mes);

    lblFecha = new QLabel(QStringLiteral("&Fecha de inicio:"), this);
    stFecha = new QDateEdit(QDate::currentDate(), this);
    stFecha->setObjectName(QStringLiteral("stFecha"));
    stFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblFecha->setBuddy(stFecha);
    stHora = new QLineEdit(this);
    stHora->setObjectName(QStringLiteral("stHora"));
    stHora->setInputMask(QStringLiteral("99:99"));
    stHora->setMaximumWidth(70);
    auto* lblHora = new QLabel(QStringLiteral("&Hora de inicio:"), this);
    lblHora->setBuddy(stHora);

    auto* campos = new QGridLayout;
    campos->addWidget(lblProgramar, 0, 0);
    campos->addWidget(cmbProgramarRespaldo, 0, 1, 1, 2);
    campos->addWidget(lblCada, 1, 0);
    campos->addWidget(stFrecuencia, 1, 1);
    campos->addWidget(lblDiasSemanas, 1, 2);
    campos->addWidget(lblFecha, 2, 0);
    campos->addWidget(stFecha, 2, 1, 1, 2);
    campos->addWidget(lblHora, 3, 0);
    campos->addWidget(stHora, 3, 1);
    campos->setRowStretch(4, 1);
    auto* lados = new QHBoxLayout;
    lados->addLayout(campos);
    lados->addWidget(fmSemanal);
    lados->addWidget(fmMensual);
    auto* marco = Administracion::Marco(QStringLiteral("Programar la tarea"), lados, this);
    marco->setObjectName(QStringLiteral("fmProgrmarRespaldo"));

    lblFechayHora = new QLabel(QStringLiteral("Fecha y hora de la programación:"), this);
    lblFechayHora->setObjectName(QStringLiteral("lblFechayHora"));
    lblFechayHora->setWordWrap(true);
    Btn_Grabar =
        Administracion::Boton(QStringLiteral("&Grabar"), "Btn_Grabar", QStringLiteral("Grabar la programación"), this);
    btnEliminar = Administracion::Boton(QStringLiteral("&Eliminar"), "btnEliminar",
                                        QStringLiteral("Eliminar la programación"), this);
    Btn_Salir = Administracion::Boton(QStringLiteral("&Salir"), "Btn_Salir", QStringLiteral("Cerrar la ventana"), this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(lblFechayHora, 1);
    for (chameleonButton* b : {Btn_Grabar, btnEliminar, Btn_Salir}) {
        b->setMinimumWidth(96);
        botones->addWidget(b);
    }
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(encabezado);
    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(8, 8, 8, 8);
    cuerpo->addWidget(marco);
    cuerpo->addLayout(botones);
    raiz->addLayout(cuerpo);
    FijaTamano(640, 360);

    setTabOrder(cmbProgramarRespaldo, stFrecuencia);
    QWidget* anterior = stFrecuencia;
    for (QCheckBox* c : chDia) {
        setTabOrder(anterior, c);
        anterior = c;
    }
    setTabOrder(anterior, Mes);
    setTabOrder(Mes, stFecha);
    setTabOrder(stFecha, stHora);
    setTabOrder(stHora, Btn_Grabar);
    setTabOrder(Btn_Grabar, btnEliminar);
    setTabOrder(btnEliminar, Btn_Salir);

    connect(cmbProgramarRespaldo, &QComboBox::currentIndexChanged, this, [this] { frecuenciaCambiada(); });
    connect(Btn_Grabar, &chameleonButton::Click, this, [this] { Btn_Grabar_Click(); });
    connect(btnEliminar, &chameleonButton::Click, this, [this] { btnEliminar_Click(); });
    connect(Btn_Salir, &chameleonButton::Click, this, [this] { Administracion::CierraVentana(this); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] { Administracion::CierraVentana(this); });

    frecuenciaCambiada();
    LeerProgramacion();
}

void frmProgramadorRespaldos::Activada()
{
    if (!primeraActivacion_) return;
    primeraActivacion_ = false;
    cmbProgramarRespaldo->setFocus();
}

QString frmProgramadorRespaldos::baseDatos() const
{
    return gEmpresa->NombreBD.isEmpty() ? SQLServer().BaseDeSesion() : gEmpresa->NombreBD;
}

void frmProgramadorRespaldos::frecuenciaCambiada()
{
    const int i = cmbProgramarRespaldo->currentIndex();
    lblDiasSemanas->setText(i == 1   ? QStringLiteral("Semana(s)")
                            : i == 2 ? QStringLiteral("Mes(es)")
                                     : QStringLiteral("Dia(s)"));
    fmSemanal->setVisible(i == 1);
    fmMensual->setVisible(i == 2);
    // A monthly schedule takes its first day from the calendar.
    lblFecha->setEnabled(i != 2);
    stFecha->setEnabled(i != 2);
}

void frmProgramadorRespaldos::LeerProgramacion()
{
    std::optional<Programacion> p;
    if (!Administracion::Protegido([&] { p = ProgramadorRespaldos::LeerProgramacion(gCnn, baseDatos()); })) return;
    if (!p) {
        lblFechayHora->setText(ProgramadorRespaldos::kSinProgramacion);
        return;
    }
    const QString hora = QString::number(p->hora.hour() * 10000 + p->hora.minute() * 100);
    lblFechayHora->setText(ProgramadorRespaldos::MostrarProgramacion(p->inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                                                     ProgramadorRespaldos::FormatoHora(hora), p->tipo,
                                                                     p->intervalo, p->factor));
    if (p->tipo == ProgramadorRespaldos::kDiario) {
        cmbProgramarRespaldo->setCurrentIndex(0);
        stFrecuencia->setText(QString::number(p->intervalo));
    } else if (p->tipo == ProgramadorRespaldos::kSemanal) {
        cmbProgramarRespaldo->setCurrentIndex(1);
        stFrecuencia->setText(QString::number(p->factor));
        for (int i = 0; i < 7; ++i)
            chDia[i]->setChecked(p->intervalo & (1 << i));
    } else if (p->tipo == ProgramadorRespaldos::kMensual) {
        cmbProgramarRespaldo->setCurrentIndex(2);
        stFrecuencia->setText(QString::number(p->factor));
        Mes->setSelectedDate(p->inicio);
    }
}

Programacion frmProgramadorRespaldos::programacion() const
{
    Programacion p;
    const int i = cmbProgramarRespaldo->currentIndex();
    const int frecuencia = qMax(1, stFrecuencia->text().toInt());
    p.tipo = i == 1   ? ProgramadorRespaldos::kSemanal
             : i == 2 ? ProgramadorRespaldos::kMensual
                      : ProgramadorRespaldos::kDiario;
    p.factor = i == 0 ? 1 : frecuencia;
    if (i == 0) p.intervalo = frecuencia;
    if (i == 1)
        for (int d = 0; d < 7; ++d)
            if (chDia[d]->isChecked()) p.intervalo |= 1 << d;
    if (i == 2) p.intervalo = Mes->selectedDate().day();
    p.inicio = i == 2 ? Mes->selectedDate() : stFecha->date();
    const QString hora = stHora->text().remove(u':').trimmed();
    p.hora = hora.size() == 4 ? QTime(hora.left(2).toInt(), hora.right(2).toInt()) : QTime(0, 0);
    if (!p.hora.isValid()) p.hora = QTime(0, 0);
    p.equipo = gNombreComputadora;
    return p;
}

void frmProgramadorRespaldos::Btn_Grabar_Click()
{
    const Programacion p = programacion();
    if (p.tipo == ProgramadorRespaldos::kSemanal && p.intervalo == 0) {
        MsgBox(QStringLiteral("Seleccione al menos un día de la semana."), vbInformation, kCaption);
        chDia[0]->setFocus();
        return;
    }
    const QString hora = stHora->text().remove(u':').trimmed();
    if (!hora.isEmpty() && (hora.size() != 4 || !QTime(hora.left(2).toInt(), hora.right(2).toInt()).isValid())) {
        MsgBox(QStringLiteral("La hora de inicio no es válida."), vbInformation, kCaption);
        stHora->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool hecho = false;
    Administracion::Protegido([&] {
        hecho =
            ProgramadorRespaldos::CrearTarea(gCnn, baseDatos(), gEmpresa->NombreCorto, p, programa, carpetaPrograma);
    });
    QApplication::restoreOverrideCursor();
    if (!hecho) return;
    const QString fecha =
        p.tipo == ProgramadorRespaldos::kMensual
            ? QStringLiteral("%1/%2/%3").arg(p.inicio.day()).arg(p.inicio.month()).arg(p.inicio.year())
            : stFecha->text();
    lblFechayHora->setText(ProgramadorRespaldos::MostrarProgramacion(fecha, ProgramadorRespaldos::FormatoHora(hora),
                                                                     p.tipo, p.intervalo, p.factor));
}

void frmProgramadorRespaldos::btnEliminar_Click()
{
    if (MsgBox(QStringLiteral("¿Esta seguro que desea elminar esta programación?"), vbYesNo + vbQuestion) != vbYes)
        return;
    bool hecho = false;
    Administracion::Protegido([&] { hecho = ProgramadorRespaldos::EliminarTarea(gCnn, baseDatos()); });
    if (hecho) lblFechayHora->setText(ProgramadorRespaldos::kSinProgramacion);
}

} // namespace talvero
