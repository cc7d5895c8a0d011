/*
 * Turns the rows of a control table into live Qt widgets and finds those widgets again by name.
 * buildcontrols walks the rows in order, lets create make the widget of each kind, then adds what
 * the kinds share (name, focus, position, font, state) and enters it in the Controls map. A group
 * box row must come before the rows of the controls inside it, because the parent is looked up
 * among the widgets already built. findcontrol needs no map: it searches the window's children by
 * object name and the "index" property, both set while building.
 */
#include "ui/common/controltable.h"

#include "ui/common/dialogwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>

QWidget* Controls::find(const QString& name, int index) const
{
    // An unknown name or index gives nullptr here; get() turns that into ControlMissing.
    return m_controls.value(key(name, index), nullptr);
}

QString shown(const QString& caption)
{
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

namespace {

// The text colour of a dimmed label (a hint such as "Live Edit"): the
// palette's own disabled text where it stands out less from the window than
// the label's text does; a palette that gives every group one text colour
// gets a colour halfway between that text and the window.
QColor dimmed(const QPalette& p, const QColor& text)
{
    const QColor window = p.color(QPalette::Active, QPalette::Window);
    const QColor own = p.color(QPalette::Disabled, QPalette::WindowText);
    const auto contrast
        = [&](const QColor& c) { return std::abs(c.lightness() - window.lightness()); };
    // The palette's disabled colour is used when its contrast is at most three quarters of the
    // text's. With a window of lightness 240 and black text (contrast 240), a grey of lightness
    // 120 passes, as 480 <= 720. A disabled colour that is also black fails, as 960 > 720, and the
    // mix below gives 120.
    if (4 * contrast(own) <= 3 * contrast(text))
        return own;
    return QColor((text.red() + window.red()) / 2, (text.green() + window.green()) / 2,
        (text.blue() + window.blue()) / 2);
}

QWidget* create(const ControlSpec& row, QWidget* parent)
{
    const QString caption = shown(QString::fromUtf8(row.caption));
    switch (row.kind) {
    case ControlKind::Label: {
        auto* w = new QLabel(caption, parent);
        w->setTextFormat(Qt::PlainText);
        w->setWordWrap(row.looks & look::Multiline);
        Qt::Alignment a = Qt::AlignTop;
        if (row.looks & look::Centred)
            a |= Qt::AlignHCenter;
        else if (row.looks & look::Right)
            a |= Qt::AlignRight;
        else
            a |= Qt::AlignLeft;
        w->setAlignment(a);
        // The text colour is fixed for the active and inactive window only:
        // the disabled group keeps a dimmed colour, so a dimmed label is
        // drawn greyed and not in full black.
        QPalette p = w->palette();
        // Stays invalid for an ordinary label on a dark desktop, which then keeps the palette's
        // own text colour.
        QColor fixed;
        if (row.looks & look::Warning)
            fixed = QColor(255, 0, 0);
        else if (!darkmode())
            fixed = QColor(0, 0, 0);
        if (fixed.isValid())
            for (const auto group : { QPalette::Active, QPalette::Inactive })
                p.setColor(group, QPalette::WindowText, fixed);
        // Has to follow the loop above: dimmed() measures against the active text colour that was
        // just set.
        if (row.looks & look::Disabled)
            p.setColor(QPalette::Disabled, QPalette::WindowText,
                dimmed(p, p.color(QPalette::Active, QPalette::WindowText)));
        w->setPalette(p);
        return w;
    }
    case ControlKind::TextField: {
        auto* w = new QLineEdit(caption, parent);
        QPalette p = w->palette();
        // Without a colour group, setColor covers the active, inactive and disabled groups alike.
        // Base and text are set as a pair so that the field stays readable on a dark desktop.
        p.setColor(QPalette::Base, QColor(255, 255, 255));
        p.setColor(QPalette::Text, QColor(0, 0, 0));
        w->setPalette(p);
        w->setFocusPolicy(Qt::StrongFocus);
        return w;
    }
    case ControlKind::CheckBox: {
        auto* w = new QCheckBox(caption, parent);
        w->setChecked(row.looks & look::Selected);
        return w;
    }
    case ControlKind::RadioButton: {
        auto* w = new QRadioButton(caption, parent);
        w->setChecked(row.looks & look::Selected);
        return w;
    }
    case ControlKind::PushButton: {
        auto* w = new QPushButton(caption, parent);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one that the table does not mark as Default.
        w->setAutoDefault(false);
        w->setDefault(row.looks & look::Default);
        return w;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(caption, parent);
    case ControlKind::PopupMenu: {
        auto* w = new QComboBox(parent);
        // Splits the raw caption: shown() has already turned CR LF into a bare line feed in the
        // converted copy, which would leave nothing to split at.
        w->addItems(QString::fromUtf8(row.caption).split(QStringLiteral("\r\n")));
        w->setCurrentIndex(0);
        return w;
    }
    case ControlKind::Canvas: {
        auto* w = new QWidget(parent);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        return w;
    }
    }
    return nullptr;
}

} // namespace

Controls buildcontrols(QWidget* window, std::span<const ControlSpec> table)
{
    Controls controls;
    QHash<QString, const ControlSpec*> rows;
    for (const ControlSpec& row : table) {
        QWidget* parent = window;
        QPoint origin(0, 0);
        if (row.group) {
            // Throws ControlMissing when the group box has not been built yet, so the row looked
            // up next is known to exist.
            parent = controls.get<QGroupBox>(QString::fromUtf8(row.group));
            const ControlSpec* g = rows.value(QString::fromUtf8(row.group));
            origin = QPoint(g->left, g->top);
        }
        QWidget* w = create(row, parent);
        w->setObjectName(QString::fromUtf8(row.name));
        if (row.index >= 0)
            w->setProperty("index", row.index);
        if (row.kind != ControlKind::TextField)
            w->setFocusPolicy(Qt::NoFocus);
        // Tables give window positions, while Qt places a child relative to its parent. A control
        // at left 112 in a box at left 100 gets x = 12.
        w->setGeometry(row.left - origin.x(), row.top - origin.y(), row.width, row.height);
        // A control inside a bold group box would inherit the box's bold title font.
        if (row.looks & (look::Bold | look::Italic) || row.pixels > 0 || row.group) {
            QFont f = w->font();
            f.setBold(row.looks & look::Bold);
            f.setItalic(row.looks & look::Italic);
            if (row.pixels > 0)
                f.setPixelSize(row.pixels);
            w->setFont(f);
        }
        if (row.looks & look::Disabled)
            w->setEnabled(false);
        // A child hidden explicitly stays hidden when the window is shown later.
        if (!row.visible)
            w->hide();
        // A second row with the same name and index replaces the first in the map, though both
        // widgets exist on the window.
        controls.add(QString::fromUtf8(row.name), row.index, w);
        if (row.kind == ControlKind::GroupBox)
            rows.insert(QString::fromUtf8(row.name), &row);
    }
    return controls;
}

QWidget* findcontrol(const QWidget* window, const QString& name, int index)
{
    if (!window)
        return nullptr;
    // The search is recursive, so controls inside group boxes are found too.
    const auto found = window->findChildren<QWidget*>(name);
    for (QWidget* w : found) {
        const QVariant i = w->property("index");
        // A set member is not found without its index: a negative index matches only a widget that
        // carries no "index" property.
        if (index < 0 ? !i.isValid() : (i.isValid() && i.toInt() == index))
            return w;
    }
    return nullptr;
}
