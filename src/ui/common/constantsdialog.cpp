#include "ui/common/constantsdialog.h"

#include "ui/common/door.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/userio.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <cstdlib>

QString ConstantsDialog::constantsheading(bool logmode)
{
    return logmode ? QStringLiteral("Log K values (leave blank if no value)")
                   : QStringLiteral("K values (may use E notation, leave blank if no value)");
}

bool ConstantsDialog::chargesfit(QCheckBox* box, std::initializer_list<Charge> charges)
{
    // The activity table holds gamma_0 .. gamma_top.
    const long long top = M.gamma.upper();
    for (const Charge& c : charges) {
        if (std::llabs(c.value) > top) {
            // The charge judged is the one stored: the field may hold a text
            // that was refused (the stored charge then stays), or a fraction
            // the store truncated.
            userio::showmessage(QString::fromLatin1(c.words) + QString::number(c.value)
                + QStringLiteral(" is too large for activity corrections!"));
            box->setChecked(false);
            // A text that is no number keeps its own reason.
            const QString mark = fieldmark(c.field);
            bringtofield(c.field, c.caption, mark.isEmpty() ? QStringLiteral("too large") : mark);
            return false;
        }
    }
    return true;
}

void ConstantsDialog::fillconstants(const std::array<QLineEdit*, 6>& fields,
    const char* const (&k)[6], const char* const (&logk)[6], bool logmode)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const char* text = logmode ? logk[i] : k[i];
        if (text)
            fields[i]->setText(QString::fromLatin1(text));
    }
}

void ConstantsDialog::showtable()
{
    process();
    if (!M.windowalphaopen)
        dialogs::act(dialogs::Window::Alpha, dialogs::Action::Show);
}

void ConstantsDialog::warnings(std::initializer_list<QLabel*> labels)
{
    if (!darkmode())
        return;
    for (QLabel* l : labels) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(255, 225, 0));
        l->setPalette(p);
    }
}

bool ConstantsDialog::visible(const QWidget* w) const
{
    return w->isVisibleTo(this);
}
