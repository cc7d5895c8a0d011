#include "ui/dialogs/update/windowdownload.h"

#include "ui/dialogs/update/updatesettings.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/updatecheck.h"
#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"
#include "ui/common/shell.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QSslConfiguration>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <climits>

namespace {

QPointer<WindowDownload> thewindow;

QString eol()
{
    return M.eol.isEmpty() ? QStringLiteral("\r\n") : M.eol;
}

QString notsetup()
{
    return QStringLiteral("Update checking is not set up in this build.");
}

QString nonetwork()
{
    return QStringLiteral("Web connection was unsuccessful.") + eol()
        + QStringLiteral("Please check network or use a browser to access link.");
}

QString webpage()
{
    return QStringLiteral("There is a problem with the update link.") + eol()
        + QStringLiteral("Please use a browser to access link.");
}

QString untrusted()
{
    return QStringLiteral("The update site's certificate was not accepted.") + eol()
        + QStringLiteral("Please use a browser to access link.");
}

QString incomplete()
{
    return QStringLiteral("The download did not complete and was removed.") + eol()
        + QStringLiteral("Please try again or use a browser to access link.");
}

QString notarchive()
{
    return QStringLiteral("The file received is not the program archive and was removed.") + eol()
        + QStringLiteral("Please use a browser to access link.");
}

QString notsaved(const QString& reason)
{
    return QStringLiteral("The archive could not be saved to the desktop.") + eol() + reason;
}

// The update site is an https address with a host; anything else (no host
// configured in this build) sends nothing.
bool configured()
{
    const QUrl url(M.updateurl);
    return url.isValid() && url.scheme() == QStringLiteral("https") && !url.host().isEmpty();
}

QLabel* makelabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
    int h, bool multiline)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, w, h);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(multiline);
    // Black text, as every label of the program; white on a dark desktop,
    // where black would not be read on the dark window background.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, darkmode() ? Qt::white : Qt::black);
    label->setPalette(p);
    return label;
}

QPushButton* makebutton(QWidget* parent, const char* name, const char* caption, int x, int y, int w)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, w, 20);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

} // namespace

WindowDownload* WindowDownload::instance()
{
    if (WindowDownload* w = ifopen())
        return w;
    auto* w = new WindowDownload(dialogparent());
    thewindow = w;
    w->show();
    w->Event_Opening();
    return w;
}

WindowDownload* WindowDownload::ifopen()
{
    WindowDownload* w = thewindow.data();
    // A closed window waits for its deletion; it is never reused.
    return (w && !w->m_closed) ? w : nullptr;
}

