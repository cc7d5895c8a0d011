#include "ui/dialogs/update/updatesettings.h"

#include <QDesktopServices>
#include <QNetworkInformation>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace update {

namespace {
    Settings& current()
    {
        static Settings s;
        return s;
    }
}

Settings install(Settings settings)
{
    return std::exchange(current(), std::move(settings));
}

const Settings& settings()
{
    return current();
}

bool networkavailable()
{
    if (current().networkavailable)
        return current().networkavailable();
    // Without a backend, or while the backend does not know, the request is
    // tried: only a state known to be offline stops it.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation* info = QNetworkInformation::instance();
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QString downloadfolder()
{
    if (current().downloadfolder)
        return current().downloadfolder();
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

bool openfile(const QString& path)
{
    if (current().openfile)
        return current().openfile(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace update
