#include "ui/dialogs/voltammetry/windowedata.h"

#include "core/hooks.h"
#include "core/voltammetry.h"
#include "ui/dialogs/voltammetry/windowcyclic.h"

#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

// The data list as a model: cells are made only for the rows on screen.
class CyclicDataModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void reload()
    {
        beginResetModel();
        m_list = voltammetry::DataList::current();
        endResetModel();
    }
    const voltammetry::DataList& list() const { return m_list; }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_list.rows();
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : voltammetry::DataList::columns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return m_list.cell(index.row(), index.column());
    }

private:
    voltammetry::DataList m_list;
};

WindowEData::WindowEData(QWidget* parent)
    : DialogWindow(door::Window::EData, parent)
{
    setObjectName(QStringLiteral("WindowEData"));
    setWindowTitle(QStringLiteral("Cyclic Voltammetry Data"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(370, 210);

    m_model = new CyclicDataModel(this);
    Listbox1 = new QTableView(this);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->setModel(m_model);
    Listbox1->horizontalHeader()->hide();
    Listbox1->verticalHeader()->hide();
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listbox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Listbox1->setFocusPolicy(Qt::ClickFocus);
    Listbox1->setWordWrap(false);
    Listbox1->setTextElideMode(Qt::ElideNone);
    Listbox1->verticalHeader()->setDefaultSectionSize(Listbox1->fontMetrics().height() + 4);
    // Uniform rows: the view never measures 20,000 of them.
    Listbox1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Listbox1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setAutoDefault(false);
    PushButton1->setFocusPolicy(Qt::ClickFocus);
    connect(PushButton1, &QPushButton::clicked, this, &WindowEData::PushButton1_Pressed);
    setTabOrder(Listbox1, PushButton1);
}

void WindowEData::opening()
{
    trace(QStringLiteral("WindowEData.Opening"));
    if (DialogWindow* cyclic = WindowCyclic::ifopen()) {
        // Under the parameters dialog, aligned with it, its bottom kept on
        // the first display.
        const QRect r = cyclic->geometry();
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int displayheight = screen ? screen->geometry().height() : 100000;
        const int left = std::max(cyclic->geometry().x(), 0);
        const int top = std::min(r.y() + r.height() + M.belowgap, displayheight - height());
        setGeometry(left, top, width(), height());
    }
    refresh();
}

void WindowEData::refresh()
{
    m_model->reload();
}

QString WindowEData::text() const
{
    return m_model->list().text();
}

void WindowEData::PushButton1_Pressed()
{
    close();
}

void WindowEData::resizeEvent(QResizeEvent* event)
{
    DialogWindow::resizeEvent(event);
    // The list fills the window but a band of 30 pixels; "Close" keeps 9
    // pixels to the right edge and 7 to the bottom.
    const int w = width(), h = height();
    Listbox1->setGeometry(0, 0, w, std::max(0, h - 30));
    PushButton1->setGeometry(w - 89, h - 27, 80, 20);
    fitcolumns();
}

void WindowEData::fitcolumns()
{
    // 15, 27, 29 and 29 % of the list's width (a reset of the model forgets
    // the widths, so they are set again after each).
    // From the list's own width: its viewport follows only later.
    const int inner = Listbox1->width() - 2 * Listbox1->frameWidth()
        - Listbox1->verticalScrollBar()->sizeHint().width();
    const int widths[3] = { inner * 15 / 100, inner * 27 / 100, inner * 29 / 100 };
    for (int c = 0; c < 3; ++c)
        Listbox1->setColumnWidth(c, widths[c]);
    Listbox1->setColumnWidth(3, std::max(0, inner - widths[0] - widths[1] - widths[2]));
}
