// The toolkit's question box, answered by the keys a remote control sends: Enter gives the
// answer the question asks for, Esc always cancels. Its buttons speak Chinese.
#include "app/message_box_dialogs.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "qt_application.h"

namespace {

using EnterMeans = UserDialogs::EnterMeans;

// Asks, and presses the key on the box as soon as it is shown.
bool answerByKey(Qt::Key key, EnterMeans enter, QString& asked)
{
    testApplication();
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        press.stop();
        asked = box->windowTitle() + "|" + box->text() + "|" + box->button(QMessageBox::Ok)->text()
            + "|" + box->button(QMessageBox::Cancel)->text();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(box, &down);
        QApplication::sendEvent(box, &up);
    });
    press.start(10);
    MessageBoxDialogs dialogs;
    return dialogs.confirm("系统提示 ...", "系统提示：您确定要添加段落点？(15)", enter);
}

TEST(MessageBoxDialogs, EnterGivesTheAskedAnswerAndEscCancels)
{
    ASSERT_TRUE(installChineseToolkitTexts(testApplication()));
    const struct {
        Qt::Key key;
        EnterMeans enter;
        bool ok;
    } cases[] = {
        {Qt::Key_Return, EnterMeans::Ok, true},      {Qt::Key_Enter, EnterMeans::Ok, true},
        {Qt::Key_Return, EnterMeans::Cancel, false}, {Qt::Key_Escape, EnterMeans::Ok, false},
        {Qt::Key_Escape, EnterMeans::Cancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "key " << c.key << ", Enter means OK: " << (c.enter == EnterMeans::Ok));
        QString asked;
        EXPECT_EQ(answerByKey(c.key, c.enter, asked), c.ok);
        EXPECT_EQ(asked, "系统提示 ...|系统提示：您确定要添加段落点？(15)|确定|取消");
    }
}

}  // namespace
