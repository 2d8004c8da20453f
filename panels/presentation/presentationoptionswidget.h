#pragma once
// PresentationOptionsWidget: the small tab hanging from the top edge of a screen while the local
// user presents, with "Share Screen Settings" (the share-settings dialog) and a pin. Unpinned it
// rolls up to a 3-pixel strip and unrolls while the mouse is over it; pinned it stays open. For
// 250 ms after each pin change the mouse-over effects rest, so the tab does not bounce under the
// pointer that just pressed the pin. Its painted background shows the time it was created.
//
// The sharing client makes one per screen (CorvaViewClientHost::createSharingOptionsPanel) and
// mirrors one tab's pin onto the others through setPinned, which stays quiet (no SignalPinned).
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QPushButton;

class PresentationOptionsWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RolledUpHeight = 3;
    static constexpr int PinGuardMs = 250;
    static constexpr int SlideMs = 150;

    explicit PresentationOptionsWidget(QWidget *parent = nullptr);
    ~PresentationOptionsWidget() override;

    // The pin state changed from outside: no SignalPinned; pinned unrolls, unpinned rolls up.
    void setPinned(bool pinned);
    bool isPinned() const;
    // Rolls the tab up over 150 ms; nothing while the pin guard rests the tab, unless forced.
    void slideUp(bool force);
    // The text of the share-settings button.
    void setText(const QString &text);
    int fullHeight() const { return m_fullHeight; }
    bool isPinGuardSet() const { return m_pinning; }
    // How long the pin guard rests the tab (tests lengthen it).
    void setPinGuardMs(int ms) { m_pinGuardMs = ms; }
    QString timeText() const { return m_timeText; }
    QPushButton *optionsButton() const { return m_btnOptions; }
    QPushButton *pinButton() const { return m_btnPin; }

signals:
    void SignalShowSharingOptions();
    void SignalPinned(bool pinned);

public slots:
    void SlotPinToggled(bool on);
    void SlotShowShareSettings();
    void SlotPinnedAnimationFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setUpForm();
    void fitOptionsButton();
    void unroll();

    QPushButton *m_btnOptions = nullptr;
    QPushButton *m_btnPin = nullptr;
    int m_fullHeight = RolledUpHeight;
    bool m_pinning = false;
    int m_pinGuardMs = PinGuardMs;
    bool m_quiet = false;
    QString m_timeText;
};
