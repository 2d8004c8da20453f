#pragma once
// Annotation::AnnotationToolbar: the small always-on-top tool window of the screen annotation
// tool. It owns one full-screen canvas per screen, asks the main window to capture the screens,
// hands each screen's image to its canvas, relays tool, pen and background choices to the
// canvases, and saves and loads annotated screens as pictures.

#include "sharingclient/annotation/cannotationengine.h"

#include <QtCore/QMap>
#include <QtGui/QFont>
#include <QtGui/QPen>
#include <QtWidgets/QWidget>

class QAction;
class QComboBox;
class QToolButton;

namespace Annotation {

class MenuToolButton;
class WhiteBoard;

class AnnotationToolbar : public QWidget
{
    Q_OBJECT
public:
    AnnotationToolbar(CAnnotationEngine *engine, QWidget *parent = nullptr);
    ~AnnotationToolbar() override;

    void ShowToolbar(bool show, bool force);
    void isToolbarVisible(bool &visible) const { visible = isVisible(); }
    WhiteBoard *primaryCanvas() const;
    // The canvas of a screen number, or null.
    WhiteBoard *canvas(int screen) const { return m_canvases.value(screen); }
    int canvasCount() const { return m_canvases.size(); }
    void restoreToolbar(bool force);
    void hideToolbar(bool force);
    void resetAnnotation(bool clear);

    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width; }
    QImage *drawingImage() const { return m_drawingImage; }
    void setDrawingImage(QImage *image) { m_drawingImage = image; }
    void initPen(QPen &pen) const;
    const QList<int> &penWidths() const { return m_penWidths; }
    int penWidthIndex() const;
    QComboBox *penWidthComboBox() const { return m_penWidthBox; }

    // Saving and loading.
    QString defaultSaveFileName() const;
    // Both take a folder, relative ones below the current folder, and create it when missing.
    // False, with nothing changed, when it cannot be created.
    bool setLoadPath(const QString &path);
    bool setWorkingDirectory(const QString &path);
    QString loadPath() const { return m_loadPath; }
    QString workingDirectory() const { return m_workingDirectory; }
    QString fileNamePrefix() const { return m_prefix; }
    QString loadedFile() const { return m_loadedFile; }
    QString saveFileName() const { return m_saveFileName; }
    bool isSavePending() const { return m_savePending; }

    static constexpr int SaveDelayMs = 250;

signals:
    void SignalCaptureRequest();
    void SignalAnnotationVisible(bool visible);
    void SignalVisiblityChanged();
    void SignalHideTq4Now();

public slots:
    void SlotToggleToolbar();
    void SlotCaptureRequest();
    void SlotCaptureConfirm(AnnotateScreenCaptureHash captures);
    void SlotBackgroundImage();
    void SlotWhiteBoardVisible(bool visible);
    void SlotDrawComboBox();
    void SlotIndexToPenWidth(int index);
    void SlotLoadFileDialog();
    void SlotSetNewLoadPath(const QString &path);
    void SlotLoadFileListMenu(QPoint pos);
    void SlotLoadFileSelected(QAction *action);
    void SlotSaveFile();
    void SlotDirectoryDialog();
    void SlotFileNamePrefixDialog();
    void SlotSaveFileMenu(QPoint pos);
    void SlotSaveFileDialog();
    void SlotShowPenColorDialog();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QToolButton *addButton(const QString &name, int x, int y, int h, const QString &icon, const QString &toolTip);
    MenuToolButton *addMenuButton(const QString &name, int x, int y, int h, const QString &icon,
                                  const QString &toolTip);
    void buildPenWidthComboBox();
    WhiteBoard *createCanvas(int screen, bool primary);
    void connectCanvasButtons(WhiteBoard *canvas);
    void readSettings();
    void writeSettings();
    void share(QWidget *window, bool share);
    bool writePendingSave(const AnnotateScreenCaptureHash &captures);
    void loadAcrossCanvases();
    static bool resolveFolder(const QString &path, QString *absolute);

    CAnnotationEngine *m_engine;
    // By screen number; a map, so that every walk goes in ascending screen number.
    QMap<int, WhiteBoard *> m_canvases;
    int m_primaryScreen = 0;
    QWidget *m_centralWidget = nullptr;
    QToolButton *m_toggleScreenBoard = nullptr;
    QToolButton *m_toggleWhiteBoard = nullptr;
    MenuToolButton *m_saveButton = nullptr;
    MenuToolButton *m_loadButton = nullptr;
    QToolButton *m_clearAll = nullptr;
    QToolButton *m_delete = nullptr;
    QToolButton *m_penColor = nullptr;
    QToolButton *m_text = nullptr;
    QToolButton *m_scribble = nullptr;
    QToolButton *m_line = nullptr;
    QToolButton *m_arrow = nullptr;
    QToolButton *m_highlighter = nullptr;
    QToolButton *m_ellipse = nullptr;
    QToolButton *m_rectangle = nullptr;
    int m_rowPosition = 2;
    QList<int> m_penWidths;
    QComboBox *m_penWidthBox = nullptr;
    QString m_loadedFile;
    QString m_saveFileName;
    bool m_savePending = false;
    QString m_prefix;
    QFont m_font;
    QColor m_color = Qt::yellow;
    int m_penWidth = 7;
    QImage *m_drawingImage = nullptr;
    QString m_loadPath;
    QString m_workingDirectory;
};

} // namespace Annotation
