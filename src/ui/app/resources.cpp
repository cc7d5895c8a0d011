/*
 * Reads pictures and a sound from one folder on demand and keeps them in a single store that the
 * functions here share. A picture request looks in a map by name first and goes to disk only when
 * the entry is null; the sound has its own flag instead. Replacing the folder empties what is
 * held, so the next request reads from the new place. The named functions at the end only fix the
 * file name that is looked up.
 */
#include "ui/app/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <map>

namespace {

struct Store {
    QString folder;
    bool folderset = false;
    std::map<QString, QImage> images; // held single pictures, by name
    std::map<QString, QIcon> icons; // held three-representation pictures
    bool soundasked = false;
    QSoundEffect* sound = nullptr;
    // Counts picture files found and tried plus the sound; a change of folder does not reset it.
    int reads = 0;
};

Store& store()
{
    static Store s;
    return s;
}

QString path(const QString& file)
{
    return QDir(resourcefolder()).filePath(file);
}

// A missing file gives a null image and is not counted, while one that exists but cannot be
// decoded is counted and still comes back null.
QImage readimage(const QString& file)
{
    const QString p = path(file);
    if (!QFileInfo::exists(p))
        return {};
    ++store().reads;
    return QImage(p);
}

const QImage& picture(const QString& name)
{
    // The lookup inserts a null image for a new name. Map entries do not move when others are
    // added, so the returned reference holds until setresourcefolder() clears the map.
    QImage& held = store().images[name];
    if (held.isNull())
        held = readimage(name + QStringLiteral(".png"));
    return held;
}

QIcon threepictures(const QString& name)
{
    QIcon& held = store().icons[name];
    if (!held.isNull())
        return held;
    const QImage one = readimage(name + QStringLiteral(".png"));
    // Leaving before the icon is stored keeps the entry null, so the next call tries the disk
    // again.
    if (one.isNull())
        return {};
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(one));
    for (int factor : { 2, 3 }) {
        QImage rep = readimage(name + QStringLiteral("@%1x.png").arg(factor));
        if (rep.isNull())
            continue;
        // The ratio must be set before the conversion to a pixmap: a 128-pixel image at factor 2
        // then counts as 64 wide.
        rep.setDevicePixelRatio(factor);
        icon.addPixmap(QPixmap::fromImage(rep));
    }
    held = icon;
    return held;
}

} // namespace

const QImage& resourcepicture(const QString& name)
{
    return picture(name);
}

QString resourcefolder()
{
    // The application object must exist before the first call, which settles the folder. The
    // second candidate is taken without checking that it exists.
    Store& s = store();
    if (!s.folderset) {
        const QDir exe(QCoreApplication::applicationDirPath());
        s.folder = exe.filePath(QStringLiteral("resources"));
        if (!QFileInfo(s.folder).isDir())
            s.folder = QDir::cleanPath(exe.filePath(QStringLiteral("../resources")));
        s.folderset = true;
    }
    return s.folder;
}

void setresourcefolder(const QString& folder)
{
    Store& s = store();
    s.folder = folder;
    s.folderset = true;
    s.images.clear();
    s.icons.clear();
    // Pointers that beepMP3() gave out earlier are invalid from here on, as are references to held
    // pictures.
    delete s.sound;
    s.sound = nullptr;
    s.soundasked = false;
}

int resourcereads()
{
    return store().reads;
}

QSoundEffect* beepMP3()
{
    Store& s = store();
    if (s.soundasked)
        return s.sound;
    // Set before the search, so a missing file is not looked for again.
    s.soundasked = true;
    // A short WAV of our own: QSoundEffect plays uncompressed sound only.
    const QString p = path(QStringLiteral("beepMP3.wav"));
    if (QFileInfo::exists(p)) {
        ++s.reads;
        s.sound = new QSoundEffect(QCoreApplication::instance());
        s.sound->setSource(QUrl::fromLocalFile(p));
    }
    return s.sound;
}

QIcon daviesPNG()
{
    return threepictures(QStringLiteral("daviesPNG"));
}
QIcon eqnCaPNG()
{
    return threepictures(QStringLiteral("eqnCaPNG"));
}
QIcon vemra64()
{
    return threepictures(QStringLiteral("vemra64"));
}

const QImage& LogConcPNG()
{
    return picture(QStringLiteral("LogConcPNG"));
}
const QImage& AcidAlphaPNG()
{
    return picture(QStringLiteral("AcidAlphaPNG"));
}
const QImage& solvepHPNG()
{
    return picture(QStringLiteral("solvepHPNG"));
}
const QImage& titrationPNG()
{
    return picture(QStringLiteral("titrationPNG"));
}
const QImage& BufferCapacityPNG()
{
    return picture(QStringLiteral("BufferCapacityPNG"));
}
const QImage& MetalLigandDeltaPNG()
{
    return picture(QStringLiteral("MetalLigandDeltaPNG"));
}
const QImage& redoxPNG()
{
    return picture(QStringLiteral("redoxPNG"));
}
const QImage& EHpHPNG()
{
    return picture(QStringLiteral("EHpHPNG"));
}
const QImage& cyclicPNG()
{
    return picture(QStringLiteral("cyclicPNG"));
}
const QImage& BaseSaturationPNG()
{
    return picture(QStringLiteral("BaseSaturationPNG"));
}
const QImage& IonicStrengthPNG()
{
    return picture(QStringLiteral("IonicStrengthPNG"));
}
const QImage& FrostPNG()
{
    return picture(QStringLiteral("FrostPNG"));
}
const QImage& ChemdrawPNG()
{
    return picture(QStringLiteral("ChemdrawPNG"));
}
const QImage& KfTablePNG()
{
    return picture(QStringLiteral("KfTablePNG"));
}
const QImage& KfTable1PNG()
{
    return picture(QStringLiteral("KfTable1PNG"));
}
const QImage& KfTable2PNG()
{
    return picture(QStringLiteral("KfTable2PNG"));
}
