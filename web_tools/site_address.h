#pragma once

#include <QString>

// Addresses on the maker's web site. The host is the build setting MOVREPET_SITE_HOST.
// Query values go in as plain text, without URL encoding.

// "http://" followed by the host.
QString siteBase();

// The message panel's idle text: the site address without the scheme.
QString siteIdleText();

// The stopped-screen page the player shows after a stop; guangaoWord is appended as is.
QString stoppedScreenAddress(int guangaoCount, const QString& SoftVer1, const QString& guangaoWord);

// The page opened in the browser by a click on the stopped screen.
QString stoppedScreenClickAddress(int guangaoCount, const QString& SoftVer1, const QString& guangaoWord);

QString versionCheckAddress(const QString& SoftVer1);
QString newTutorialsAddress(const QString& SoftVer1);
QString feedbackAddress(const QString& SoftVer1);
QString readmeAddress();
