// The backup window driven from the keyboard: a backup of the session's database, its restore
// under a new name, and the deletion of that copy, with the session going on throughout.
#include "admin/respaldo_fixture.h"
#include "admin/ui/frmsqlserver.h"
#include "controls/ui/chameleonbutton.h"
#include "support/ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace talvero::test {
namespace {

using VentanaRespaldoTest = RespaldoTest;

TEST_F(VentanaRespaldoTest, AClerkBacksUpRestoresAndDeletesByKeyboard)
{
    const QString propia = nombreSesion();
    frmSQLServer w;
    muestraActiva(w);
    // It opens in backup mode on the session's database, with a file proposed in the backup folder.
    EXPECT_TRUE(w.optRespaldar->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), w.optRespaldar);
    EXPECT_EQ(w.stBaseDeDatos->currentText(), propia);
    EXPECT_TRUE(w.stDestino->text().startsWith(carpeta.path()));
    EXPECT_TRUE(w.slblRespaldo->text().startsWith(propia + u'_'));
    EXPECT_TRUE(w.slblRespaldo->text().endsWith(QStringLiteral("BAK")));
    EXPECT_TRUE(w.sbRespaldar->isEnabled());
    EXPECT_FALSE(w.stDatos->text().isEmpty());

    // Backup to a file of the clerk's choice.
    const QString archivo = carpeta.filePath(QStringLiteral("manual.bak"));
    pulsaTecla(Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), w.stDestino);
    w.stDestino->selectAll();
    teclea(archivo);
    pulsaTecla(Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("La base de datos ") + propia + QStringLiteral(" fue respaldada satisfactoriamente."));
    EXPECT_TRUE(QFile::exists(archivo));

    // Restore mode: the next option button, then the new name and the backup file.
    w.optRespaldar->setFocus();
    pulsaTecla(Qt::Key_Right);
    ASSERT_TRUE(w.optRestaurar->isChecked());
    EXPECT_FALSE(w.stBaseDeDatos->isVisible());
    EXPECT_TRUE(w.stBaseDeDatosNueva->isVisible());
    EXPECT_TRUE(w.chkReemplazar->isVisible());
    const QString nueva = propia + QStringLiteral("_vent");
    otra(nueva); // dropped at the end
    pulsaTecla(Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), w.stBaseDeDatosNueva);
    // A name that starts with a digit stays as typed, and Restaurar refuses it with the reason.
    teclea(QStringLiteral("2024COPIA"));
    EXPECT_EQ(w.stBaseDeDatosNueva->text(), QStringLiteral("2024COPIA"));
    pulsaTecla(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("El nombre de la base de datos no puede ser sólo numérico ni empezar "
                             "con un número.\r\nFavor de verificar."));
    ASSERT_EQ(QApplication::focusWidget(), w.stBaseDeDatosNueva);
    EXPECT_FALSE(db::databaseExists(otra(QStringLiteral("COPIA"))));
    EXPECT_FALSE(db::databaseExists(otra(QStringLiteral("2024COPIA"))));
    pulsaTecla(Qt::Key_A, Qt::ControlModifier);
    teclea(nueva);
    pulsaTecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w.stDestino);
    teclea(archivo);
    pulsaTecla(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("La base de datos ") + nueva + QStringLiteral(" fue restaurada satisfactoriamente."));
    ASSERT_TRUE(db::databaseExists(otra(nueva)));
    // The backup file was only read: nothing of an open database appears beside it.
    for (const char* sufijo : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFile::exists(archivo + QLatin1String(sufijo))) << sufijo;

    // Deletion of the restored copy, chosen by typing its name in the list: back to the option
    // buttons and on to the next.
    pulsaTecla(Qt::Key_B, Qt::AltModifier);
    pulsaTecla(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), w.optRestaurar);
    pulsaTecla(Qt::Key_Right);
    ASSERT_TRUE(w.optEliminar->isChecked());
    EXPECT_TRUE(w.lblPrecaucion->isVisible());
    EXPECT_GE(w.stBaseDeDatos->findText(nueva), 0);
    pulsaTecla(Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), w.stBaseDeDatos);
    w.stBaseDeDatos->setCurrentIndex(-1);
    teclea(nueva);
    ASSERT_EQ(w.stBaseDeDatos->currentText(), nueva);
    ui.answer(vbYes);
    pulsaTecla(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("La base de datos ") + nueva + QStringLiteral(" fue eliminada satisfactoriamente."));
    EXPECT_FALSE(db::databaseExists(otra(nueva)));
    EXPECT_LT(w.stBaseDeDatos->findText(nueva), 0);
    EXPECT_TRUE(gCnn.isOpen());

    // Esc closes the window.
    pulsaTecla(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(VentanaRespaldoTest, TheButtonsCheckTheirBoxesBeforeAnyWork)
{
    frmSQLServer w;
    muestraActiva(w);
    w.optRestaurar->setChecked(true);
    const struct {
        const char* nueva;
        QString destino;
        const char* mensaje;
    } casos[] = {
        {"", QString(), "Especifique el archivo de respaldo origen."},
        {"COPIA", carpeta.filePath(QStringLiteral("no_existe.bak")), "No se ha encontrado el archivo\r\n"},
        {"2024EMPRESA", QString(),
         "El nombre de la base de datos no puede ser sólo numérico ni empezar con un número."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        ui.clear();
        w.stBaseDeDatosNueva->setValidator(nullptr); // a pasted name does not pass the keys' check
        w.stBaseDeDatosNueva->setText(QString::fromUtf8(c.nueva));
        w.stDestino->setText(c.destino);
        w.sbRestaurar_Click();
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().startsWith(QString::fromUtf8(c.mensaje)));
    }
    w.optEliminar->setChecked(true);
    w.stBaseDeDatos->setCurrentIndex(-1);
    ui.clear();
    w.sbEliminar_Click();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Seleccione la base de datos a eliminar.")});
}

// The help, by its button's access key and by F1: the three actions and the caution, under
// "Ayuda acerca de " and the caption, with the question icon.
TEST_F(VentanaRespaldoTest, TheHelpTellsTheThreeActions)
{
    const QString titulo = QString(46, u' ');
    const QString ayuda =
        QStringLiteral("1. Seleccione la acción que desea hacer (Respaldar/Restaurar/Eliminar)\r\n\r\n\r\n") + titulo +
        QStringLiteral(
            "RESPALDAR\r\n\r\na. Seleccione la base de datos a respaldar de la lista.\r\nb. Seleccione la ruta "
            "y nombre del archivo donde se guardará el respaldo.\r\nc. Presione el botón de "
            "respaldar.\r\n\r\n\r\n") +
        titulo +
        QStringLiteral(
            "RESTAURAR\r\n\r\na. Especifique el archivo de respaldo que desea restaurar.\r\nb. Especifique el "
            "nombre de la base de datos que se creará a partir del respaldo.\r\nc. Presione el botón de "
            "restaurar.\r\n\r\n\r\n") +
        titulo +
        QStringLiteral("ELIMINAR\r\n\r\na. Especifique la base de datos que desea eliminar.\r\nb. Presione el botón de "
                       "eliminar.\r\nPRECAUCIÓN: Si elimina una base de datos perderá toda la información y no podrá "
                       "recuperarla. Es recomendable hacer un respaldo primero.\r\n\r\n\r\n");
    frmSQLServer w;
    muestraActiva(w);
    for (const auto& [tecla, modificador] :
         {std::pair{Qt::Key_U, Qt::AltModifier}, std::pair{Qt::Key_F1, Qt::NoModifier}}) {
        ui.clear();
        pulsaTecla(tecla, modificador);
        ASSERT_EQ(ui.messages(), QStringList{ayuda});
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Ayuda acerca de Respaldar/Restaurar/Eliminar base de datos"));
        EXPECT_EQ(ui.lastMessage().style, vbQuestion);
        EXPECT_TRUE(w.isVisible());
    }
}

} // namespace
} // namespace talvero::test
