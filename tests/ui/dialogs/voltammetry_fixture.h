#pragma once

#include "acidbase_fixture.h"

#include "ui/dialogs/voltammetry/windowcyclic.h"
#include "ui/dialogs/voltammetry/windowedata.h"

#include <QCoreApplication>
#include <QEvent>

// The electrochemical parameters dialog as the fixture's dialog; the data
// window it opens is closed with it.
class CyclicDialogTest : public KaDialogTest {
protected:
    QWidget* dialog() const override { return WindowCyclic::ifopen(); }
    void TearDown() override
    {
        WindowEData::closeifopen();
        WindowCyclic::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KaDialogTest::TearDown();
    }
};
