#pragma once

#include "acidbase_fixture.h"

#include "ui/dialogs/masterion/windowk.h"

// The acid-base fixture, aimed at the master-ion dialog: named(), type()
// and press() reach WindowK's controls.
class KDialogTest : public KaDialogTest {
protected:
    void TearDown() override
    {
        WindowK::closeifopen();
        KaDialogTest::TearDown();
    }

    QWidget* dialog() const override { return WindowK::ifopen(); }

    // What a Plot or Solve command does before it shows the dialog.
    WindowK* openk(int plottype)
    {
        M.plottype = plottype;
        M.answerstatus = 0;
        M.seriescount = 1;
        M.editseries = 1;
        return WindowK::instance();
    }

    // Types the rows of a data set into the open dialog: name, constant,
    // exponent of X, exponent of the second component.
    struct Row {
        const char* name;
        const char* constant;
        const char* a;
        const char* b = "";
    };
    void typerows(std::initializer_list<Row> rows)
    {
        int j = 0;
        for (const Row& r : rows) {
            type(QStringLiteral("EditField2"), QString::fromLatin1(r.name), j);
            type(QStringLiteral("EditField3"), QString::fromLatin1(r.constant), j);
            type(QStringLiteral("EditField4"), QString::fromLatin1(r.a), j);
            if (*r.b)
                type(QStringLiteral("EditField8"), QString::fromLatin1(r.b), j);
            ++j;
        }
        for (; j < WindowK::rowcount; ++j)
            type(QStringLiteral("EditField3"), QString(), j);
    }
};
