#include "mainwindow/dialogs/supportdialoghead.h"

#include "app/core/kr.h"
#include "app/core/skin.h"
#include "mainwindow/clientversion.h"
#include "service/caccountinfo.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace {
const char *const kCopyrightName = "lblCopyRight";
} // namespace

QLabel *SupportDialogHead::addHead(QWidget *dialog, QBoxLayout *top)
{
    auto *head = new QHBoxLayout;
    auto *logo = new QLabel(dialog);
    logo->setFixedSize(32, 32);
    logo->setPixmap(QPixmap(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")).scaled(32, 32));
    auto *version = new QLabel(dialog);
    head->addWidget(logo);
    // The stretch gives the version line the spare width, while the logo keeps its fixed size.
    head->addWidget(version, 1);
    top->addLayout(head);
    return version;
}

QLabel *SupportDialogHead::addFoot(QWidget *dialog, QBoxLayout *top)
{
    auto *link = new QLabel(dialog);
    link->setAlignment(Qt::AlignCenter);
    link->setOpenExternalLinks(true);
    top->addWidget(link);
    auto *copyright = new QLabel(dialog);
    copyright->setObjectName(QLatin1String(kCopyrightName));
    copyright->setAlignment(Qt::AlignCenter);
    top->addWidget(copyright);
    return link;
}

void SupportDialogHead::retranslate(QWidget *dialog, QLabel *version, QLabel *supportLink, const QString &base)
{
    if (auto *copyright = dialog->findChild<QLabel *>(QLatin1String(kCopyrightName)))
        copyright->setText(tr("Copyright Quillmark. All rights reserved."));
    // The one argument fills both places, the link's target and its visible text. It is escaped
    // because the label reads rich text, where an ampersand or quote in the address would
    // otherwise break the markup.
    supportLink->setText(QStringLiteral("<a href=\"%1/support\">%1/support</a>").arg(base.toHtmlEscaped()));
    // Without a skin the product name is left empty, and the version is still shown.
    const Skin *skin = Skin::existing();
    version->setText(tr("%1 version %2").arg(skin ? skin->current().productName : QString(), ClientVersion()));
}

void SupportDialogHead::showAccount(QLabel *accountType, const CAccountInfo &account)
{
    const QString text = account.validated ? account.accountTypeText() : QString();
    accountType->setText(text);
    accountType->setToolTip(Kr::plainText(text));
}
