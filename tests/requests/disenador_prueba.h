// Driving a layout designer (core/ui/frmdisenadorformato.h) in the tests as its user does:
// F2 and Enter to choose a field, typing a cell and Enter to store it.
#pragma once

#include "core/formato/formato_disenador.h"
#include "core/platform/ui/grid.h"
#include "core/ui/frmdisenadorformato.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {

// F2 on the row's name, the entry of that code chosen with the arrows and Enter.
inline void eligeCampo(FrmDisenadorFormato* w, int fila, int codigo)
{
    w->fgDetalles->Select(fila, Formato::ColNombre);
    QTest::keyClick(w->fgDetalles, Qt::Key_F2);
    ASSERT_TRUE(w->lstCampos->isVisible());
    for (int i = 0; i < w->lstCampos->count(); ++i)
        if (Formato::CodigoDeEntrada(w->lstCampos->item(i)->text()) == codigo) w->lstCampos->setCurrentRow(i);
    QTest::keyClick(w->lstCampos, Qt::Key_Return);
    EXPECT_FALSE(w->lstCampos->isVisible());
}

// Types a cell: the editor opens, takes the text and Enter stores it. False when the cell
// takes no typing.
inline bool escribe(FrmDisenadorFormato* w, int fila, int col, const QString& texto)
{
    w->fgDetalles->Select(fila, col);
    w->fgDetalles->editItem(w->fgDetalles->item(fila - 1, col));
    QLineEdit* editor = nullptr;
    for (QLineEdit* l : w->fgDetalles->viewport()->findChildren<QLineEdit*>())
        if (l->isVisible()) editor = l;
    if (!editor) return false;
    editor->setText(texto);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid stores an edit once its Enter is handled
    return true;
}

} // namespace talvero::test
