#pragma once
// ScenePageLink: the main window as the session facade's feedback, chat and page slots see it
// (KR::KrFeedbackLink, qmlui/data): the meeting's feedback and survey addresses, the chat dock's
// save and print, and the room page's online mode, which the learning platform's file bridge also
// asks about. Installed for the window's life by MainWindowParts.

#include <QtCore/QPointer>

#include <functional>

#include "qmlui/data/krfeedbacklink.h"

class DataCallController;
class MainScene;
class tq4;

namespace KR {
class KrWebView;
}

class ScenePageLink : public KR::KrFeedbackLink
{
public:
    // scene: the window's scene while it has one (it goes before the window's other parts).
    ScenePageLink(tq4 &window, std::function<MainScene *()> scene, DataCallController &dataCalls);
    ~ScenePageLink() override;

    QString feedbackUrl() const override;
    QString surveyUrl() const override;
    void saveChat() override;
    void printChat() override;
    void openInOnlineMode() override;
    void roomPageOnline() override;

private:
    KR::KrWebView *roomPage() const;

    QPointer<tq4> m_window;
    std::function<MainScene *()> m_scene;
    DataCallController &m_dataCalls;
};
