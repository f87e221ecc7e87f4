#pragma once

#include <QString>

// What the remotes do, from their tables: the text `movrepet --help` prints, and the paragraph
// the keyboard help adds after its own text (with "BR" for each line break).
QString remotesHelpText();
QString remotesHelpParagraph();
