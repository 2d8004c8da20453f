#pragma once
// KrDockWidget: the base of the client's dockable panels. A floating dock remembers its geometry
// under "pref_geometry_" + its name and gets it back when it floats again; the user cannot close
// or hide a floating dock (closing docks it back, hiding shows it again); the main window can hide
// a dock for a while and restore exactly its floating and visible state; a dock can show a help
// hint inside a container of the subclass.

#include <QtWidgets/QDockWidget>

#include <memory>

#include "widgets/krhelppanel.h"

class KrDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    KrDockWidget(QWidget *parent, const QString &name);
    ~KrDockWidget() override;

    QString dockName() const { return m_name; }
    QString geometryKey() const { return m_geometryKey; }

    void setHelpPanelWidget(QWidget *container);
    void setHelpPanel(EHelpPanel id, const QString &text, const QString &buttonText);
    EHelpPanel helpPanelId() const;
    KrHelpPanel *helpPanel() const { return m_helpPanel.get(); }

    void setTemporarilyHidden(bool hide);

    // A dock whose contents another view holds (the main window's scene) is shown only inside a
    // parent widget: without one, showing it would open an empty window of its own.
    void setSceneHosted(bool hosted) { m_sceneHosted = hosted; }
    void setVisible(bool visible) override;
    bool isRestorePending() const { return m_restorePending; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void SignalHelpPanel(EHelpPanel id);

public slots:
    void SlotShow();
    void SlotSaveGeometry();
    void SlotRestoreGeometry();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void restoreGeometryFromSettings(bool clearPending);

    QString m_name;
    QString m_geometryKey;
    bool m_restorePending = true;
    bool m_temporarilyHidden = false;
    bool m_floatingBeforeHide = false;
    bool m_visibleBeforeHide = true;
    bool m_sceneHosted = false;
    std::unique_ptr<KrHelpPanel> m_helpPanel;
};
