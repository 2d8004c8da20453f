// Feeds arbitrary dial-in texts to the call information's numbers table: the input, split at zero
// bytes, is the list of numbers, the single number, its PIN and the account's backup number. The
// table must end, and carry only the markup the dialog writes itself: every "<" of the service's
// texts arrives escaped.

#include "widgets/dialoginfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = QByteArray(reinterpret_cast<const char *>(data), int(size)).split('\0');
    const auto field = [&fields](int i) { return i < fields.size() ? QString::fromUtf8(fields.at(i)) : QString(); };
    CActiveSession session;
    session.cvnAll = field(0);
    session.cvnCustom = field(1);
    session.cvg = field(2);
    QString step;
    const QString table = DialogInfo::numbersTable(session, field(3), &step);
    if (step.isEmpty() || !table.startsWith(QLatin1String("<html><body><p align=\"left\"><table>"))
        || !table.endsWith(QLatin1String("</table></p></body></html>")))
        std::abort();
    static const QRegularExpression tag(QStringLiteral("<(/?[a-zA-Z]*)"));
    static const QStringList own{"html", "/html", "body", "/body", "p", "/p", "table", "/table", "tr", "/tr",
                                 "td", "/td", "b", "/b"};
    for (auto it = tag.globalMatch(table); it.hasNext();) {
        if (!own.contains(it.next().captured(1)))
            std::abort();
    }
    return 0;
}
