// Feeds arbitrary bytes to the sharing client's outside texts: the first byte picks the input,
// the rest is a dial string (normalised, with and without digits-only) or a link received from a
// peer (checked, never joined: the question is answered no), then a join link is built from it.

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/startup/krstateengine.h"
#include "platform/krhresult.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <cstdint>

namespace {
class AnswerNo : public KrDialogSeam
{
public:
    int exec(QMessageBox *) override { return QMessageBox::No; }
    void show(QMessageBox *) override {}
};

CorvaViewClient *g_client = nullptr;

void setUp()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_sharingjoin";
    static char *argv[] = {name, nullptr};
    // Never destroyed: the process ends with the fuzzer, and a widget application torn down by
    // the exit handlers trips over the platform's already finished thread data.
    new QApplication(argc, argv);
    static AnswerNo answers;
    Kr::setDialogSeam(&answers);
    Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("https://meet.example.org")));
    CorvaViewClient::Seams seams;
    // No library: these texts never reach it.
    seams.library.create = [](QWidget *, ICorvaView *&, ICorvaViewEvents *) { return KR_E_FAIL; };
    seams.library.destroy = [](ICorvaView *&) { return KR_E_FAIL; };
    g_client = new CorvaViewClient(nullptr, seams);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!g_client)
        setUp();
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    QString number;
    QString display;
    switch (data[0] % 3) {
    case 0:
    case 1:
        if (KR_SUCCEEDED(g_client->call()->HandleDialString(text, number, display, data[0] % 3 == 1)))
            g_client->call()->MeetingJoinUrl(data[0] & 0x10, data[0] & 0x20, false, number);
        break;
    default:
        g_client->call()->SlotCheckForSessionInformation(text);
        g_client->call()->MeetingJoinUrl(true, false, false, text);
        break;
    }
    return 0;
}
