#include "ui/common/userio.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

namespace {
userio::Answerer answerer;

// The messages told in the tellonce() runs now going on, and how many run.
QStringList told;
int onceruns = 0;

// A box takes the keyboard focus; when it goes the focus comes back to the
// widget that had it (the field being edited), in its window, so that the
// next Enter applies the dialog again instead of reaching the main window.
class FocusReturn {
public:
    FocusReturn()
        : m_widget(QApplication::focusWidget())
    {
    }
    ~FocusReturn()
    {
        QWidget* w = m_widget.data();
        if (!w || !w->isVisible() || !w->isEnabled())
            return;
        w->window()->activateWindow();
        w->setFocus(Qt::OtherFocusReason);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_widget;
};
}

namespace userio {

Answerer setAnswerer(Answerer a)
{
    std::swap(answerer, a);
    return a;
}

void tellonce(const std::function<void()>& work)
{
    const auto end = [] {
        if (--onceruns == 0)
            told.clear();
    };
    ++onceruns;
    try {
        work();
    } catch (...) {
        end();
        throw;
    }
    end();
}

void showmessage(const QString& text)
{
    if (onceruns > 0) {
        if (told.contains(text))
            return;
        told << text;
    }
    const FocusReturn focus;
    if (answerer) {
        Request r;
        r.kind = Request::Kind::Message;
        r.text = text;
        answerer(r);
        return;
    }
    QMessageBox box;
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.exec();
}

QString savefilename(const QString& filter, const QString& defaultname)
{
    if (answerer) {
        Request r;
        r.kind = Request::Kind::SaveFile;
        r.filter = filter;
        r.defaultname = defaultname;
        return answerer(r).path;
    }
    // The callers name the file type by its name ("image/png"), its type code
    // ("TEXT") or its extension ("pdf", "txt").
    QString pattern;
    if (filter == QLatin1String("image/png") || filter == QLatin1String("PNGf")
        || filter == QLatin1String("png"))
        pattern = QStringLiteral("PNG picture (*.png)");
    else if (filter == QLatin1String("pdf"))
        pattern = QStringLiteral("PDF document (*.pdf)");
    else if (filter == QLatin1String("txt") || filter == QLatin1String("TEXT")
        || filter == QLatin1String("text/plain"))
        pattern = QStringLiteral("Text (*.txt)");
    else
        pattern = filter;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(
        nullptr, QString(), QDir(folder).filePath(defaultname), pattern);
}

} // namespace userio

int askuser(const QString& message, const QString& explanation, const QString& actioncaption,
    const QString& alternatecaption, const QString& cancelcaption)
{
    const FocusReturn focus;
    if (answerer) {
        userio::Request r;
        r.kind = userio::Request::Kind::Question;
        r.text = message;
        r.explanation = explanation;
        r.buttons = QStringList { actioncaption, alternatecaption, cancelcaption };
        return answerer(r).button;
    }
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    // Lines are joined by CR LF; the box breaks them at LF.
    box.setText(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setInformativeText(
        QString(explanation).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QPushButton* action = box.addButton(actioncaption, QMessageBox::AcceptRole);
    QPushButton* alternate = nullptr;
    QPushButton* cancel = nullptr;
    if (!alternatecaption.isEmpty())
        alternate = box.addButton(alternatecaption, QMessageBox::DestructiveRole);
    if (!cancelcaption.isEmpty())
        cancel = box.addButton(cancelcaption, QMessageBox::RejectRole);
    box.setDefaultButton(action);
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == action)
        return 1;
    if (alternate && clicked == alternate)
        return 2;
    if (cancel && clicked == cancel)
        return 3;
    return 0;
}
