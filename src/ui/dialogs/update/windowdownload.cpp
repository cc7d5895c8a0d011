#include "ui/dialogs/update/windowdownload.h"

#include "ui/dialogs/update/httpsget.h"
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
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <optional>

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

QString notintime()
{
    return QStringLiteral("The update site did not answer in time.") + eol()
        + QStringLiteral("Please try again later or use a browser to access link.");
}

QString cutshort()
{
    return QStringLiteral("The update site sent an incomplete reply.") + eol()
        + QStringLiteral("Please try again later or use a browser to access link.");
}

QString toolarge()
{
    return QStringLiteral("The file offered is too large to be the program archive and was "
                          "not kept.")
        + eol() + QStringLiteral("Please use a browser to access link.");
}

QString notsaved(const QString& reason)
{
    return QStringLiteral("The archive could not be saved to the desktop.") + eol() + reason;
}

QString unverified(const QString& path)
{
    return QStringLiteral("The archive could not be verified, so it was not opened.") + eol()
        + QStringLiteral("It was saved as ") + QDir::toNativeSeparators(path) + u'.';
}

// The archive's part file, written unbuffered: each write reaches the file
// at once, so a disk that fills up shows in the count of the write that
// meets it, never later in a flush.
class PartFile : public QTemporaryFile {
public:
    using QTemporaryFile::QTemporaryFile;
    bool openunbuffered() { return open(QIODevice::ReadWrite | QIODevice::Unbuffered); }
};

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

    // Certificates are always verified, and a redirect is followed only to
    // https.
    m_fileDownloader = new HttpsGet(this);
    m_fileDownloader->setObjectName(QStringLiteral("FileDownloader"));
    connect(m_fileDownloader, &HttpsGet::headReceived, this, &WindowDownload::downloadHead);
    connect(m_fileDownloader, &HttpsGet::bodyData, this, &WindowDownload::downloadData);
    connect(m_fileDownloader, &HttpsGet::progress, this,
        &WindowDownload::FileDownloader_ReceivingProgressed);
    connect(m_fileDownloader, &HttpsGet::finished, this, &WindowDownload::downloadFinished);
    m_checker = new HttpsGet(this);
    m_checker->setObjectName(QStringLiteral("Checker"));
    connect(m_checker, &HttpsGet::bodyData, this,
        [this](const QByteArray& bytes) { m_checkbody += bytes; });
    connect(m_checker, &HttpsGet::finished, this, [this] {
        if (m_step == Step::Checking)
            checkFinished();
        else if (m_step == Step::Verifying)
            digestFinished();
    });
}

QString WindowDownload::versionaddress()
{
    return M.updateurl + QStringLiteral("vemra_version.txt");
}

QString WindowDownload::archiveaddress()
{
    return M.updateurl + M.appname + QStringLiteral(".zip");
}

QString WindowDownload::digestaddress()
{
    return archiveaddress() + QStringLiteral(".sha256");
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
    m_step = Step::Checking;
    HttpsGet::Limits limits;
    limits.body = updatecheck::MaxReplyBytes;
    limits.total = update::settings().checktimeout;
    m_checker->get(QUrl(versionaddress()), update::settings().trustedroots, limits);
}

