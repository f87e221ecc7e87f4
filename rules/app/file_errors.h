#pragma once

#include <QString>

// Why a file could not be read or written, in the program's language, for the messages that
// name the file. The system's own texts are English only and would stand inside a Chinese
// message. errorNumber is the errno the failed call left; 0 says nothing more is known.
QString fileErrorText(int errorNumber);
