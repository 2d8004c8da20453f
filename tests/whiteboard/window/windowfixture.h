#pragma once
// A set-up whiteboard window whose dialogs answer from a queue, and a sender that records what
// the window hands the participants.

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/window/whiteboardwindow.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QInputDialog>
#include <memory>

// Answers dialogs in turn (rejecting once the queue is empty); a file dialog accepted with a
// path selects it first.
class QueueSeam : public KR::WbDialogSeam
{
public:
    QueueSeam() { KR::WbDialogSeam::setInstance(this); }
    ~QueueSeam() override { KR::WbDialogSeam::setInstance(nullptr); }
    int exec(QDialog *dialog) override
    {
        titles << dialog->windowTitle();
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            if (filePath.isEmpty())
                return QDialog::Rejected;
            files->selectFile(filePath);
            return QDialog::Accepted;
        }
        return answers.isEmpty() ? QDialog::Rejected : answers.takeFirst();
    }

    QList<int> answers;
    QString filePath;
    QStringList titles;
};

// A connected sender that keeps what it is given.
class RecordingSender : public KR::WbSave2Array
{
public:
    RecordingSender() : KR::WbSave2Array(nullptr) {}
    bool isConnected() const override { return true; }
};

class TestWindow : public KR::WhiteBoardWindow
{
public:
    TestWindow() : KR::WhiteBoardWindow(nullptr, false, QStringLiteral("9.9.9")) {}
    KR::WbNetworkImpl *activeNetwork() const override { return sender.get(); }
    // Null until a test connects one.
    std::unique_ptr<RecordingSender> sender;
};

inline std::unique_ptr<TestWindow> setUpWindow()
{
    auto window = std::make_unique<TestWindow>();
    window->setupWindow();
    return window;
}
