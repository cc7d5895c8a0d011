#pragma once

#include "acidbase_fixture.h"

#include "render/surface.h"

// The option windows through the running program: the main window shown,
// menu items chosen by name, the window under test reached by named(),
// type() and press().
class OptionsRoad : public RoadFixture<KaDialogTest> {
protected:
    QWidget* dialog() const override { return m_dialog; }
    void use(QWidget* window) { m_dialog = window; }

    // The texts a window draws on its own surface, glyphs joined without the
    // separators and blanks: "f0f1", "[Ca+2]:noCaX2".
    template <class W> static QString drawn(const W* w)
    {
        RecordingSurface g;
        g.setTextSize(14);
        w->drawlabels(g);
        QString s;
        for (const auto& op : g.texts())
            s += op.text;
        return s.remove(u' ');
    }

    // Text pasted over the whole field: one change, no texts on the way.
    void paste(const QString& field, const QString& text)
    {
        QLineEdit* f = named<QLineEdit>(field);
        f->selectAll();
        f->insert(text);
        ASSERT_EQ(f->text(), text);
    }

    // The user leaves the field: what Tab or a click elsewhere does.
    void leave(const QString& field)
    {
        QMetaObject::invokeMethod(named<QLineEdit>(field), "editingFinished");
    }

private:
    QWidget* m_dialog = nullptr;
};
