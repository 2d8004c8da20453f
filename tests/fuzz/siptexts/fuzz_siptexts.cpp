// Feeds arbitrary bytes as the texts of an incoming call: split at NUL bytes into the remote
// address the SIP stack reports, the directory reply the web service gives for the caller, and a
// SIP status (the first two bytes of the last part). The caller's number is taken from the
// address, the reply is read, and both go into the incoming-call dialog, which must show them as
// written and load nothing they name (a tag in a caller's name is text).

#include <QtCore/QByteArray>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../../support/plaintextshown.h"
#include "service/xps.h"
#include "telephony/sip/sipx.h"
#include "telephony/ui/incomingdialog.h"

namespace {

void fail(const char *what, const QString &detail)
{
    fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    abort();
}

void checkShown(QLabel *label, const QString &expected)
{
    const PlainTextShown::Shown shown = PlainTextShown::shownText(label->text(), label->textFormat());
    if (!shown.resources.isEmpty())
        fail("the call's texts load", shown.resources.join(QLatin1Char(' ')));
    if (!shown.text.contains(expected))
        fail("the call's texts change", shown.text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_siptexts";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static InComingDialog *dialog = new InComingDialog;
    Q_UNUSED(app)
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char *>(data), int(size)).split('\0');
    const QString remote = QString::fromUtf8(parts.at(0));
    const QString caller = sipx::callerOf(remote);
    if (!remote.contains(caller))
        fail("caller not taken from the address", caller);
    if (remote.contains(QLatin1String("sip:")) && caller.contains(QLatin1Char('@')))
        fail("caller keeps its host", caller);

    QLabel *label = dialog->findChild<QLabel *>(QStringLiteral("lblFrom"));
    dialog->showIncomingCall(1, true, remote, caller, QString(), QString());
    if (label)
        checkShown(label, remote);
    const CFour11 found = Xps::readFour11(QString::fromUtf8(parts.value(1)));
    dialog->SlotXpsFour11(true, caller, found);
    if (label && !found.show.isEmpty())
        checkShown(label, found.show);
    dialog->hide();

    const QByteArray status = parts.value(2);
    if (status.size() >= 2)
        (void)sipx::disconnectText(int(quint8(status[0])) << 8 | quint8(status[1]));
    return 0;
}
