#pragma once

#include <QString>
#include <QUrl>

// Addresses on the maker's web site. The host is the build setting MOVREPET_SITE_HOST.
// Query values go in as plain text, without URL encoding.

// "http://" followed by the host.
QString siteBase();

// The message panel's idle text: the site address without the scheme.
QString siteIdleText();

// A host of the domains reserved for examples ("example", "invalid") names no site at all.
bool isReservedHost(const QString& host);
// The build names a real site: its pages may be fetched. The default host names none.
bool siteIsReal();

// The address is one of the site's own pages: on the site's host, a path ending ".asp". Media
// whose name merely holds ".asp" (salsa.aspire.wmv, a folder class.asp) is no page of the site.
bool isSitePage(const QString& address);

// The stopped-screen page the player shows after a stop; guangaoWord is appended as is.
QString stoppedScreenAddress(int guangaoCount, const QString& SoftVer1, const QString& guangaoWord);

// The same page as the player requests it: percent-encoded, so a guangaoWord with spaces or
// Chinese text still makes a valid request.
QString stoppedScreenRequest(int guangaoCount, const QString& SoftVer1, const QString& guangaoWord);
// The page opened in the browser by a click on the stopped screen.
QString stoppedScreenClickAddress(int guangaoCount, const QString& SoftVer1,
                                  const QString& guangaoWord);

QString versionCheckAddress(const QString& SoftVer1);
QString newTutorialsAddress(const QString& SoftVer1);
QString feedbackAddress(const QString& SoftVer1);
QString readmeAddress();

// An address as the browser is to receive it, read the way a browser reads a typed address:
// Chinese text goes out as percent-encoded UTF-8, and a "#" starts the fragment, so the
// feedback page's "&m=#3" sends "m=" and jumps to anchor 3.
QUrl webPage(const QString& address);
