// Uninstall: removes the client from this computer (see uninstaller.h).

#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include "uninstall/uninstaller.h"

namespace {

// Puts the questions of the uninstall run to the user in modal boxes; a call blocks until a button
// is chosen.
class MessageBoxPrompts : public UninstallPrompts
{
public:
    Answer askTerminate() override
    {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Previous Version of TQ4 Is Still Running"),
                        QStringLiteral("Terminate Previous Version of TQ4 Before Proceeding?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        return answer(box.exec());
    }

    Answer askRemovePreferences() override
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm Uninstallation"),
                        QStringLiteral("Do you want to remove your preferences too?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return answer(box.exec());
    }

private:
    static Answer answer(int button)
    {
        // Escape and the window's close button count as Cancel in a box that has that button, and
        // so does an unexpected value, so an unclear answer never leads to a removal.
        return button == QMessageBox::Yes ? Yes : button == QMessageBox::No ? No : Cancel;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MessageBoxPrompts prompts;
    Uninstaller uninstaller(Uninstaller::installFolder(), &prompts);
    // Linux keeps only the low eight bits of an exit code, so a shell sees Cancelled (-1) as 255
    // and WouldNotQuit (-3) as 253.
    return uninstaller.run(app.arguments());
}
