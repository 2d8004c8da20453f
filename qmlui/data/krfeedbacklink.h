#pragma once
// KrFeedbackLink: what the session facade's feedback, chat and page slots need of the main window
// beyond the scene host: the meeting's feedback and survey addresses, the chat dock's save and
// print, and leaving offline mode. The main window installs one (KrSessionOptions::setFeedbackLink);
// without one the slots answer "none" and do nothing.

#include <QtCore/QString>

namespace KR {

class KrFeedbackLink
{
public:
    virtual ~KrFeedbackLink() = default;

    // The current meeting's "urlFeedback" and "urlSurvey"; empty without one.
    virtual QString feedbackUrl() const = 0;
    virtual QString surveyUrl() const = 0;
    virtual void saveChat() = 0;
    virtual void printChat() = 0;
    // The room page leaves offline mode.
    virtual void openInOnlineMode() = 0;
    // The main scene's room page, once made: it switches to online mode after a validation.
    virtual void roomPageOnline() = 0;
};

} // namespace KR
