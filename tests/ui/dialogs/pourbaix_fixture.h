#pragma once

#include "acidbase_fixture.h"

#include "ui/dialogs/pourbaix/windowp.h"

// The dialog fixture aimed at the Pourbaix dialog: named(), type() and
// press() reach WindowP's controls.
class PDialogTest : public KaDialogTest {
protected:
    void TearDown() override
    {
        WindowP::closeifopen();
        KaDialogTest::TearDown();
    }

    QWidget* dialog() const override { return WindowP::ifopen(); }

    // What the Pourbaix command does before it shows the dialog.
    WindowP* openp()
    {
        M.plottype = 39;
        M.seriescount = 1;
        M.editseries = 1;
        return WindowP::instance();
    }

    // The texts of row i: species, a (H2O), b (H+), c (electrons), E°.
    QStringList row(int i)
    {
        return { named<QLineEdit>("EditField1", i)->text(),
            named<QLineEdit>("EditField2", i)->text(), named<QLineEdit>("EditField3", i)->text(),
            named<QLineEdit>("EditField4", i)->text(), named<QLineEdit>("EditField5", i)->text() };
    }
};
