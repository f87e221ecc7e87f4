#pragma once

#include <QString>

// The oldest player this program supports is mpv 0.35 with client API 2.0.

// True when the text (mpv's "mpv-version", e.g. "mpv 0.34.1" or "mpv v0.36.0-dev") names a
// release older than 0.35. Text without a recognisable version is not reported as too old.
bool playerVersionTooOld(const QString& versionText);

// True when mpv_client_api_version() is older than 2.0.
bool clientApiTooOld(unsigned long apiVersion);
