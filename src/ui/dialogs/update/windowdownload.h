#pragma once

#include <QDialog>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <memory>

class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkRequest;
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
// archive only once it is verified. Closing the window aborts both.
class WindowDownload : public QDialog {
    Q_OBJECT

public:
    // The open update window, or a new one, shown and checking.
    static WindowDownload* instance();
    // The open window, never a new one.
    static WindowDownload* ifopen();

    ~WindowDownload() override;

    // The address of the version file and of the archive.
    static QString versionaddress();
    static QString archiveaddress();

    void PushButton1_Pressed();
    void PushButton2_Pressed();
    // Progress of the download: bytes received so far and the total the
    // server announced (-1 or 0 when unknown).
    void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);

    // The check or the download is waiting for the server.
    bool checking() const { return m_check != nullptr; }
    bool downloading() const { return m_download != nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape presses no button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit WindowDownload(QWidget* parent);
    void _CreateControls0();
    void Event_Opening();

    QNetworkRequest request(const QString& address) const;
    void checkReadyRead();
    void checkFinished();
    void downloadReadyRead();
    void downloadFinished();
    // Ends the download that did not give a verified archive: the part file
    // goes, the message says why, Download can be pressed again.
    void downloadFailed(const QString& message);
    // Keeps the verified part file under a free name in its folder.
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
    QNetworkAccessManager* m_fileDownloader = nullptr;
    QNetworkAccessManager* m_checker = nullptr;

    QPointer<QNetworkReply> m_check;
    QByteArray m_checkbody;
    bool m_checktoolong = false;
    bool m_checktimedout = false;
    QTimer m_checktimer;

    QPointer<QNetworkReply> m_download;
    std::unique_ptr<QTemporaryFile> m_part;
    QString m_partfolder;
    bool m_writefailed = false;
    qint64 m_written = 0;
    bool m_closed = false;
};
