#pragma once
// MainScene: the main window's QtQuick scene. It registers the element module once, owns the list
// models and the translator the scene binds to, loads the main document into a widget host that
// the window shows as its central widget, finds the scene's facades by object name, and keeps the
// form widgets the scene shows (it registers them with the widget registry and deletes them after
// the scene's views have gone). It also places the login window and answers the scale factor of
// the screen.
//
// Teardown order: the host's views go first, so that every host item gives its widget back while
// the surface is whole; then the widgets registered here are deleted; then the models.
// GUI thread only.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QUrl>
#include <QtQuickWidgets/QQuickWidget>

#include <functional>
#include <memory>

#include "qmlui/scene/krscenenames.h"

class KrProxyItem;
class MainSceneHost;
class KrWidgetHost;
class KrWindowManager;
class QMainWindow;
class QTimer;
class QWidget;

namespace KR {
class KrAccountInfo;
class KrHandRaiseList;
class KrModeratorList;
class KrNotifications;
class KrParticipantList;
class KrRecordedVideoList;
class KrRecordingOptions;
class KrSessionList;
class KrSessionOptions;
class KrTranslator;
class KrVipParticipantList;
} // namespace KR

class MainScene : public QObject
{
    Q_OBJECT
public:
    // window: gets the scene as its central widget and the scene's size limits; may be null
    // (the scene then stays a top-level widget).
    explicit MainScene(QMainWindow *window, QObject *parent = nullptr);
    ~MainScene() override;

    static QUrl defaultSource();
    // Provides the data library's classes to the element module and registers its types; later
    // calls do nothing.
    static void registerElementTypes();

    // Scale factor for a resolution in logical dots per inch: up to 96 gives 1.0, up to 120 1.25,
    // up to 144 1.5, above 2.0; 0 (no screen) gives 1.0.
    static qreal dpiScaleFactor(qreal dotsPerInch);
    // The primary screen's logical dots per inch (vertical), 0 without a screen.
    static qreal screenResolution();
    qreal dpiScaleFactor() const { return dpiScaleFactor(m_resolution); }

    // The union of the enabled screens' available areas.
    static QRect availableDesktop();
    // Restores a stored login geometry; when the stored frame lies wholly outside available (its
    // monitor was removed), the window goes to available's top-left corner. Nothing for an empty
    // or unreadable geometry. Returns whether the geometry was restored.
    static bool restoreLoginGeometry(QWidget *login, const QByteArray &stored, const QRect &available);

    // Prepares the login window before the scene loads: window-modal, title "TQ <version>", a
    // stay-on-top dialog with title, minimise and close buttons, at its stored place (see
    // restoreLoginGeometry, over the desktop of today).
    static void prepareLoginWindow(QWidget *login, const QString &version);
    // Stores the login window's geometry for the next start (when the settings store is open).
    static void saveLoginGeometry(QWidget *login);
    static const char *const loginGeometryKey;

    // The login window the scene reads as "login" (set before load); not owned.
    void setLogin(QWidget *login) { m_login = login; }
    QWidget *login() const { return m_login; }
    // The login window while it is visible, else the main window.
    QWidget *dialogParent() const;

    // A widget of the window's form that the scene shows under id's name. The scene owns it from
    // here on. A second widget for the same name replaces (and deletes) the first.
    void registerWidget(KrSceneWidget id, QWidget *widget);
    QWidget *registeredWidget(KrSceneWidget id) const;

    // Sets the context, loads source and finds the facades. False when the scene did not load
    // (its errors went to the standard error stream and the E9010002 box was shown).
    bool load(const QUrl &source = defaultSource());
    // Deferred, the scene loads without the parts the login window does not need: its web views'
    // browsers (the web engine's start) and the window manager's mini tool bar. The browsers are
    // made when first needed; finishLoading(), which the window calls once the login window has
    // painted, maps the web engine's module on a thread of its own and makes the mini tool bar.
    void setPartsDeferred(bool deferred) { m_partsDeferred = deferred; }
    void finishLoading();

