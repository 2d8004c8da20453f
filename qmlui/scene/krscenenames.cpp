/*
 * Keeps the widget and object names in two constant tables whose row index equals the enumerator's
 * value, so a lookup by id is a plain array access. Static assertions check the row count and the
 * order while compiling, so an enumerator added without its row, or a row in the wrong place,
 * stops the build. The lookup functions turn a row's name into a QString, and findInScene uses
 * such a name to search the main scene's object tree.
 */
#include "qmlui/scene/krscenenames.h"

#include <QtCore/QObject>

namespace {

using KrSceneNames::ObjectRow;
using KrSceneNames::WidgetRow;
using W = KrSceneWidget;
using O = KrSceneObject;
using V = KrSceneView;

// The name is the key, not the element type: webView and feedbackWebView are both shown by
// KrWebView. A null type marks a widget that no element type shows in its first state.
constexpr WidgetRow widgetTable[] = {
    {W::AddSessionButton, "addSessionButton", "KrAddSessionButton"},
    {W::JoinSessionButton, "joinSessionButton", "KrJoinSessionButton"},
    {W::DisconnectButton, "disconnectButton", "KrDisconnectButton"},
    {W::DisconnectAllButton, "disconnectAllButton", "KrDisconnectAllButton"},
    {W::ShareStartButton, "shareStartButton", "KrShareStartButton"},
    {W::ShareResumeButton, "shareResumeButton", "KrShareResumeButton"},
    {W::SharePauseButton, "sharePauseButton", "KrSharePauseButton"},
    {W::LockButton, "lockButton", "KrLockButton"},
    {W::InviteButton, "inviteButton", "KrInviteButton"},
    {W::HandRaiseCheckBox, "handRaiseCheckBox", "KrHandRaiseCheckBox"},
    {W::RecordingsList, "recordingsListWidget", "KrRecordedVideosList"},
    {W::MyRecordingsList, "myRecordingsListWidget", "KrMyRecordedVideosList"},
    {W::AudioTuningButton, "audioTuningButton", "KrAudioTuningButton"},
    {W::ParticipantList, "participantListWidget", "KrParticipantList"},
    {W::HandRaiseList, "handRaiseListView", "KrHandRaiseList"},
    {W::SessionTable, "sessionTableView", "KrSessionListWidget"},
    {W::Phone, "phoneWidget", "KrPhone"},
    {W::MainToolBar, "mainToolBar", "KrToolBar"},
    {W::ChatToComboBox, "chatToComboBox", "KrChatComboBox"},
    {W::ChatToLabel, "chatToLabel", "KrChatToLabel"},
    {W::ChatTextBrowser, "chatTextBrowser", "KrChatTextBrowser"},
    {W::ChatInput, "chatInputWidget", "KrChatInput"},
    {W::ChatScrollButton, "chatScrollButton", "KrChatScrollButton"},
    {W::ChatSendButton, "chatSendButton", "KrChatButton"},
    {W::SliderMic, "sliderMic", "KrAudioInputSlider"},
    {W::SliderSpeaker, "sliderSpeaker", "KrAudioOutputSlider"},
    {W::PlaybackSlider, "playbackSlider", nullptr},
    {W::WbMainToolBar, "wbMainToolBar", "WbMainToolBar"},
    {W::WbEditToolBar, "wbEditToolBar", "WbEditToolBar"},
    {W::WbViewToolBar, "wbViewToolBar", "WbViewToolBar"},
    {W::WbShapeToolBar, "wbShapeToolBar", "WbShapeToolBar"},
    {W::WbColorToolBar, "wbColorToolBar", "WbColorToolBar"},
    {W::WbPropertiesToolBar, "wbPropertiesToolBar", "WbPropertiesToolBar"},
    {W::WbSessionToolBar, "wbSessionToolBar", "WbSessionToolBar"},
    {W::WbPaintToolBar, "wbPaintToolBar", "WbPaintToolBar"},
    {W::WbHistory, "wbHistoryWidget", "WbHistory"},
    {W::WbCustomHistory, "wbCustomHistoryView", nullptr},
    {W::WbMenuBar, "wbMenuBar", "WbMenuBar"},
    {W::WbWorkbookBar, "wbWorkbookBar", "WbWorkbookTabWidget"},
    {W::WebView, "webView", "KrWebView"},
    {W::FeedbackWebView, "feedbackWebView", "KrWebView"},
    {W::SharedScreen, "sharedScreen", "KrSharedScreen"},
};
constexpr int widgetCount = int(sizeof(widgetTable) / sizeof(widgetTable[0]));
// SharedScreen must stay the last enumerator, since its value plus one is taken as the number of
// widgets: 41 + 1 = 42 rows.
static_assert(widgetCount == int(W::SharedScreen) + 1, "one row per widget");

// The flags combine to 0x1 | 0x2 | 0x4 = 0x7 here, and to 0xF with HandRaisePanel in the next
// line.
constexpr KrSceneViews miniAndChat = V::MiniToolBar | V::TextChatPanel | V::ParticipantPanel;
constexpr KrSceneViews everyView = miniAndChat | V::HandRaisePanel;

// Empty views mean that no secondary view gets the object as a context property. Only
// sessionSidebar has onlyWhenFound set, so the other objects with views are set as null when they
// don't exist.
constexpr ObjectRow objectTable[] = {
    {O::SessionOptions, "sessionOptions", miniAndChat, false},
    {O::RecordingOptions, "recordingOptions", V::MiniToolBar, false},
    {O::AccountInfo, "accountInfo", V::MiniToolBar, false},
    {O::WindowManager, "windowManager", V::MiniToolBar, false},
    {O::Notifications, "notifications", {}, false},
    {O::AccountDialog, "accountDialog", V::MiniToolBar, false},
    {O::SharedScreen, "sharedScreen", V::MiniToolBar, false},
    {O::SessionSidebar, "sessionSidebar", V::MiniToolBar, true},
    {O::WhiteBoardTab, "whiteBoardTab", {}, false},
    {O::WorkbookRect, "workbookRect", {}, false},
    {O::Translator, "translator", everyView, false},
    {O::Login, "login", {}, false},
    {O::SessionListModel, "KrSessionListModel", {}, false},
    {O::ParticipantListModel, "KrParticipantListModel", {}, false},
    {O::HandRaiseListModel, "KrHandRaiseListModel", {}, false},
    {O::VipParticipantListModel, "KrVipParticipantListModel", {}, false},
    {O::MyRecordedVideoListModel, "KrMyRecordedVideoListModel", {}, false},
    {O::ModeratorListModel, "KrModeratorListModel", {}, false},
    {O::RecordDialog, "recordDialog", {}, false},
};
constexpr int objectCount = int(sizeof(objectTable) / sizeof(objectTable[0]));
// RecordDialog must likewise stay last: 18 + 1 = 19 rows.
static_assert(objectCount == int(O::RecordDialog) + 1, "one row per object");

// Row i is the row of the enumerator with value i.
template<class Row, int N>
constexpr bool rowsFollowTheEnumeration(const Row (&rows)[N])
{
    // If two rows were swapped, the first of them would fail here: its id differs from its index,
    // and the assertions below would stop the build.
    for (int i = 0; i < N; ++i) {
        if (int(rows[i].id) != i)
            return false;
    }
    return true;
}
static_assert(rowsFollowTheEnumeration(widgetTable), "widget rows in enumeration order");
static_assert(rowsFollowTheEnumeration(objectTable), "object rows in enumeration order");

} // namespace

