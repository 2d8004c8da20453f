#pragma once
// DialogUrlText: the "Adding URL" dialog: the text a link shows and its address.

#include <QtWidgets/QDialog>

class QLineEdit;

namespace KR {

class DialogUrlText : public QDialog
{
    Q_OBJECT
public:
    explicit DialogUrlText(QWidget *parent = nullptr);

    void setValues(const QString &text, const QString &url);
    QString text() const;
    // The address with "http://" put in front unless it starts with "http://", "https://" or
    // "ftp://".
    QString url() const;

private:
    QLineEdit *m_text;
    QLineEdit *m_url;
};

} // namespace KR
