/*
 * Builds the site's page addresses by joining text onto one base made from the build's host, and
 * tests whether a given address belongs to that host. The builders insert their arguments as they
 * stand; encoding happens only when the finished string goes through QUrl, as the request variant
 * does. The stopped-screen page and its click target come from one shared builder and differ in
 * the action parameter alone.
 */
#include "web_tools/site_address.h"

namespace {

// guangaoWord follows the action with no separator, so a word meant as a further parameter has to
// bring its own "&".
QString stoppedScreen(int guangaoCount, const QString& SoftVer1, const QString& action,
                      const QString& guangaoWord)
{
    return siteBase() + QStringLiteral("/dss/DLcome.asp?gc=") + QString::number(guangaoCount)
        + QStringLiteral("&ver=") + SoftVer1 + action + guangaoWord;
}

}  // namespace

QString siteIdleText()
{
    return QStringLiteral(MOVREPET_SITE_HOST);
}

bool isReservedHost(const QString& host)
{
    const QString name = host.toLower();
    // The dot belongs to the compared suffix: "shop.example" is reserved, while "myexample" and
    // "example.com" are not.
    for (const QLatin1StringView reserved :
         {QLatin1StringView("example"), QLatin1StringView("invalid")})
        if (name == reserved || name.endsWith(u'.' + reserved)) return true;
    return false;
}

bool siteIsReal()
{
    return !isReservedHost(siteIdleText());
}

QString siteBase()
{
    return QStringLiteral("http://") + siteIdleText();
}

bool isSitePage(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QUrl site(siteBase());
    const QString scheme = url.scheme().toLower();
    return (scheme == u"http" || scheme == u"https")
        && url.host().compare(site.host(), Qt::CaseInsensitive) == 0
        && url.port(80) == site.port(80)
        && url.path().endsWith(QLatin1StringView(".asp"), Qt::CaseInsensitive);
}

QString stoppedScreenAddress(int guangaoCount, const QString& SoftVer1, const QString& guangaoWord)
{
    return stoppedScreen(guangaoCount, SoftVer1, QStringLiteral("&a=123"), guangaoWord);
}

QString stoppedScreenRequest(int guangaoCount, const QString& SoftVer1, const QString& guangaoWord)
{
    // FullyEncoded keeps the percent escapes; the default formatting would turn many of them back
    // into readable characters.
    return webPage(stoppedScreenAddress(guangaoCount, SoftVer1, guangaoWord))
        .toString(QUrl::FullyEncoded);
}

QString stoppedScreenClickAddress(int guangaoCount, const QString& SoftVer1,
                                  const QString& guangaoWord)
{
    return stoppedScreen(guangaoCount, SoftVer1, QStringLiteral("&dowhat=click"), guangaoWord);
}

QString versionCheckAddress(const QString& SoftVer1)
{
    return siteBase() + QStringLiteral("/showpluspic.asp?id=46&softver=") + SoftVer1;
}

QString newTutorialsAddress(const QString& SoftVer1)
{
    return siteBase() + QStringLiteral("/diy/ShowForum.asp?forumid=32&softver=") + SoftVer1;
}

QString feedbackAddress(const QString& SoftVer1)
{
    // SoftVer1 goes into the middle of the content value here, not into a parameter of its own as
    // in the version check.
    return siteBase() + QStringLiteral("/first02.asp?content=程序名称为：KestrumMovrepetv")
        + SoftVer1 + QStringLiteral("………………我的意见或建议(要回复留邮箱)：&m=#3");
}

QString readmeAddress()
{
    return siteBase() + QStringLiteral("/dss/Readme.asp");
}

QUrl webPage(const QString& address)
{
    return QUrl(address, QUrl::TolerantMode);
}
