#pragma once

#include "core/updatecheck.h"

#include <QList>
#include <QSslCertificate>
#include <QString>

#include <chrono>
#include <functional>

// What the update window needs of the system, replaceable as a whole: tests
// install their own network state, folder, opener, time-outs and trusted
// authority; the program runs with the defaults.
namespace update {

struct Settings {
    // Whether a network connection exists. Empty: the system's network
    // state, where an unknown state counts as connected.
    std::function<bool()> networkavailable;
    // The folder the archive is saved to. Empty: the user's desktop.
    std::function<QString()> downloadfolder;
    // Opens a file with the system's default handler. Empty: the desktop's
    // handler through QDesktopServices.
    std::function<bool(const QString& path)> openfile;
    // The version check as a whole, from request to reply.
    std::chrono::milliseconds checktimeout { 30000 };
    // The download is stalled when no data arrives for this long.
    std::chrono::milliseconds downloadtimeout { 60000 };
    // The download as a whole, from request to last byte: a site that sends
    // a byte now and then, never quite stalling, is not waited for longer.
    // Time for the largest archive taken on a slow line.
    std::chrono::milliseconds downloadtotal { std::chrono::hours(1) };
    // The largest archive taken, announced or not.
    qint64 downloadlimit = updatecheck::MaxArchiveBytes;
    // Authorities trusted for the update site's certificate. Empty: the
    // system's. Certificates are always verified.
    QList<QSslCertificate> trustedroots;
};

// Installs settings; returns the ones installed before.
Settings install(Settings settings);
const Settings& settings();

bool networkavailable();
QString downloadfolder();
bool openfile(const QString& path);

} // namespace update
