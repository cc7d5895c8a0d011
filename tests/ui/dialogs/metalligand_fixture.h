#pragma once

#include "acidbase_fixture.h"

#include "ui/dialogs/metalligand/windowkf.h"

// The acid-base fixture, aimed at the metal-ligand dialog: named(), type()
// and press() reach WindowKf's controls; kacontrol() those of the open
// acid-base companion.
class KfDialogTest : public KaDialogTest {
protected:
    void TearDown() override
    {
        WindowKf::closeifopen();
        KaDialogTest::TearDown();
    }

    QWidget* dialog() const override { return WindowKf::ifopen(); }

    // What a Plot or Solve command does before it shows the dialog.
    WindowKf* openkf(int plottype)
    {
        M.plottype = plottype;
        M.answerstatus = 0;
        M.seriescount = 1;
        M.editseries = 1;
        return WindowKf::instance();
    }

    template <class T = QWidget> T* kacontrol(const QString& name, int index = -1)
    {
        auto* w = qobject_cast<T*>(findcontrol(WindowKa::ifopen(), name, index));
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // Closes both dialogs and starts the model afresh, within one test.
    void restart()
    {
        WindowKf::closeifopen();
        WindowKa::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetmodel();
        M.fieldsready = true;
        boxes.clear();
        messages.clear();
    }
};
