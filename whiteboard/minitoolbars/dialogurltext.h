#pragma once
// DialogUrlText: the "Adding URL" dialog: the text a link shows and its address. While the address
// does not look like a bare web address it shows a warning, which never blocks accepting.

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

class QFrame;
class QPushButton;

namespace KR {

class DialogUrlText : public QDialog
{
    Q_OBJECT
public:
    explicit DialogUrlText(QWidget *parent = nullptr);

    void setValues(const QString &text, const QString &url);
    QString text() const;
    // The address with "http://" put in front unless it starts with "http://", "https://" or
    // "ftp://" (compared case-sensitively).
    QString url() const;
    // A host name with a top-level domain, an optional port and path, all in lower case.
    static bool looksLikeAddress(const QString &text);

    QLineEdit *textField() { return &m_textField; }
    QLineEdit *urlField() { return &m_urlField; }
    bool isWarningShown() const { return !m_warning.isHidden(); }

public slots:
    void slotUrlTextChanged(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel m_textLabel;
    QLabel m_urlLabel;
    QLabel m_warning;
    QLabel m_warningIcon;
    QLineEdit m_textField;
    QLineEdit m_urlField;
    QPushButton *m_accept;
    QPushButton *m_cancel;
    QFrame *m_buttons;
};

} // namespace KR
