#include "ui/common/fieldnumbers.h"

#include "core/numtext.h"
#include "ui/common/mirror.h"
#include "ui/common/userio.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

// The width a field shows its text in: the style's contents rectangle of
// the field, less its text margins, the line edit's own margin of 2 pixels
// each side and a pixel for the cursor.
int textroom(const QLineEdit* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame()
        ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
        : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents
        = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins m = field->textMargins();
    return contents.width() - m.left() - m.right() - 4 - 1;
}

std::function<bool(const QString&)> fitsin(const QFontMetrics& metrics, int room)
{
    return [metrics, room](const QString& t) { return metrics.horizontalAdvance(t) <= room; };
}

int labelroom(const QLabel* label, const QString& words)
{
    return label->contentsRect().width() - 2 * label->margin()
        - label->fontMetrics().horizontalAdvance(words);
}

// The mark of a refused field: a red frame over the field and, where the
// typed text leaves room, the reason in small red letters at its right end.
// A child of the field, so it moves, hides and dies with it; it takes no
// mouse or focus.
class FieldMark : public QWidget {
public:
    FieldMark(QLineEdit* field, const QString& reason)
        : QWidget(field)
        , m_field(field)
        , m_reason(reason)
    {
        setObjectName(QStringLiteral("FieldMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(field->rect());
        field->installEventFilter(this);
        show();
    }
    QString reason() const { return m_reason; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_field && event->type() == QEvent::Resize)
            setGeometry(m_field->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor red(220, 0, 0);
        p.setPen(QPen(red, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        QFont f = font();
        f.setPixelSize(std::max(7, QFontInfo(font()).pixelSize() - 3));
        p.setFont(f);
        const QFontMetrics small(f);
        const int used = m_field->fontMetrics().horizontalAdvance(m_field->text()) + 8;
        const int w = small.horizontalAdvance(m_reason);
        if (used + w + 6 <= width()) {
            p.setPen(red);
            p.drawText(QRect(width() - w - 5, 0, w + 1, height()), Qt::AlignVCenter | Qt::AlignLeft,
                m_reason);
        }
    }

private:
    QLineEdit* m_field;
    QString m_reason;
};

FieldMark* markof(const QLineEdit* field)
{
    return field->findChild<FieldMark*>(QStringLiteral("FieldMark"), Qt::FindDirectChildrenOnly);
}

} // namespace

QString fieldtext(const QLineEdit* field, double v)
{
    return numtext::readable(v, fitsin(field->fontMetrics(), textroom(field)));
}

QString fieldtext(const QLineEdit* field, float v)
{
    return numtext::readable(v, fitsin(field->fontMetrics(), textroom(field)));
}

void setnumber(QLineEdit* field, double v)
{
    field->setText(fieldtext(field, v));
    field->setCursorPosition(0);
}

void setnumber(QLineEdit* field, float v)
{
    field->setText(fieldtext(field, v));
    field->setCursorPosition(0);
}

QString labelnumber(const QLabel* label, const QString& prefix, double v, const QString& suffix)
{
    const int room = labelroom(label, prefix + suffix);
    return prefix + numtext::readable(v, fitsin(label->fontMetrics(), room)) + suffix;
}

QString labelnumber(const QLabel* label, const QString& prefix, float v, const QString& suffix)
{
    const int room = labelroom(label, prefix + suffix);
    return prefix + numtext::readable(v, fitsin(label->fontMetrics(), room)) + suffix;
}

void markfield(QLineEdit* field, const QString& reason)
{
    FieldMark* mark = markof(field);
    if (mark && mark->reason() == reason)
        return;
    delete mark;
    if (reason.isEmpty()) {
        field->setToolTip(QString());
        field->setProperty("refused", QVariant());
        return;
    }
    new FieldMark(field, reason);
    field->setToolTip(reason);
    field->setProperty("refused", reason);
    // The user's next edit is the correction: the mark goes with it.
    QObject::connect(
        field, &QLineEdit::textEdited, field, [field] { markfield(field, QString()); },
        Qt::SingleShotConnection);
}

QString fieldmark(const QLineEdit* field)
{
    const FieldMark* mark = markof(field);
    return mark ? mark->reason() : QString();
}

QString storedtext(const QString& text)
{
    // Where the desktop writes decimals with a comma, "4,76" is the number
    // the user means; elsewhere it is refused, never read as 4.
    double unused = 0.0;
    if (QLocale().decimalPoint() != u',' || text.count(u',') != 1 || text.contains(u'.')
        || numtext::readnumber(text, unused) != numtext::NumberRead::NotNumber)
        return text;
    QString pointed = text;
    pointed.replace(u',', u'.');
    return numtext::readnumber(pointed, unused) == numtext::NumberRead::NotNumber ? text : pointed;
}

QString storedtext(const QLineEdit* field)
{
    return storedtext(field->text());
}

namespace {

// The number of a text as a field reads it.
numtext::NumberRead leniently(const QString& text, double& v)
{
    return numtext::readnumber(storedtext(text), v);
}

FieldRead kindof(numtext::NumberRead r)
{
    switch (r) {
    case numtext::NumberRead::Number:
        return FieldRead::Number;
    case numtext::NumberRead::Empty:
        return FieldRead::Empty;
    default:
        return FieldRead::Refused;
    }
}

} // namespace

FieldRead readtext(const QString& text, double& out)
{
    double v = 0.0;
    const FieldRead r = kindof(leniently(text, v));
    if (r == FieldRead::Number)
        out = v;
    return r;
}

FieldRead readfield(QLineEdit* field, double& out)
{
    double v = 0.0;
    const numtext::NumberRead read = leniently(field->text(), v);
    const FieldRead r = kindof(read);
    markfield(field, r == FieldRead::Refused ? numtext::refusal(read) : QString());
    if (r == FieldRead::Number)
        out = v;
    return r;
}

bool storablesingle(QLineEdit* field, double v, float& out)
{
    const numtext::NumberRead r = numtext::tosingle(v, out);
    if (r != numtext::NumberRead::Number)
        markfield(field, numtext::refusal(r));
    return r == numtext::NumberRead::Number;
}

bool finitesingle(QLineEdit* field, float& out)
{
    double v = 0.0;
    if (readfield(field, v) == FieldRead::Refused)
        return false;
    return storablesingle(field, v, out);
}

void storesingle(QLineEdit* field, float& target)
{
    float v = 0.0f;
    if (finitesingle(field, v))
        target = v;
}

void storedouble(QLineEdit* field, double& target)
{
    double v = 0.0;
    if (readfield(field, v) != FieldRead::Refused)
        target = v;
}

void bringtofield(QLineEdit* field, QWidget* caption, const QString& reason)
{
    markfield(field, reason);
    if (caption)
        caption->show();
    field->show();
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void storeinteger(QLineEdit* field, int& target)
{
    double v = 0.0;
    const FieldRead r = readfield(field, v);
    if (r != FieldRead::Refused)
        target = r == FieldRead::Empty ? 0 : numtext::truncint(v);
}

bool concentrationmissing(float stored, QLineEdit* field)
{
    float unused = 0.0f;
    return (stored <= 0.0f || !finitesingle(field, unused)) && field->isVisibleTo(field->window());
}

QString ionicstrengthrefused(const QString& reason)
{
    // A number beyond what the series can hold is a number of 0 or more all
    // the same: the message names what is wrong with it.
    if (reason == numtext::refusal(numtext::NumberRead::TooLarge))
        return QStringLiteral("Ionic strength is too large.");
    if (reason == numtext::refusal(numtext::NumberRead::TooSmall))
        return QStringLiteral("Ionic strength is too small to be kept; type 0 for none.");
    return QStringLiteral("Ionic strength must be a number of 0 or more (mol/L).");
}

QString ionicstrengthoutside()
{
    return QStringLiteral("An ionic strength above 0.5 mol/L is outside the range of the Davies "
                          "equation; the activity corrections are only rough there.");
}

namespace {

// A value above 0.5 mol/L that a live field stored and the user has not been
// told about yet, else 0: told by whichever comes first, the typing settling
// in that field or the next Apply that stores it.
float untoldoutside = 0.0f;

// The one reading of an ionic-strength field: a number of 0 or more (empty
// is 0), or false with the field marked. A minus sign is refused even before
// a zero: "-0" is where "-0.1" passes on its way, and a live field that took
// it would drop the corrections while the user is still typing.
bool readionicstrength(QLineEdit* field, float& v)
{
    if (!finitesingle(field, v))
        return false;
    if (std::signbit(v)) {
        markfield(field, QStringLiteral("below 0"));
        return false;
    }
    return true;
}

void telloutside()
{
    untoldoutside = 0.0f;
    userio::showmessage(ionicstrengthoutside());
}

} // namespace

bool storeionicstrength(QLineEdit* field, float& target)
{
    const bool shown = field->isVisibleTo(field->window());
    float v = 0.0f;
    if (!readionicstrength(field, v)) {
        if (shown)
            userio::showmessage(ionicstrengthrefused(fieldmark(field)));
        return false;
    }
    // New to the user: a value the series did not hold, or one that a live
    // field took in, untold, while it was typed (the fraction table takes
    // each keystroke of the constants dialogs' fields).
    const bool changed = v != target || v == untoldoutside;
    target = v;
    mirror::show(mirror::Group::IonicStrength, field->text(), field);
    if (v > 0.5f && changed && shown)
        telloutside();
    else if (v != untoldoutside)
        untoldoutside = 0.0f;
    return true;
}

bool liveionicstrength(QLineEdit* field, float& target)
{
    float v = 0.0f;
    if (!readionicstrength(field, v))
        return false;
    if (v <= 0.5f)
        untoldoutside = 0.0f;
    else if (v != target)
        untoldoutside = v;
    target = v;
    return true;
}

void settledionicstrength(QLineEdit* field, float stored)
{
    float v = 0.0f;
    if (untoldoutside > 0.5f && stored == untoldoutside && readionicstrength(field, v)
        && v == stored && field->isVisibleTo(field->window()))
        telloutside();
}

ChosenP readchosenp(QLineEdit* field, double& out)
{
    double p = 0.0;
    const numtext::NumberRead read = leniently(field->text(), p);
    if (read == numtext::NumberRead::NotNumber) {
        markfield(field, numtext::refusal(read));
        return ChosenP::NotNumber;
    }
    const double c = read == numtext::NumberRead::Empty ? 1.0 : std::pow(10.0, -p);
    const float single = float(c);
    if (read == numtext::NumberRead::TooLarge || !(single > 0.0f) || !std::isfinite(single)) {
        markfield(field, QStringLiteral("out of range"));
        return ChosenP::OutOfRange;
    }
    markfield(field, QString());
    out = c;
    return ChosenP::Usable;
}

QString chosenpwarning(const QString& p, ChosenP read)
{
    switch (read) {
    case ChosenP::NotNumber:
        return p + QStringLiteral(" is not a number");
    case ChosenP::OutOfRange:
        return p + QStringLiteral(" out of range");
    case ChosenP::Usable:
        break;
    }
    return QString();
}
