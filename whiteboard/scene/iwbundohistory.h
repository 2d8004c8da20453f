#pragma once
// IWbUndoHistory: the whiteboard window's undo group and its two history views, as the slides'
// undo stacks use them. The window owns all three; the views may be null.

class QAbstractItemView;
namespace KR {

class UndoGroup;

class IWbUndoHistory
{
public:
    // The window's own group: its undo and redo actions and history view follow the current slide
    // of this window only, whatever other windows the process has.
    virtual UndoGroup *undoGroup() const = 0;
    // The standard history view (an UndoView on the group) and the list that hides the first
    // commands of a slide. Not owned.
    virtual QAbstractItemView *historyView() const = 0;
    virtual QAbstractItemView *customHistoryView() const = 0;

protected:
    ~IWbUndoHistory() = default;
};

} // namespace KR
