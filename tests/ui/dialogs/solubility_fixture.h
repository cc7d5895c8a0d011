#pragma once

#include "acidbase_fixture.h"

#include "core/numtext.h"
#include "core/plottypes.h"
#include "ui/dialogs/solubility/windowfraction.h"
#include "ui/dialogs/solubility/windowks.h"

#include <QCheckBox>
#include <QLabel>

// The dialog fixture (fresh model, recorded messages and questions, counted
// plot repaints) aimed at the solubility dialog, with it and the species
// table closed again after each test.
class KsDialogTest : public KaDialogTest {
protected:
    void TearDown() override
    {
        WindowKs::closeifopen();
        WindowFraction::closeifopen();
        KaDialogTest::TearDown();
    }

    // What the Plot command does before it shows the dialog.
    WindowKs* openks(int plottype = plottypes::TitrateKs)
    {
        M.plottype = plottype;
        M.answerstatus = 0;
        M.seriescount = 1;
        M.editseries = 1;
        return WindowKs::instance();
    }

    QWidget* dialog() const override { return WindowKs::ifopen(); }

    bool ticked(const QString& box) { return named<QCheckBox>(box)->isChecked(); }
    QString caption(const QString& label) { return named<QLabel>(label)->text(); }
};
