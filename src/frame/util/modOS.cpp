/*
 * Translates the platform's version numbers into the shared OS variables that other code reads.
 * GetOSVersion makes the system call and formats the values, while osVersionEntry is a plain
 * lookup that depends on its arguments alone.
 */
#include "frame/util/modOS.h"

#include "platform/System.h"

OSVersionEntry osVersionEntry(int platformId, int major, int minor)
{
    switch (platformId) {
    case 0:
        return { 32, QStringLiteral("Win 32") };
    // Only the minor version decides here; the major version is not looked at.
    case 1:
        switch (minor) {
        case 0:
            return { 95, QStringLiteral("Windows 95") };
        case 10:
            return { 98, QStringLiteral("Windows 98") };
        case 90:
            return { 99, QStringLiteral("Windows ME") };
        default:
            return { 0, QStringLiteral("Unknown") };
        }
    case 2:
        if (major == 3)
            return { 351, QStringLiteral("Windows NT 3.51") };
        if (major == 4)
            return { 40, QStringLiteral("Windows NT 4.0") };
        if (major == 5) {
            switch (minor) {
            case 0:
                return { 2000, QStringLiteral("Windows 2000") };
            case 1:
                return { 50, QStringLiteral("Windows XP") };
            case 2:
                return { 2003, QStringLiteral("Windows Server 2003 Family") };
            default:
                return { 0, QStringLiteral("Unknown") };
            }
        }
        // Major versions from 6 up get an empty name instead of "Unknown", so code 0 alone does
        // not tell the two cases apart.
        if (major >= 6)
            return { 0, QString() };
        return { 0, QStringLiteral("Unknown") };
    default:
        return { 0, QStringLiteral("Unknown") };
    }
}

bool GetOSVersion(long& errNumber, QString& errSource, QString& errText)
{
    // Reset first, so that after a failed call the code is 0 and the name, version and build are
    // empty.
    OSVersionCode = 0;
    OSName.clear();
    OSVersion.clear();
    OSBuild.clear();
    errNumber = 0;
    errSource.clear();
    errText.clear();

    const platform::VersionInfo info = platform::versionInfo();
    if (!info.ok) {
        errNumber = info.lastError;
        errSource = QStringLiteral("GetVersionEx(..)");
        errText = QStringLiteral("Failed to successfully get the OS version information");
        return false;
    }
    const OSVersionEntry entry = osVersionEntry(info.platformId, info.major, info.minor);
    OSVersionCode = entry.code;
    OSName = entry.name;
    QString servicePack = info.servicePack;
    // A QString can hold NUL characters within its length, so the text is cut at the first one
    // before trimming.
    const qsizetype nul = servicePack.indexOf(QChar(0));
    if (nul >= 0)
        servicePack.truncate(nul);
    OSServicePack = servicePack.trimmed();
    OSVersion = QString::number(info.major) + QLatin1Char('.') + QString::number(info.minor);
    // Windows 9x packs the major and minor version into the high word of the build number, so only
    // the low word is kept: 0x040A08AE gives 2222.
    const bool nineX = entry.code == 95 || entry.code == 98 || entry.code == 99;
    OSBuild = QString::number(nineX ? (info.build & 0xFFFF) : info.build);
    return true;
}
