#pragma once
// DesktopOverlay: shows the presenter what the viewers see: a green outline around the shared
// area and a red one around every hidden area, in a see-through, stay-on-top window over all
// screens that lets the mouse through. It also reports changes of the screen layout.

#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

namespace KR {

class DesktopOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit DesktopOverlay(QWidget *parent = nullptr);
    ~DesktopOverlay() override;

    // The whole screen is shared, less the hidden areas.
    void SetHiddenAreas(const QRect &screen, const QSet<QString> &hidden);
    void SetSharedAndHiddenAreas(const QSet<QString> &shared, const QSet<QString> &hidden);
    // The rectangle of a region text "x,y,w,h"; null for any other number of parts.
    static QRect RegionRect(const QString &text);

    QPainterPath SharedPath() const { return m_sharedPath; }
    QPainterPath HiddenPath() const { return m_hiddenPath; }

    bool SpanScreens = false;

signals:
    void SignalScreenLayoutChanged();

public slots:
    void SlotScreensChanged(int screen);
    void SlotScreenGeomCheckTimeout() {}

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static constexpr qreal OutlineWidth = 3.0;
    void SetPaths(const QRegion &shared, const QRegion &hidden);
    void updateMask();

    QPainterPath m_sharedPath;
    QPainterPath m_hiddenPath;
    QWidget *m_parentHolder = nullptr;
    QTimer m_geometryTimer;
};

} // namespace KR
