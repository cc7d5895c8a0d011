#pragma once

#include <QCryptographicHash>
#include <QDialog>

#include <memory>

class HttpsGet;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTemporaryFile;

// The update window: compares the running version with the version file of
// the update site and offers to download the newer archive to the desktop.
// Opened only by "Check for updates..."; a closed window is destroyed and the
// next command builds a new one, which checks again.
//
// Nothing here blocks: the check starts in the opening and ends in the
// reply's handler, the download writes to a part file that becomes the
// archive only once it is whole. It is handed to the system's opener only
// when its SHA-256 digest matches the one the update folder publishes
// beside it; without one it is kept, and the user told where, but not
// opened. Closing the window aborts both.
class WindowDownload : public QDialog {
    Q_OBJECT

public:
    // The open update window, or a new one, shown and checking.
    static WindowDownload* instance();
    // The open window, never a new one.
    static WindowDownload* ifopen();

    ~WindowDownload() override;

    // The address of the version file, of the archive and of its digest.
    static QString versionaddress();
    static QString archiveaddress();
    static QString digestaddress();

    void PushButton1_Pressed();
    void PushButton2_Pressed();
    // Progress of the download: bytes received so far and the total the
    // server announced (-1 or 0 when unknown).
    void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);

    // The check, or the download with its verification, is waiting for the
    // server.
    bool checking() const { return m_step == Step::Checking; }
    bool downloading() const { return m_step == Step::Downloading || m_step == Step::Verifying; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape presses no button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit WindowDownload(QWidget* parent);
    void _CreateControls0();
    void Event_Opening();

    void checkFinished();
    void downloadHead();
    void downloadData(const QByteArray& bytes);
    void downloadFinished();
    void digestFinished();
    // Ends the download that did not give a verified archive: the part file
    // goes, the message says why, Download can be pressed again.
    void downloadFailed(const QString& message);
    // Keeps the whole part file under a free name in its folder.
    QString keeparchive();
    // Stops both requests without running their handlers.
    void abortall();
    void setmessage(const QString& text);

    // ---- Controls (objectName is the control's name) ----
    QProgressBar* m_progressBar1 = nullptr;
    QLabel* m_staticText2 = nullptr; // download note
    QLabel* m_staticText1 = nullptr; // outcome of the check
    QPushButton* m_pushButton1 = nullptr; // Close / Later
    QPushButton* m_pushButton2 = nullptr; // Download
    QLabel* m_staticText3 = nullptr; // heading
    QLineEdit* m_editField1 = nullptr; // the update address, to copy
    QLabel* m_label1 = nullptr;
    HttpsGet* m_fileDownloader = nullptr;
    HttpsGet* m_checker = nullptr; // the version file, then the archive's digest

    enum class Step { Idle, Checking, Downloading, Verifying };
    Step m_step = Step::Idle;
    QByteArray m_checkbody; // the version file or the digest file
    std::unique_ptr<QTemporaryFile> m_part;
    QString m_partfolder;
    qint64 m_written = 0;
    QCryptographicHash m_digest { QCryptographicHash::Sha256 }; // of the bytes written
    bool m_closed = false;
};
