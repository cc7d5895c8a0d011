#pragma once

#include <QHash>
#include <QString>

#include <span>
#include <stdexcept>
#include <type_traits>

class QWidget;

// Every parameter dialog builds its controls from one table of rows (name,
// kind, left, top, width, height, caption, visibility, look). The widget's
// objectName is the control's name; a member of a control set
// ("EditField2" 0..5) shares the set's name and carries its index in the
// dynamic property "index". Tests read the same table to check geometry.

// A PopupMenu's caption holds its rows joined by CR LF; row 0 is selected.
// A Canvas is a transparent area the window paints on (no events).
enum class ControlKind {
    Label,
    TextField,
    CheckBox,
    RadioButton,
    PushButton,
    GroupBox,
    PopupMenu,
    Canvas
};

// Look flags of a row; combine with |.
namespace look {
enum : unsigned {
    Plain = 0,
    Bold = 1u << 0,
    Italic = 1u << 1,
    Multiline = 1u << 2, // label text wraps inside its box
    Centred = 1u << 3,
    Right = 1u << 4,
    Warning = 1u << 5, // label text red (the dialog recolours it in dark mode)
    Default = 1u << 6, // the default push button, pressed by Enter
    Selected = 1u << 7, // radio button selected, check box checked
    Disabled = 1u << 8, // drawn dimmed, takes no input (hint labels)
};
}

struct ControlSpec {
    const char* name;
    int index; // member index of a control set; -1 for a single control
    ControlKind kind;
    int left, top, width, height; // pixels in the window's client area
    const char* caption; // CR LF marks a line break
    bool visible; // visible when the window is built
    unsigned looks = look::Plain;
    int pixels
        = 0; // font size in pixels (sizes are pixel sizes everywhere); 0 keeps the system size
    const char* group = nullptr; // name of the group box the control lies in
};

class ControlMissing : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The controls of one window, found by name (and index for a set member).
class Controls {
public:
    QWidget* find(const QString& name, int index = -1) const;

    // The control of that name and kind; throws ControlMissing when the table
    // has no such row, so a misspelt member name fails at once.
    template <class T> T* get(const QString& name, int index = -1) const
    {
        T* w = qobject_cast<T*>(find(name, index));
        if (!w)
            throw ControlMissing(("no control " + key(name, index)).toStdString());
        return w;
    }

    void add(const QString& name, int index, QWidget* w) { m_controls.insert(key(name, index), w); }
    static QString key(const QString& name, int index)
    {
        return index < 0 ? name : name + '(' + QString::number(index) + ')';
    }

private:
    QHash<QString, QWidget*> m_controls;
};

// Builds the rows in order on window (later rows lie above earlier ones):
// creates the widget of the row's kind, names it, places it (a control in a
// group box at its window position), sets caption, font, alignment, colours
// and visibility. Only text fields take the focus (by Tab or click); labels
// show black text (unless the desktop is dark), text fields black on white.
Controls buildcontrols(QWidget* window, std::span<const ControlSpec> table);

// The text a widget shows for a caption: CR LF becomes a line break.
QString shown(const QString& caption);

// Finds a control of a built window by its name (and index): for tests and
// for dialogs that write into an open companion's fields.
QWidget* findcontrol(const QWidget* window, const QString& name, int index = -1);

// Binds the member of that name to its control: the member's name must be
// the control's name, so the two cannot drift apart.
#define VEMRA_BIND(controls, member)                                                               \
    member = (controls).get<std::remove_pointer_t<decltype(member)>>(QStringLiteral(#member))
