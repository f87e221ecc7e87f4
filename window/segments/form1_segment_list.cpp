// Form1 bodies: the segment list and its pages.
#include "app/click_label.h"
#include "app/main_window.h"
#include "app/palette.h"
#include "app/window_layout.h"
#include "segments/record_edits.h"

namespace {

// The text after the first "/" up to a second "/".
QString secondsField(const QString& record)
{
    const qsizetype slash = record.indexOf('/');
    if (slash < 0) return {};
    return record.mid(slash + 1).section('/', 0, 0);
}

void offerPage(ClickLabel* arrow, int page)
{
    arrow->setForeColor(kDarkGreen);
    arrow->setEnabled(true);
    arrow->setToolTip(QString::number(page));
}

}  // namespace

void Form1::clearRL()
{
    for (ClickLabel* arrow : {Label2, Label3}) {
        arrow->setForeColor(kGrey);
        arrow->setEnabled(false);
        arrow->setToolTip(QString());
    }
    for (ClickLabel* row : leftlist) {
        row->setBackColor(Qt::black);
        row->setForeColor(kDarkGreen);
        row->setText(QString());
        row->setToolTip(QString());
    }
    // No row is selected any more, so there is no single value left to edit.
    editpart->setEnabled(false);
}

void Form1::FlashRL()
{
    clearRL();
    int row = -1;
    if (ismv) {
        // The rows of the joined stretch playing now are lit beside the current one.
        const std::optional<RepeatPass> pass = passNow(repeatState());
        if (nowPage1InAll < 0) nowPage1InAll = 0;
        const QString current = secondsField(nowPlayNow);
        for (int index = nowPage1InAll; index < nowRecords.count() && row < kLastListRow; ++index) {
            const QString& record = nowRecords.line(index);
            if (!record.contains(':')) continue;
            ClickLabel* label = leftlist[++row];
            if (secondsField(record).contains(current, Qt::CaseInsensitive)
                || (pass && pass->joinsRecord(index)))
                label->setForeColor(kBrightGreen);
            label->setToolTip(record.mid(record.indexOf('/') + 1));
            label->setText(rowCaption(record, index));
        }
        if (PartPage > 1) offerPage(Label3, PartPage - 1);
        if ((allcline + 1) / double(kListRows) > PartPage) offerPage(Label2, PartPage + 1);
        return;
    }

    const QStringList entries = allfilelist.split('|');
    for (int index = (PartPage - 1) * kListRows; index < entries.size() && row < kLastListRow;
         ++index) {
        if (index < 0 || entries[index].isEmpty()) continue;
        ClickLabel* label = leftlist[++row];
        label->setText(entries[index]);
        if (nowplayfile.contains(entries[index], Qt::CaseInsensitive))
            label->setForeColor(kBrightGreen);
        label->setToolTip(entries[index]);
    }
    if (PartPage > 1) offerPage(Label3, PartPage - 1);
    if (PartPage * kListRows < entries.size()) offerPage(Label2, PartPage + 1);
}

namespace {

void withdrawPage(ClickLabel* arrow)
{
    arrow->setForeColor(kGrey);
    arrow->setToolTip(QString());
    arrow->setEnabled(false);
}

}  // namespace

void Form1::Label2_Click()
{
    if (!ismv) {
        ++PartPage;
        FlashRL();
        return;
    }
    nowPage1InAll += kListRows;
    PartPage = nowPage1InAll / kListRows + 1;
    FlashRL();
    offerPage(Label3, PartPage - 1);
    if (nowPage1InAll + kListRows > allcline)
        withdrawPage(Label2);
    else
        offerPage(Label2, PartPage + 1);
}

void Form1::Label3_Click()
{
    if (!ismv) {
        --PartPage;
        FlashRL();
        return;
    }
    if (Label3->toolTip().isEmpty()) {
        nowPage1InAll = 0;
        PartPage = 1;
        FlashRL();
        return;
    }
    nowPage1InAll -= kListRows;
    PartPage = nowPage1InAll / kListRows + 1;
    FlashRL();
    offerPage(Label2, PartPage + 1);
    if (nowPage1InAll > 0)
        offerPage(Label3, PartPage - 1);
    else
        withdrawPage(Label3);
}

void Form1::leftlist_Click(int row)
{
    ClickLabel* label = leftlist[row];
    if (label->text().isEmpty()) return;
    if (!pressctrl) {
        for (ClickLabel* other : leftlist) other->setBackColor(Qt::black);
        editpart->setEnabled(true);
    } else {
        editpart->setEnabled(false);
    }
    if (ismv) addpart->setEnabled(true);
    delpart->setEnabled(true);
    fjdfsaf->setEnabled(true);
    label->setBackColor(kSelectedRow);
    fhfdhghjhfds->setEnabled(true);
}

void Form1::fhfdhghjhfds_Click()
{
    for (ClickLabel* row : leftlist) row->setBackColor(Qt::black);
    addpart->setEnabled(true);
    editpart->setEnabled(false);
    delpart->setEnabled(false);
    alldelpart->setEnabled(true);
    fjdfsaf->setEnabled(true);
    fhfdhghjhfds->setEnabled(false);
}

void Form1::fjdfsaf_Click()
{
    FlashRL();
    showMessage(tr("已刷新列表"));
}
