#include "core/platform/ui/qtui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>

namespace talvero {

namespace {

QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

QString titleOrDefault(const QString& title)
{
    return title.isEmpty() ? QString::fromUtf8(kAppTitle) : title;
}

struct ButtonSpec {
    int answer;
    const char* caption;
    QMessageBox::ButtonRole role;
};

QList<ButtonSpec> buttonsOf(int style)
{
    const ButtonSpec ok{vbOK, "Aceptar", QMessageBox::AcceptRole};
    const ButtonSpec cancel{vbCancel, "Cancelar", QMessageBox::RejectRole};
    const ButtonSpec abort{vbAbort, "Anular", QMessageBox::RejectRole};
    const ButtonSpec retry{vbRetry, "Reintentar", QMessageBox::AcceptRole};
    const ButtonSpec ignore{vbIgnore, "Omitir", QMessageBox::AcceptRole};
    const ButtonSpec yes{vbYes, "Sí", QMessageBox::YesRole};
    const ButtonSpec no{vbNo, "No", QMessageBox::NoRole};
    switch (style & 7) {
    case vbOKCancel:
        return {ok, cancel};
    case vbAbortRetryIgnore:
        return {abort, retry, ignore};
    case vbYesNoCancel:
        return {yes, no, cancel};
    case vbYesNo:
        return {yes, no};
    case vbRetryCancel:
        return {retry, cancel};
    default:
        return {ok};
    }
}

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The width a window needs for its whole title in the window system's title bar: the title in
// bold (as title bars mostly draw it) beside the bar's icon and its three buttons.
int titleBarWidth(const QWidget* window, const QString& title)
{
    QFont bold = window->font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + 150;
}

// The width a message's label needs so that a line naming a folder or a file's path ("Se generó
// el archivo … en /home/…") is not broken inside the path: the whole line where it fits the
// widest box the screen allows, else the path itself. The box wraps other lines where it would.
int anchoParaRutas(const QMessageBox* box, const QLabel* etiqueta, const QString& texto)
{
    static const QRegularExpression ruta(QStringLiteral(R"([^\s]*[/\\][^\s]*[/\\][^\s]*)"));
    const QFontMetrics medida(etiqueta->font());
    const QScreen* pantalla = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    // The widest box before Qt's box breaks words anywhere (the whole of a small screen), less the
    // icon and the margins beside the text.
    const int pantallaAncho = pantalla ? pantalla->availableGeometry().width() : 1024;
    const int limite = (pantallaAncho <= 1024 ? pantallaAncho : qMin(pantallaAncho - 480, 1000)) - 120;
    int ancho = 0;
    for (const QString& linea : texto.split(u'\n')) {
        const QRegularExpressionMatch m = ruta.match(linea);
        if (!m.hasMatch()) continue;
        const int entera = medida.horizontalAdvance(linea);
        ancho = qMax(ancho, entera <= limite ? entera : qMin(medida.horizontalAdvance(m.captured()), limite));
    }
    return ancho;
}

} // namespace

QtUi::QtUi() = default;

QtUi::~QtUi()
{
    delete progress_.data();
}

namespace {
// A button of a message box answers the first letter of its caption typed alone (or with Alt):
// "n" is No, "s" Sí, "c" Cancelar, as the original's boxes answered them. Within one style the
// captions start with different letters.
class LetraDeBoton : public QObject {
public:
    explicit LetraDeBoton(QMessageBox* caja) : QObject(caja), caja_(caja) { caja->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if ((tecla->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier | Qt::ShiftModifier)) ||
            tecla->text().isEmpty())
            return false;
        const QChar letra = sinAcento(tecla->text().at(0));
        if (!letra.isLetter()) return false;
        for (QAbstractButton* b : caja_->buttons())
            if (!b->text().isEmpty() && sinAcento(b->text().at(0)) == letra) {
                b->click();
                return true;
            }
        return false;
    }

private:
    static QChar sinAcento(QChar c)
    {
        const QString d = QString(c).normalized(QString::NormalizationForm_D);
        return d.isEmpty() ? c.toLower() : d.at(0).toLower();
    }
    QMessageBox* caja_;
};
} // namespace

