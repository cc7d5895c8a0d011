#pragma once

#include "ui/common/dialogwindow.h"

class QPushButton;
class QTableView;
class CyclicDataModel;

// The list of simulated time, potential and current behind plot type 36,
// one block per series. The rows are not widgets: a table view over a model
// that reads the cached simulation (up to 20,040 rows), rebuilt whenever the
// main window is asked to repaint. Reach it only through instance().
class WindowEData : public DialogWindow, public SingleInstance<WindowEData> {
    Q_OBJECT
public:
    explicit WindowEData(QWidget* parent = nullptr);

    void refresh() override;

    void PushButton1_Pressed();

    // The whole list as text: cells joined by tabs, rows by CR LF.
    QString text() const;

protected:
    void opening() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* PushButton1 = nullptr;
    QTableView* Listbox1 = nullptr;

    void fitcolumns();
    CyclicDataModel* m_model = nullptr;
};
