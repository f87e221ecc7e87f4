// Everything the ways of running a command show, compared with the files in command_outputs/,
// in Chinese and in English: the menus with every caption, accelerator, check mark and enabled
// state in their order, the window's own shortcuts, the arrow-command table, the help texts, the
// remotes' help and the gamepad.ini a first start writes. A caption, a help text or a default
// that changes by a single character fails here; a changed file is written beside the build's
// tests, to be compared with the one checked in.
#include "form1_fixture.h"

#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include "messages/help_texts.h"
#include "remote/gamepad_mapping.h"
#include "remote/remotes_help.h"

namespace {

// A text on lines of its own: a real line break shows as "\n", a carriage return as "\r", and
// the help's "BR" markers end a line, so that a change shows on the line it is on.
QString shown(QString text)
{
    text.replace('\\', "\\\\").replace('\r', "\\r").replace('\n', "\\n\n").replace("BR", "BR\n");
    return text.endsWith('\n') ? text : text + '\n';
}

QString shortcutsOf(const QAction* action)
{
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::PortableText);
    return keys.join(", ");
}

QString itemLine(const Form1& w, const QAction* action)
{
    QStringList state;
    if (action->isCheckable()) state << (action->isChecked() ? "checked" : "unchecked");
    if (!action->isEnabled()) state << "disabled";
    if (w.actions().contains(const_cast<QAction*>(action))) state << "window";
    if (action->data().isValid()) state << "data=" + action->data().toString();
    return action->objectName() + " \"" + action->text() + "\" [" + shortcutsOf(action) + "]"
        + (state.isEmpty() ? QString() : " " + state.join(' '));
}

void addMenu(const Form1& w, const QMenu* menu, int depth, QString& text)
{
    const QString indent(2 * depth, ' ');
    text += indent + "menu " + menu->objectName() + " \"" + menu->title() + "\"\n";
    for (const QAction* action : menu->actions()) {
        if (action->menu())
            addMenu(w, action->menu(), depth + 1, text);
        else
            text += indent + "  " + itemLine(w, action) + '\n';
    }
}

QString outputs(const Form1& w)
{
    QString text = "== menu bar ==\n";
    for (const QAction* top : w.menuBar()->actions()) addMenu(w, top->menu(), 0, text);
    text += "== the window's shortcuts, in order ==\n";
    for (const QAction* action : w.actions())
        text += action->objectName() + " [" + shortcutsOf(action) + "]\n";
    text += "== keyorderlist ==\n" + shown(w.keyorderlist);
    text += "== keyboard help ==\n" + shown(keyboardHelpText());
    text += "== arrow-command help ==\n" + shown(arrowCommandHelpText(w.keyorderlist));
    text += "== remotes help ==\n" + shown(remotesHelpText());
    text += "== gamepad.ini ==\n" + shown(defaultGamepadIniText());
    text += "== gamepad defaults ==\n";
    for (const auto& [button, key] : defaultGamepadMapping())
        text += button + " " + keyCombinationName(key) + '\n';
    return text;
}

class CommandOutputs : public Form1Test {
protected:
    void compareWith(const QString& name)
    {
        const QString actual = outputs(start());
        QFile golden(QString(MOVREPET_COMMAND_OUTPUTS) + "/" + name);
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
        const QString expected = QString::fromUtf8(golden.readAll());
        if (actual == expected) return;
        QFile written(QString(MOVREPET_TEST_OUTPUT) + "/command_outputs_" + name);
        if (written.open(QIODevice::WriteOnly)) written.write(actual.toUtf8());
        const QStringList have = actual.split('\n'), want = expected.split('\n');
        qsizetype line = 0;
        while (line < have.size() && line < want.size() && have[line] == want[line]) ++line;
        FAIL() << name.toStdString() << " differs from line " << line + 1
               << ":\n  checked in: " << want.value(line).toStdString()
               << "\n  now:        " << have.value(line).toStdString()
               << "\nthe whole output is in " << written.fileName().toStdString();
    }
};

TEST_F(CommandOutputs, InChineseAsCheckedIn)
{
    compareWith("zh.txt");
}

TEST_F(CommandOutputs, InEnglishAsCheckedIn)
{
    QTranslator english;
    ASSERT_TRUE(english.load(":/i18n/movrepet_en.qm"));
    app.installTranslator(&english);
    compareWith("en.txt");
    app.removeTranslator(&english);
}

}  // namespace
