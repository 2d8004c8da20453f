#pragma once
// KrTextNotice: a notice with a text of the client's own to read or copy (the computer's details
// when no system tool shows them). The sentence above it and the text are plain text; the text
// sits in a read-only, monospaced, scrollable box of a readable size whatever its length.
//
// Threads: GUI thread only.

#include <QtWidgets/QDialog>

class QLabel;
class QPlainTextEdit;

class KrTextNotice : public QDialog
{
    Q_OBJECT

public:
    KrTextNotice(const QString &title, const QString &text, const QString &details, QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    QPlainTextEdit *details() const { return m_details; }

private:
    QLabel *m_label;
    QPlainTextEdit *m_details;
};
