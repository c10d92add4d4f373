// SChequeD, "Solicitud de Cheque": the cheque request of the direct order open in SOrdenCOMPRAD,
// filled when it opens (payee, amount and its words, concept, order and request numbers, today,
// the next folio of SolChe.FOL) and printed with Imprimir (payables/solicitudcheque.h). The
// direct-order window opens it (by name, through the dispatcher) and blanks it when it closes.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace talvero {

class chameleonButton;
class sText;

class SChequeD : public QWidget {
    Q_OBJECT
    // The payment terms the direct-order window shows.
    Q_PROPERTY(QString Label11 READ condiciones WRITE ponCondiciones)
public:
    explicit SChequeD(QWidget* parent = nullptr);

    QLineEdit* Text1_2 = nullptr; // folio
    sText* sText1_0 = nullptr;    // payee
    sText* sText1_1 = nullptr;    // amount
    QLineEdit* Text1_0 = nullptr; // amount in words
    QLineEdit* Text1_1 = nullptr; // concept
    sText* sText1_2 = nullptr;    // order folio
    sText* sText2_0 = nullptr;    // request (SMS)
    sText* sText2_1 = nullptr;    // purchasing consecutive
    sText* sText2_2 = nullptr;    // date
    QLabel* Label11 = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    chameleonButton* btnCancelar = nullptr;

    QString condiciones() const;
    void ponCondiciones(const QString& texto);

    // Fills the window from the open direct order (empties and closes itself without one).
    Q_INVOKABLE void Form_Load();
    // Prints the request and stores its folio; false when nothing was printed.
    Q_INVOKABLE bool btnIMPRIMIR_Click();
    Q_INVOKABLE void btnCancelar_Click();
    // The direct order closed: every box blanked, printing disabled.
    Q_INVOKABLE void OrdenCerrada();

private:
    void vacia();
    qint32 ultimoLeido_ = 0;
};

} // namespace talvero