void WindowDownload::checkFinished()
{
    m_step = Step::Idle;
    switch (m_checker->outcome()) {
    case HttpsGet::Outcome::Done:
        break;
    case HttpsGet::Outcome::NoConnection:
        setmessage(nonetwork());
        return;
    case HttpsGet::Outcome::Untrusted:
        setmessage(untrusted());
        return;
    case HttpsGet::Outcome::TimedOut:
        setmessage(notintime());
        return;
    case HttpsGet::Outcome::CutShort:
        setmessage(cutshort());
        return;
    default:
        // Far too long for a version text, no HTTP reply, or a redirect that
        // was refused: not the version file.
        setmessage(webpage());
        return;
    }
    // Only the version file itself counts; an error page, anything but 200
    // is a problem with the link.
    if (m_checker->status() != 200) {
        setmessage(webpage());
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
    if (m_step != Step::Idle || !configured())
        return;
    const QString folder = update::downloadfolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        setmessage(notsaved(QStringLiteral("The desktop folder was not found.")));
        return;
    }
    // The archive arrives in a part file beside its final place and becomes
    // the archive only once it is whole; until then it is removed on any
    // failure, and when the window closes.
    auto part = std::make_unique<PartFile>(
        QDir(folder).filePath(M.appname + QStringLiteral(".zip.XXXXXX.part")));
    if (!part->openunbuffered()) {
        setmessage(notsaved(part->errorString()));
        return;
    }
    m_part = std::move(part);
    m_partfolder = folder;
    m_written = 0;
    m_digest.reset();

    m_pushButton2->setEnabled(false);
    m_progressBar1->setRange(0, 100);
    m_progressBar1->setValue(0);
    m_progressBar1->show();
    m_staticText2->show();

    m_step = Step::Downloading;
    HttpsGet::Limits limits;
    limits.body = update::settings().downloadlimit;
    limits.stall = update::settings().downloadtimeout;
    limits.total = update::settings().downloadtotal;
    m_fileDownloader->get(QUrl(archiveaddress()), update::settings().trustedroots, limits);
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

void WindowDownload::downloadHead()
{
    // Only the archive itself is written; an error page is not.
    if (m_fileDownloader->status() != 200) {
        m_fileDownloader->abort();
        downloadFailed(webpage());
    }
}

void WindowDownload::downloadData(const QByteArray& bytes)
{
    if (!m_part)
        return;
    const qint64 written = m_part->write(bytes);
    if (written != bytes.size()) {
        // A write that comes short without an error, or the system's "no
        // space left", is a full disk.
        const QString reason = m_part->error() == QFileDevice::NoError
                || m_part->error() == QFileDevice::ResourceError
            ? QStringLiteral("The disk is full.")
            : m_part->errorString();
        m_fileDownloader->abort();
        downloadFailed(notsaved(reason));
        return;
    }
    m_written += written;
    m_digest.addData(bytes);
}

void WindowDownload::downloadFinished()
{
    if (m_step != Step::Downloading || !m_part)
        return;
    switch (m_fileDownloader->outcome()) {
    case HttpsGet::Outcome::Done:
        break;
    case HttpsGet::Outcome::Untrusted:
        downloadFailed(untrusted());
        return;
    case HttpsGet::Outcome::TooLarge:
        downloadFailed(toolarge());
        return;
    case HttpsGet::Outcome::BadReply:
    case HttpsGet::Outcome::BadRedirect:
        downloadFailed(webpage());
        return;
    case HttpsGet::Outcome::TimedOut:
        // Stalled, or not whole within the download's time: said as the
        // check says it.
        downloadFailed(notintime());
        return;
    default:
        // No connection, or cut short.
        downloadFailed(incomplete());
        return;
    }
    if (!updatecheck::iscompletezip(*m_part)) {
        downloadFailed(notarchive());
        return;
    }
    // The digest comes from the same site, over a connection verified in
    // the same way.
    m_step = Step::Verifying;
    m_checkbody.clear();
    HttpsGet::Limits limits;
    limits.body = updatecheck::MaxDigestBytes;
    limits.total = update::settings().checktimeout;
    m_checker->get(QUrl(digestaddress()), update::settings().trustedroots, limits);
}

void WindowDownload::digestFinished()
{
    std::optional<QByteArray> published;
    if (m_checker->outcome() == HttpsGet::Outcome::Done && m_checker->status() == 200)
        published = updatecheck::publisheddigest(m_checkbody, M.appname + QStringLiteral(".zip"));
    if (published && *published != m_digest.result()) {
        downloadFailed(notarchive());
        return;
    }
    const QString path = keeparchive();
    if (path.isEmpty()) {
        downloadFailed(notsaved(QStringLiteral("No free file name was found.")));
        return;
    }
    m_step = Step::Idle;
    if (!published) {
        // Whole, but nothing says it is the program's archive: it stays on
        // the desktop for the user to judge, and nothing opens it.
        m_progressBar1->hide();
        m_staticText2->hide();
        m_pushButton2->hide();
        m_pushButton1->setText(QStringLiteral("Close"));
        setmessage(unverified(path));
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
    m_step = Step::Idle;
    m_part.reset();
    m_progressBar1->hide();
    m_staticText2->hide();
    m_pushButton2->setEnabled(true);
    setmessage(message);
}

void WindowDownload::abortall()
{
    // The requests end without their handlers: a closing (or destroyed)
    // window has nothing to show.
    m_step = Step::Idle;
    m_checker->abort();
    m_fileDownloader->abort();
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
