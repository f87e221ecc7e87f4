/*
 * Loads the translations and answers UserDialogs with Qt's stock modal dialogs. The two install
 * functions hand translators to the application. The message boxes and file dialogs open over
 * owner_, block until the learner answers, and reduce the answer to a bool or an optional.
 */
#include "app/message_box_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

bool installChineseToolkitTexts(QCoreApplication& app)
{
    // The application is the parent because installing a translator does not pass on ownership; it
    // has to live as long as its texts are used.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && app.installTranslator(translator))
        return true;
    delete translator;
    return false;
}

bool installEnglishTexts(QCoreApplication& app)
{
    auto* program = new QTranslator(&app);
    if (!program->load(QStringLiteral(":/i18n/movrepet_en.qm"))
        || !app.installTranslator(program)) {
        delete program;
        return false;
    }
    // The toolkit's texts are English without it; it only settles plural forms and the like.
    auto* toolkit = new QTranslator(&app);
    // Qt searches the translator installed last first, so this one is asked before the program's
    // own. A failure here leaves the result true.
    if (!toolkit->load(QStringLiteral("qtbase_en"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !app.installTranslator(toolkit))
        delete toolkit;
    return true;
}

void MessageBoxDialogs::inform(const QString& title, const QString& text)
{
    QMessageBox::information(owner_, title, text, QMessageBox::Ok);
}

bool MessageBoxDialogs::confirm(const QString& title, const QString& text, EnterMeans enter)
{
    const QMessageBox::StandardButton byEnter =
        enter == EnterMeans::Ok ? QMessageBox::Ok : QMessageBox::Cancel;
    // Esc or closing the box counts as Cancel, so it gives false whichever button Enter has.
    return QMessageBox::question(owner_, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 byEnter)
        == QMessageBox::Ok;
}

std::optional<QString> MessageBoxDialogs::chooseMediaFile(const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(owner_, QString(), QString(), filter, nullptr,
                                                      QFileDialog::HideNameFilterDetails);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> MessageBoxDialogs::chooseFolder(const QString& title)
{
    const QString path = QFileDialog::getExistingDirectory(owner_, title);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

void MessageBoxDialogs::runModal(QDialog& window)
{
    window.exec();
}