QMessageBox* QtUi::buildMessageBox(const QString& text, int style, const QString& title, QWidget* parent)
{
    auto* box = new QMessageBox(parent);
    new LetraDeBoton(box);
    box->setWindowTitle(titleOrDefault(title));
    // A line break of the original may be a lone carriage return (vbCr), which Qt's box would
    // run into the next line: every break shows as one.
    const QString texto = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    box->setText(texto);
    if (auto* etiqueta = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        if (const int ancho = anchoParaRutas(box, etiqueta, texto); ancho > 0) etiqueta->setMinimumWidth(ancho + 2);
    box->setIcon(iconOf(style));
    const int defaultResult = defaultAnswer(style);
    for (const ButtonSpec& spec : buttonsOf(style)) {
        QPushButton* button = box->addButton(QString::fromUtf8(spec.caption), spec.role);
        button->setProperty("answer", spec.answer);
        if (spec.answer == defaultResult) box->setDefaultButton(button);
        // Esc answers Cancelar where the box has it, and Aceptar on a box with only that
        // button; the other boxes ignore Esc, as the original's do.
        if (spec.answer == vbCancel || (style & 7) == vbOKOnly) box->setEscapeButton(button);
    }
    // The box sizes itself to its text; a short text under a long title would cut the title.
    // (Last: the box lays itself out anew when its text or icon is set.)
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(
            new QSpacerItem(titleBarWidth(box, box->windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

// The control that had the keyboard when a box came up gets it back once the box is gone, in
// its own window (and, inside the main window, its own frame), so the next key typed goes where
// the clerk was typing and no other window comes forward.
namespace {
class VuelveAlFoco {
public:
    VuelveAlFoco() : control_(QApplication::focusWidget()) {}
    ~VuelveAlFoco()
    {
        if (!control_ || !control_->isVisible() || !control_->isEnabled()) return;
        QWidget* ventana = control_->window();
        if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != ventana) return;
        for (QWidget* w = control_; w; w = w->parentWidget())
            if (auto* marco = qobject_cast<QMdiSubWindow*>(w)) {
                if (QMdiArea* area = marco->mdiArea(); area && area->activeSubWindow() != marco)
                    area->setActiveSubWindow(marco);
                break;
            }
        if (QApplication::activeWindow() != ventana) ventana->activateWindow();
        if (QApplication::focusWidget() != control_) control_->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    QPointer<QWidget> control_;
};
} // namespace

int QtUi::msgBox(const QString& text, int style, const QString& title)
{
    const VuelveAlFoco vuelve;
    QMessageBox* box = buildMessageBox(text, style, title, dialogParent());
    // A message that interrupts a job under the hourglass shows the ordinary pointer while it waits.
    const bool reloj = QApplication::overrideCursor() != nullptr;
    if (reloj) QApplication::setOverrideCursor(Qt::ArrowCursor);
    box->exec();
    if (reloj) QApplication::restoreOverrideCursor();
    int answer = defaultAnswer(style);
    if (QAbstractButton* clicked = box->clickedButton()) answer = clicked->property("answer").toInt();
    delete box;
    return answer;
}

std::optional<QString> QtUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                      bool password)
{
    const VuelveAlFoco vuelve;
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(titleOrDefault(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("Aceptar"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

QString QtUi::qtFilter(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|'))) return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts.at(i).trimmed();
        const qsizetype open = caption.indexOf(QLatin1Char('('));
        if (open > 0) caption = caption.left(open).trimmed();
        QString patterns = parts.at(i + 1).trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << QStringLiteral("%1 (%2)").arg(caption, patterns);
    }
    return entries.join(QStringLiteral(";;"));
}

QString QtUi::openFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(dialogParent(), titleOrDefault(title), folder, qtFilter(filter));
}

QString QtUi::saveFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getSaveFileName(dialogParent(), titleOrDefault(title), folder, qtFilter(filter));
}

QString QtUi::chooseFolder(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(dialogParent(), titleOrDefault(title), folder);
}

void QtUi::progressBegin(const QString& text, int maximum, bool cancellable)
{
    progressEnd();
    progress_ = new QProgressDialog(text, cancellable ? QStringLiteral("Cancelar") : QString(), 0, qMax(maximum, 0),
                                    dialogParent());
    progress_->setWindowTitle(QString::fromUtf8(kAppTitle));
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    if (!cancellable) progress_->setCancelButton(nullptr);
    progress_->setValue(0);
    progress_->show();
    QCoreApplication::processEvents();
}

bool QtUi::progressStep(int value, const QString& text)
{
    if (!progress_) return true;
    if (!text.isEmpty()) progress_->setLabelText(text);
    if (value > progress_->maximum()) progress_->setMaximum(value);
    progress_->setValue(value);
    QCoreApplication::processEvents();
    return !progress_->wasCanceled();
}

void QtUi::progressEnd()
{
    delete progress_.data();
    progress_ = nullptr;
}

void QtUi::beep()
{
    QApplication::beep();
}

bool QtUi::openFile(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace talvero
