#pragma once

#include <QDialog>

class QGroupBox;
class QListWidget;

// The tutorial library: the tutorial videos of the MV folder. A double-click on one, or Enter
// on the selected one, asks for it to be started; Esc or the close box closes the window.
class TutorialLibrary : public QDialog {
    Q_OBJECT
public:
    explicit TutorialLibrary(const QString& tutorialFolder, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QListWidget* File1 = nullptr;

    // Asks for the selected video; nothing happens while none is selected.
    void File1_DblClick();

signals:
    void tutorialChosen(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
