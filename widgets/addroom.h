#pragma once
// addRoom: the dialog in which a signed-in host names a new room. Accepting asks the web service
// to create the room under that name (the name as typed, an empty one too; the service judges
// it) and tells the user once that the room's information page follows, unless the user asked
// not to be told again ("pref_show_room_create_dialog").

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

#include <memory>

namespace Ui {
class addRoom;
}

class addRoom : public QDialog
{
    Q_OBJECT
public:
    // noticeParent: the window the notice is shown over (the main window).
    explicit addRoom(QWidget *parent = nullptr, QWidget *noticeParent = nullptr);
    ~addRoom() override;

    QString roomName() const;
    void setRoomName(const QString &name);

public slots:
    void on_buttonBox_accepted();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::addRoom> m_ui;
    QPointer<QWidget> m_noticeParent;
};
