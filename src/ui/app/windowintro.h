#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The introduction window: the program icon, a summary of what the program
// draws, usage hints and the version line, with OK (on to the main window)
// and Quit. It greets the user at start and serves again as the about box.
// Not modal: it floats above the main window without blocking it.
class WindowIntro : public QDialog {
    Q_OBJECT

public:
    // The one introduction window. A closed window is opened again (and
    // placed again); an open one is returned as it is.
    static WindowIntro* instance();
    // Closes the window when it is open; never creates it.
    static void closeifopen();

    QLabel* Canvas1() const { return m_canvas; }
    QLabel* Label1() const { return m_label1; }
    QLabel* Label2() const { return m_label2; }
    QLabel* Label3() const { return m_label3; }
    QPushButton* PushButton1() const { return m_ok; }
    QPushButton* PushButton2() const { return m_quit; }
    QLabel* LabelEnter() const { return m_enter; }

    bool isopen() const { return m_open; }

    // The summary and the usage hints in the desktop's font, made smaller
    // only as far as they must be to fit above the buttons (a large desktop
    // font would run them under the buttons). Called once the texts are set.
    void fittext();

    void PushButton1_Pressed(); // OK
    void PushButton2_Pressed(); // Quit

public slots:
    // Escape presses neither button.
    void reject() override { }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WindowIntro();
    void Event_Opening();

    QLabel* m_canvas = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_quit = nullptr;
    QLabel* m_enter = nullptr;
    bool m_open = false;
};