WindowDownload::WindowDownload(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WindowDownload"));
    setWindowFlags(
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setSizeGripEnabled(false);
    setWindowTitle(QStringLiteral("Update"));
    setFixedSize(370, 200);
    m_checktimer.setSingleShot(true);
    connect(&m_checktimer, &QTimer::timeout, this, [this] {
        if (m_check) {
            m_checktimedout = true;
            m_check->abort();
        }
    });
    _CreateControls0();
}

WindowDownload::~WindowDownload()
{
    abortall();
}

void WindowDownload::_CreateControls0()
{
    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setGeometry(18, 155, 335, 20);
    m_progressBar1->setRange(0, 100);
    m_progressBar1->setValue(0);
    m_progressBar1->setTextVisible(false);
    m_progressBar1->setFocusPolicy(Qt::NoFocus);
    m_progressBar1->hide();

    m_staticText2 = makelabel(this, "StaticText2",
        shown(QStringLiteral("Downloading to desktop...") + eol()
            + QStringLiteral("This window will close when finished.")),
        18, 124, 248, 35, true);
    m_staticText2->hide();
    m_staticText1 = makelabel(
        this, "StaticText1", QStringLiteral("You are running version"), 17, 43, 341, 75, true);

    m_pushButton1 = makebutton(this, "PushButton1", "Close", 192, 110, 75);
    m_pushButton2 = makebutton(this, "PushButton2", "Download", 273, 110, 85);
    // Return presses Download while it is shown (QDialog skips a hidden
    // default button).
    m_pushButton2->setDefault(true);
    m_pushButton2->hide();
    connect(m_pushButton1, &QPushButton::clicked, this, &WindowDownload::PushButton1_Pressed);
    connect(m_pushButton2, &QPushButton::clicked, this, &WindowDownload::PushButton2_Pressed);

    m_staticText3 = makelabel(this, "StaticText3",
        M.appname.isEmpty() ? QStringLiteral("Vemra") : M.appname, 17, 13, 100, 20, false);
    QFont bold = m_staticText3->font();
    bold.setBold(true);
    m_staticText3->setFont(bold);

    m_editField1 = new QLineEdit(this);
    m_editField1->setObjectName(QStringLiteral("EditField1"));
    m_editField1->setGeometry(14, 173, 342, 22);
    m_editField1->setFrame(false);
    m_editField1->setFocusPolicy(Qt::StrongFocus);
    QPalette fp = m_editField1->palette();
    fp.setColor(QPalette::Base, Qt::white);
    fp.setColor(QPalette::Text, Qt::black);
    m_editField1->setPalette(fp);

    m_label1 = makelabel(this, "Label1",
        shown(QStringLiteral("Version check") + eol() + QStringLiteral("and download")), 280, 4, 88,
        38, true);
    QFont small = m_label1->font();
    small.setPixelSize(12);
    m_label1->setFont(small);

    // Certificates are verified (the default; nothing here turns it off) and
    // a redirect is followed only when it is no less safe: never from https
    // to http.
    m_fileDownloader = new QNetworkAccessManager(this);
    m_fileDownloader->setObjectName(QStringLiteral("FileDownloader"));
    m_fileDownloader->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_checker = new QNetworkAccessManager(this);
    m_checker->setObjectName(QStringLiteral("Checker"));
    m_checker->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QString WindowDownload::versionaddress()
{
    return M.updateurl + QStringLiteral("vemra_version.txt");
}

QString WindowDownload::archiveaddress()
{
    return M.updateurl + M.appname + QStringLiteral(".zip");
}

QNetworkRequest WindowDownload::request(const QString& address) const
{
    QNetworkRequest r { QUrl(address) };
    r.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!update::settings().trustedroots.isEmpty())
        ssl.setCaCertificates(update::settings().trustedroots);
    r.setSslConfiguration(ssl);
    return r;
}

void WindowDownload::setmessage(const QString& text)
{
    m_staticText1->setText(shown(text));
}

void WindowDownload::Event_Opening()
{
    trace(QStringLiteral("WindowDownload.Opening"));
    // The link shows in every outcome, for the user to open in a browser.
    m_editField1->setText(M.updateurl);
    m_editField1->setCursorPosition(0);

    const QRect main = shell::maincontent();
    if (main.isValid()) {
        QRect g = geometry();
        g.moveLeft(main.x() + M.sidegap);
        setGeometry(g);
    }

    if (!configured()) {
        setmessage(notsetup());
        return;
    }
    if (!update::networkavailable()) {
        setmessage(nonetwork());
        return;
    }
    setmessage(QStringLiteral("Checking..."));
    m_checkbody.clear();
    m_checktoolong = false;
    m_checktimedout = false;
    m_check = m_checker->get(request(versionaddress()));
    m_check->setReadBufferSize(4096);
    connect(m_check, &QNetworkReply::readyRead, this, &WindowDownload::checkReadyRead);
    connect(m_check, &QNetworkReply::finished, this, &WindowDownload::checkFinished);
    m_checktimer.start(update::settings().checktimeout);
}

void WindowDownload::checkReadyRead()
{
    if (!m_check)
        return;
    m_checkbody += m_check->read(updatecheck::MaxReplyBytes + 1 - m_checkbody.size());
    if (m_checkbody.size() > updatecheck::MaxReplyBytes) {
        // Far too long for a version text: a web page. The rest is not read.
        m_checktoolong = true;
        m_check->abort();
    }
}

void WindowDownload::checkFinished()
{
    QNetworkReply* reply = m_check;
    if (!reply)
        return;
    m_check = nullptr;
    m_checktimer.stop();
    reply->deleteLater();

    if (!m_checktoolong && !m_checktimedout && reply->isOpen())
        m_checkbody += reply->read(updatecheck::MaxReplyBytes + 1 - m_checkbody.size());
    if (m_checktoolong || m_checkbody.size() > updatecheck::MaxReplyBytes) {
        setmessage(webpage());
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (m_checktimedout || !status.isValid()) {
        // No answer from the server: no connection, a time-out, or a
        // certificate that does not verify.
        setmessage(
            reply->error() == QNetworkReply::SslHandshakeFailedError ? untrusted() : nonetwork());
        return;
    }
    // Only the version file itself counts; an error page, a redirect that was
    // refused, anything but 200 is a problem with the link.
    if (status.toInt() != 200) {
        setmessage(webpage());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        setmessage(nonetwork());
        return;
    }

    using updatecheck::Verdict;
    const Verdict verdict = updatecheck::judge(m_checkbody, M.versiontext);
    const QString online = updatecheck::versionreply(m_checkbody).value_or(QString());
    const QString nl = eol();
    switch (verdict) {
    case Verdict::NotAVersion:
        setmessage(webpage());
        break;
    case Verdict::NewerOnline:
        setmessage(QStringLiteral("The newest version is ") + online + QStringLiteral(".") + nl
            + QStringLiteral("You are running version ") + M.versiontext + QStringLiteral(".") + nl
            + nl + QStringLiteral("Download latest version to desktop?"));
        m_pushButton1->setText(QStringLiteral("Later"));
        m_pushButton2->show();
        break;
    case Verdict::RunningNewer:
        setmessage(QStringLiteral("You are running version ") + M.versiontext + nl
            + QStringLiteral("which is newer than online ") + online + QStringLiteral("."));
        break;
    case Verdict::UpToDate:
        setmessage(QStringLiteral("You are running version ") + M.versiontext + QStringLiteral(".")
            + nl + nl + QStringLiteral("This 64 bit version of Vemra is up to date."));
        break;
    }
}

void WindowDownload::PushButton1_Pressed()
{
    close();
}

void WindowDownload::PushButton2_Pressed()
{
    // One download at a time: the button is disabled while it runs.
    if (m_download || !configured())
        return;
    const QString folder = update::downloadfolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        setmessage(notsaved(QStringLiteral("The desktop folder was not found.")));
        return;
    }
    // The archive arrives in a part file beside its final place and becomes
    // the archive only once it is verified; until then it is removed on any
    // failure, and when the window closes.
    auto part = std::make_unique<QTemporaryFile>(
        QDir(folder).filePath(M.appname + QStringLiteral(".zip.XXXXXX.part")));
    if (!part->open()) {
        setmessage(notsaved(part->errorString()));
        return;
    }
    m_part = std::move(part);
    m_partfolder = folder;
    m_written = 0;
    m_writefailed = false;

    m_pushButton2->setEnabled(false);
    m_progressBar1->setRange(0, 100);
    m_progressBar1->setValue(0);
    m_progressBar1->show();
    m_staticText2->show();

    QNetworkRequest r = request(archiveaddress());
    // The announced size is then the size of the archive itself.
    r.setRawHeader("Accept-Encoding", "identity");
    r.setTransferTimeout(static_cast<int>(update::settings().downloadtimeout.count()));
    m_download = m_fileDownloader->get(r);
    m_download->setReadBufferSize(1 << 20);
    connect(m_download, &QNetworkReply::readyRead, this, &WindowDownload::downloadReadyRead);
    connect(m_download, &QNetworkReply::downloadProgress, this,
        &WindowDownload::FileDownloader_ReceivingProgressed);
    connect(m_download, &QNetworkReply::finished, this, &WindowDownload::downloadFinished);
}

void WindowDownload::FileDownloader_ReceivingProgressed(qint64 received, qint64 total)
{
    if (total <= 0) {
        // The server did not say how much comes: a busy bar.
        m_progressBar1->setRange(0, 0);
        return;
    }
    received = std::clamp<qint64>(received, 0, total);
    // The range is set before the value: a value beyond the old range would
    // be dropped. The bar counts in int; a larger total is shown in
    // thousandths.
    if (total <= INT_MAX) {
        m_progressBar1->setRange(0, static_cast<int>(total));
        m_progressBar1->setValue(static_cast<int>(received));
    } else {
        m_progressBar1->setRange(0, 1000);
        m_progressBar1->setValue(
            static_cast<int>(static_cast<double>(received) / static_cast<double>(total) * 1000.0));
    }
}

void WindowDownload::downloadReadyRead()
{
    if (!m_download || !m_part)
        return;
    const QByteArray data = m_download->readAll();
    if (m_writefailed)
        return;
    if (m_part->write(data) != data.size()) {
        m_writefailed = true;
        m_download->abort();
        return;
    }
    m_written += data.size();
}

void WindowDownload::downloadFinished()
{
    QNetworkReply* reply = m_download;
    if (!reply || !m_part)
        return;
    m_download = nullptr;
    reply->deleteLater();

    if (!m_writefailed && reply->isOpen()) {
        const QByteArray rest = reply->readAll();
        if (m_part->write(rest) != rest.size())
            m_writefailed = true;
        else
            m_written += rest.size();
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (m_writefailed) {
        downloadFailed(notsaved(m_part->errorString()));
        return;
    }
    if (status.isValid() && status.toInt() != 200) {
        downloadFailed(webpage());
        return;
    }
    if (!status.isValid() && reply->error() == QNetworkReply::SslHandshakeFailedError) {
        downloadFailed(untrusted());
        return;
    }
    // Cut short, stalled past the time-out, or shorter than announced.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (!status.isValid() || reply->error() != QNetworkReply::NoError
        || (announced.isValid() && announced.toLongLong() != m_written)) {
        downloadFailed(incomplete());
        return;
    }
    if (!m_part->flush()) {
        downloadFailed(notsaved(m_part->errorString()));
        return;
    }
    if (!updatecheck::iscompletezip(*m_part)) {
        downloadFailed(notarchive());
        return;
    }
    const QString path = keeparchive();
    if (path.isEmpty()) {
        downloadFailed(notsaved(QStringLiteral("No free file name was found.")));
        return;
    }
    m_progressBar1->setRange(0, 1);
    m_progressBar1->setValue(1);
    update::openfile(path);
    close();
}

QString WindowDownload::keeparchive()
{
    // Never over a file the user has: "Vemra.zip", else "Vemra (2).zip", ...
    const QDir dir(m_partfolder);
    for (int n = 1; n <= 999; ++n) {
        const QString name = n == 1
            ? M.appname + QStringLiteral(".zip")
            : M.appname + QStringLiteral(" (") + QString::number(n) + QStringLiteral(").zip");
        const QString path = dir.filePath(name);
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            continue;
        // rename() refuses a name that exists by now.
        if (m_part->rename(path)) {
            m_part->setAutoRemove(false);
            m_part->close();
            m_part.reset();
            return path;
        }
    }
    return QString();
}

void WindowDownload::downloadFailed(const QString& message)
{
    m_part.reset();
    m_progressBar1->hide();
    m_staticText2->hide();
    m_pushButton2->setEnabled(true);
    setmessage(message);
}

void WindowDownload::abortall()
{
    m_checktimer.stop();
    // The replies' handlers are cut off first: aborting raises "finished"
    // at once, and a closing (or destroyed) window has nothing to show.
    if (QNetworkReply* r = m_check) {
        m_check = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
    if (QNetworkReply* r = m_download) {
        m_download = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
    m_part.reset();
}

void WindowDownload::closeEvent(QCloseEvent* event)
{
    m_closed = true;
    abortall();
    QDialog::closeEvent(event);
}

void WindowDownload::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