    // The surface showing the scene (the window's central widget); null before load.
    KrWidgetHost *view() const;
    // The scene's view of the window, installed for the scene's data while the scene lives.
    MainSceneHost &sceneHost() const { return *m_host; }
    QObject *rootObject() const;
    // The scene's objects found by object name; null when the scene has none (or did not load).
    KR::KrAccountInfo *accountInfo() const;
    KrWindowManager *windowManager() const;
    KR::KrNotifications *notifications() const;
    KR::KrSessionOptions *sessionOptions() const;
    KR::KrRecordingOptions *recordingOptions() const;
    KrProxyItem *webView() const;
    KrProxyItem *feedbackWebView() const;
    KR::KrTranslator *translator() const { return m_translator; }

    KR::KrSessionList *roomList() const { return m_sessions; }
    KR::KrParticipantList *participants() const { return m_participants; }
    KR::KrHandRaiseList *handRaiseList() const { return m_handRaise; }
    KR::KrRecordedVideoList *recordedVideos() const { return m_recordedVideos; }
    KR::KrModeratorList *moderators() const { return m_moderators; }

    // Bring the chat widgets, the participant list and the hand-raise list back into the main
    // scene (an undocked panel closed). The chat widgets return only when the scene holds all five
    // of the recipient box, text view, input, scroll and send button; the layout is then nudged
    // after 100 ms.
    void embedChatWidgets(bool panelAlreadyClosed);
    void embedParticipantList();
    void embedHandRaiseList();
    bool isLayoutNudgePending() const;

    // The login window was closed: its place is stored, the window goes online, and closes when
    // the account is not validated (the window's close handling decides what that means).
    void loginWindowClosed();
    // Whether the window's account record is validated (the account's part); without it the
    // scene's account element answers.
    void setAccountValidated(std::function<bool()> validated) { m_accountValidated = std::move(validated); }
    bool isAccountValidated() const;

    // Keeps the window (and the window manager's panels) above others or not. True when the
    // window's flags already were so (only the focus moves); otherwise the flags change, with the
    // maximize button's hint flipped, and false.
    bool setStayOnTop(bool on);
    // Repaints the scene (the whiteboard asks after drawing into a hosted widget).
    void updateView();

signals:
    // The scene failed to load (after the box was answered).
    void loadFailed();
    // The login window closed: the window works online from here.
    void onlineModeRequested();

private:
    void onStatusChanged(QQuickWidget::Status status);
    void findSceneObjects();
    // Gives widget name back to the scene's first (docked) holder of it; false when none exists.
    bool returnToScene(KrSceneWidget id);
    void nudgeLayout();

    QPointer<QMainWindow> m_window;
    std::unique_ptr<MainSceneHost> m_host;
    QPointer<QWidget> m_login;
    // Deleted here, or with the window when the window goes first.
    QPointer<KrWidgetHost> m_view;
    qreal m_resolution = 0;
    QTimer *m_nudge = nullptr;

    KR::KrSessionList *m_sessions = nullptr;
    KR::KrParticipantList *m_participants = nullptr;
    KR::KrHandRaiseList *m_handRaise = nullptr;
    KR::KrVipParticipantList *m_vipParticipants = nullptr;
    KR::KrRecordedVideoList *m_recordedVideos = nullptr;
    KR::KrModeratorList *m_moderators = nullptr;
    KR::KrTranslator *m_translator = nullptr;

    QPointer<KR::KrAccountInfo> m_accountInfo;
    std::function<bool()> m_accountValidated;
    QPointer<KrWindowManager> m_windowManager;
    QPointer<KR::KrNotifications> m_notifications;
    QPointer<KR::KrSessionOptions> m_sessionOptions;
    QPointer<KR::KrRecordingOptions> m_recordingOptions;
    QPointer<KrProxyItem> m_webView;
    QPointer<KrProxyItem> m_feedbackWebView;
    bool m_partsDeferred = false;

    struct Owned
    {
        KrSceneWidget id;
        QPointer<QWidget> widget;
    };
    QList<Owned> m_widgets;
};
