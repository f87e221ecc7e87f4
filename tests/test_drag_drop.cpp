/*
 * Drags files, folders and other data onto the window by sending it Qt drag events directly, with
 * no real mouse or desktop. A test first builds the data with urls(), then calls dragIn() and, if
 * it goes that far, drop(), which reuses the data that dragIn() kept. One test calls droppedItem()
 * alone to check which URL is chosen; the others check the target label, the player and the play
 * list after the events.
 */
#include "folder_list_fixture.h"

#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>

#include "app/dropped_item.h"

namespace {

using Kind = DroppedItem::Kind;

const char* const kListNotice =
    "系统提示 ...|系统提示：已生成列表，您随时可以从“文件”=》“播放媒体列表”里直接播放，"
    "再双击右侧列表的文件名可以播放指定的文件，单击选中(按Ctrl再单击可多选)，再从菜单“段落”"
    "=》“删除选中项目”里可以删除。列表自动保存，下次启动本复读机时可直接播放此列表。";

class DragDropTest : public FolderListTest {
protected:
    // Text with "://" is parsed as a URL as it stands; anything else is taken as a local path, so
    // spaces and quotes in it need no escaping. The caller owns the result until dragIn() takes
    // it.
    static QMimeData* urls(const QStringList& paths)
    {
        QList<QUrl> list;
        for (const QString& path : paths)
            list << (path.contains("://") ? QUrl(path) : QUrl::fromLocalFile(path));
        auto* data = new QMimeData;
        data->setUrls(list);
        return data;
    }

    // Enters the window with data, offering actions; true when the window takes it as a copy.
    bool dragIn(QMimeData* data, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
    {
        // The events only point to the data, so it is kept here for the drop() that follows. The
        // data of the previous drag is freed at this point.
        dragged.reset(data);
        QDragEnterEvent enter(QPoint(100, 200), actions, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        return enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
    }

    bool drop(Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
    {
        QDropEvent event(QPointF(100, 200), actions, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &event);
        // Runs events still queued after the drop before the caller looks at the window and the
        // player.
        QCoreApplication::processEvents();
        return event.isAccepted() && event.dropAction() == Qt::CopyAction;
    }

    QLabel* dropTarget() const { return form->findChild<QLabel*>("dropTarget"); }
    bool dropTargetShown() const { return dropTarget() && dropTarget()->isVisible(); }

    std::unique_ptr<QMimeData> dragged;
};

TEST_F(DragDropTest, OnlyTheFirstUrlCountsAndOnlyAsAnExistingFileOrFolder)
{
    const QString file = writeFile("clips/舞 1.wmv", "media");
    const QString folder = home.path() + "/clips";
    const auto url = [](const QString& path) { return QUrl::fromLocalFile(path); };
    // An item of {} means that nothing is taken. The web address followed by an existing file
    // gives {} too: later URLs are not tried when the first is unusable.
    const struct {
        QList<QUrl> urls;
        DroppedItem item;
    } cases[] = {
        {{url(file)}, {Kind::MediaFile, file}},
        {{url(folder)}, {Kind::Folder, folder}},
        {{url(folder), url(file)}, {Kind::Folder, folder}},
        {{url(file), url(folder)}, {Kind::MediaFile, file}},
        {{QUrl("file:///home/u/%E8%88%9E.wmv")}, {}},
        {{QUrl("https://example.com/a.wmv"), url(file)}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const DroppedItem item = droppedItem(c.urls);
        EXPECT_EQ(item.kind, c.item.kind) << QUrl::toStringList(c.urls).join(' ').toStdString();
        EXPECT_EQ(item.path, c.item.path);
    }
}

TEST_F(DragDropTest, DraggingAFileOrFolderShowsTheTargetOverTheVideoUntilItLeaves)
{
    const QString file = writeFile("clips/a.wmv", "media");
    Form1& w = start();
    // isVisible() is false for a child of a hidden window, so the target could not be seen to
    // appear without this.
    w.show();

    ASSERT_TRUE(dragIn(urls({file})));
    ASSERT_TRUE(dropTargetShown());
    EXPECT_EQ(dropTarget()->geometry(), w.WindowsMediaPlayer1->geometry());
    EXPECT_EQ(dropTarget()->text(), "松开鼠标，播放这个文件");
    QDragLeaveEvent leave;
    QApplication::sendEvent(&w, &leave);
    EXPECT_FALSE(dropTargetShown());

    // The folder comes first here, so the label speaks of a folder although a file is dragged
    // along with it.
    ASSERT_TRUE(dragIn(urls({home.path() + "/clips", file})));
    EXPECT_EQ(dropTarget()->text(), "松开鼠标，播放这个文件夹里的媒体");
    EXPECT_TRUE(drop());
    EXPECT_FALSE(dropTargetShown());
}

TEST_F(DragDropTest, ADroppedFileStopsWhatPlaysAndPlaysIt)
{
    // The name starts with a dash and holds a space, curly quotes and apostrophes; it must reach
    // the player and the title unchanged.
    const QString first = writeFile("a.wmv", "x");
    const QString dropped = writeFile("舞 曲/-“第一课” 'x'.mp3", "x");
    const QString other = writeFile("b.wmv", "x");
    Form1& w = start(first);

    ASSERT_TRUE(dragIn(urls({dropped, other})));
    EXPECT_TRUE(drop());
    EXPECT_EQ(w.nowplayfile, dropped);
    EXPECT_EQ(player.url(), dropped);
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(w.nowPlayfile2, first);  // Stop remembered what played
    EXPECT_EQ(w.windowTitle(), "-“第一课” 'x'.mp3");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(DragDropTest, ADroppedFolderBecomesThePlayList)
{
    writeFile("music/b.mp3", "media");
    writeFile("music/notes.txt", "text");
    Form1& w = start();

    ASSERT_TRUE(dragIn(urls({home.path() + "/music"})));
    EXPECT_TRUE(drop());
    // The folder was dragged without a final slash, but is stored with one, so that a file name
    // can be appended directly.
    EXPECT_EQ(w.openfoldpath, folder());
    EXPECT_EQ(w.allfilelist, "|b.mp3");
    EXPECT_EQ(player.url(), folder() + "b.mp3");
    EXPECT_TRUE(lit(0));
    EXPECT_EQ(dialogs.shown, QStringList({kListNotice}));
}

TEST_F(DragDropTest, AnythingElseIsRefusedAndChangesNothing)
{
    const QString file = writeFile("a.wmv", "x");
    Form1& w = start(file);
    auto* text = new QMimeData;
    text->setText(file);
    const struct {
        QMimeData* data;
        Qt::DropActions actions;
    } cases[] = {
        {urls({"https://example.com/a.wmv", file}), Qt::CopyAction},
        {urls({home.path() + "/gone.wmv"}), Qt::CopyAction},
        {text, Qt::CopyAction},
        // Taking a move would let the source delete the file.
        {urls({file}), Qt::MoveAction},
    };
    for (const auto& c : cases) {
        // Start-up with a file and earlier cases may have left commands; clearing them ties the
        // check below to this case alone.
        player.commands.clear();
        EXPECT_FALSE(dragIn(c.data, c.actions)) << c.data->text().toStdString();
        EXPECT_FALSE(dropTargetShown());
        // The drop is sent even though the drag was refused, so the drop handler has to refuse the
        // data by itself.
        EXPECT_FALSE(drop(c.actions));
        EXPECT_TRUE(player.commands.isEmpty());
        EXPECT_EQ(w.nowplayfile, file);
    }
}

}  // namespace