QString KrSceneNames::widget(KrSceneWidget id)
{
    // LockButton has the value 7 and so gives row 7, "lockButton". A value outside the table,
    // possible through a cast, gives a null string instead of reading past the end.
    const int i = int(id);
    return i >= 0 && i < widgetCount ? QString::fromLatin1(widgetTable[i].name) : QString();
}

QString KrSceneNames::object(KrSceneObject id)
{
    const int i = int(id);
    return i >= 0 && i < objectCount ? QString::fromLatin1(objectTable[i].name) : QString();
}

const WidgetRow *KrSceneNames::widgetRows(int *count)
{
    *count = widgetCount;
    // The array is static and constant: callers may keep the pointer and must not free it. The
    // count goes out separately because the pointer carries no length.
    return widgetTable;
}

const ObjectRow *KrSceneNames::objectRows(int *count)
{
    *count = objectCount;
    return objectTable;
}

QStringList KrSceneNames::widgetNames()
{
    // The names come out in enumeration order, so index i belongs to the enumerator with value i.
    QStringList names;
    for (const WidgetRow &row : widgetTable)
        names << QString::fromLatin1(row.name);
    return names;
}

QObject *KrSceneNames::findInScene(QObject *root, KrSceneObject id)
{
    if (!root)
        return nullptr;
    const QString name = object(id);
    // findChild looks only at descendants, so the root's own name is compared first. The search
    // goes down through QObject children at any depth, not through the visual parent items.
    return root->objectName() == name ? root : root->findChild<QObject *>(name);
}
