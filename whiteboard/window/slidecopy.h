#pragma once
// SlideCopy: one slide duplicated into a new slide, in parts, so that a slide of tens of thousands
// of commands never holds the window up for long. The source's history is written to memory some
// commands at a time (started again when the source changes meanwhile), then the new slide is made
// and the history replayed onto it the same way. Its view takes no input until it is complete, and
// the participants get the finished copy once.
//
// Thread contract: GUI thread only; the window runs the parts from its event loop.

#include "whiteboard/scene/graphicsscene.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtGui/QPixmap>

#include <memory>

namespace KR {

class Document;
class GraphicsView;
class WbSave2Array;
class WhiteBoardWindow;
class WhiteboardNetworkCallback;

class SlideCopy : public QObject
{
    Q_OBJECT
public:
    // As WhiteBoardWindow::duplicateSlide takes them; the source is checked by the window.
    SlideCopy(WhiteBoardWindow &window, Document *source, int sourceWorkbookId, int targetWorkbookId, int undoIndex,
              const QString &newName, int currentUndoIndex);
    ~SlideCopy() override;

    // Works on: at least `units` (commands written plus messages replayed), then on until
    // `budgetNs` nanoseconds have passed since the call. True once the copy is finished, or given
    // up because its source, target or the new slide went away meanwhile.
    bool run(int units, qint64 budgetNs);
    bool isFinished() const { return m_phase == Phase::Done; }
    // The new slide while it is being filled; null before it is made and once it is finished.
    GraphicsScene *building() const { return m_phase == Phase::Replaying ? m_copy.data() : nullptr; }

private:
    enum class Phase { Writing, Replaying, Done };
    void startWriting();
    // The history is whole: pictures appended, the source's slide settings taken, the new slide made.
    void finishWriting();
    void finishCopy();
    // The copy's view takes input and is painted again.
    static void showWhole(GraphicsView *view);

    WhiteBoardWindow &m_window;
    QPointer<Document> m_source;
    int m_sourceWorkbookId;
    int m_sourceSlideId;
    int m_targetWorkbookId;
    int m_undoIndex;
    QString m_newName;
    int m_currentUndoIndex;
    Phase m_phase = Phase::Writing;

    std::unique_ptr<WbSave2Array> m_history;
    GraphicsScene::HistoryCursor m_cursor;
    // Whether the history's buffer was given room for the whole history, from its first part.
    bool m_historyReserved = false;
    // Set by any change of the source's stack (a push, a merge, an undo or redo).
    bool m_sourceChanged = false;
    // Times the writing started again for a change of the source.
    int m_restarts = 0;
    QMetaObject::Connection m_sourceWatch;
    // The source's settings that go with the history, taken when it was complete.
    QString m_backgroundUrl;
    QString m_backgroundExpiry;
    QPixmap m_backgroundPixmap;
    QRectF m_sceneRect;

    QPointer<GraphicsScene> m_copy;
    std::unique_ptr<WhiteboardNetworkCallback> m_replay;
    std::unique_ptr<WbSave2Array> m_reader;
};

} // namespace KR
