// Where the web server is, the data-server locations the service lists, network initialisation,
// the measured upload speed, the proxy settings and the voice port.

#include "preferences/setup.h"

#include "app/core/callback.h"
#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "preferences/setupform.h"
#include "platform/krhresult.h"
#include "service/krproxyinfo.h"
#include "service/krproxylist.h"
#include "service/xps.h"

#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

namespace {
QString networkKey(const char *k) { return QString::fromLatin1(k); }
} // namespace

// The first non-empty source wins: the custom address, then the account's server, then the
// installation's, with the skin's host as the last default.
QString Setup::getWebServerUrlString()
{
    QString text = Pref::getString(networkKey("custom_webserver_url"), false);
    if (text.isEmpty())
        text = Kr::settingString(networkKey("pref_acctServer"));
    if (text.isEmpty())
        text = Kr::settingString(networkKey("file__xps"), Skin::serviceWebHost());
    // https unless a scheme was written ("HTTPS://" included).
    if (!text.contains(QLatin1String("://")))
        text.prepend(QStringLiteral("https://"));
    return text;
}

QUrl Setup::getWebServerUrl() { return Kr::normalizeUrl(getWebServerUrlString()); }

// Returns 1 when the trimmed text equals the stored one and nothing is done, else the result of
// setWebServerUrl, where 0 leads to a fresh network initialisation.
int Setup::setCustomWebServerUrl(const QString &url)
{
    const QString text = url.trimmed();
    if (text == Kr::settingString(networkKey("custom_webserver_url")))
        return 1;
    Kr::setSettingString(networkKey("custom_webserver_url"), text);
    // Without a custom address the configured server (the account's, else the installation's)
    // is used again.
    QUrl target = text.isEmpty() ? Xps::configuredWebServerUrl() : Kr::normalizeUrl(text);
    // Text from which no host can be read gives nothing to connect to, so the configured server
    // takes its place.
    if (target.host().isEmpty())
        target = Xps::configuredWebServerUrl();
    Kr::setSettingString(networkKey("custom_webserver_dns"), text.isEmpty() ? QString() : target.host());
    setServerField(text);
    const int result = int(Xps::instance()->setWebServerUrl(target));
    if (result == 0) {
        // Makes the delayed SlotNetworkInit run the test meant for a change in the dialog instead
        // of the start-up one.
        m_networkInitPending = true;
        QTimer::singleShot(100, this, &Setup::SlotNetworkInit);
    }
    return result;
}

void Setup::SlotNetworkInit()
{
    // The settings are stored and applied, but account and proxy edits only after the test (and
    // the validation it starts) pass.
    storeAndApply(false);
    applyProxySettings();
    if (m_networkInitPending) {
        // Cleared before the test begins, so the request counts once and a later run without it
        // takes the start-up path.
        m_networkInitPending = false;
        testNetworkFromGui();
    } else {
        testNetworkAtStartup();
    }
}

// Example: "page?w=640&h=480" gives the link "page" with 640 and 480. "page?h=480" lacks "?w=" and
// comes back whole with 0 and 0; a missing or non-numeric h gives height 0.
void Setup::splitHowToUrl(const QString &text, QString &link, int &width, int &height)
{
    link = text;
    width = 0;
    height = 0;
    const int query = text.indexOf(QLatin1Char('?'));
    if (!text.contains(QLatin1String("?w=")) || query < 0)
        return;
    // Each size from its own parameter.
    const QUrlQuery q(text.mid(query + 1));
    width = q.queryItemValue(QStringLiteral("w")).toInt();
    height = q.queryItemValue(QStringLiteral("h")).toInt();
    link = text.left(query);
}

// A successful answer rebuilds the location list and restores the stored choice. The connectivity
// test afterwards does not depend on that success; only a request from the room page stops before
// it.
void Setup::SlotXpsGetClosestServers(const bool success, const CServerList &servers, const QString &context,
                                     const QString &)
{
    if (success) {
        // While this is false, on_cmbDataServer_currentIndexChanged ignores the index changes that
        // the rebuilding causes.
        m_listFilled = false;
        m_locationKeys.clear();
        m_locationServers.clear();
        const auto addServer = [this](const CServer &server) {
            // The map's size before the insertion is the next free index, so keys run from 0
            // without gaps and match the rows of the combo box.
            const int index = m_locationServers.size();
            m_locationKeys.insert(index, server.name);
            m_locationServers.insert(index, server);
        };
        addServer(m_defaultLocation);
        CServer test;
        bool hasTest = false;
        for (const CServer &server : servers) {
            // The test server is held back and added last, in whatever case its name is written.
            // Given test, East, West, the order becomes default 0, East 1, West 2, test 3.
            if (server.name.compare(QLatin1String("test"), Qt::CaseInsensitive) == 0) {
                test = server;
                hasTest = true;
            } else {
                addServer(server);
            }
        }
        if (hasTest)
            addServer(test);
        if (m_ui)
            fillDataServerList();
        // Has to be true before the stored location is restored below; otherwise the change of
        // index would be ignored and the data server not set.
        m_listFilled = true;
        if (Pref *location = Pref::setCallback(networkKey("pref_location"), new TCallback<Setup>(this, &Setup::locationHook))) {
            if (m_ui) {
                // With a form the widget is updated from the preference. Without one, the hook
                // finds the index and the slot is called directly, but not for 0, the default
                // entry, which a combo box would already be showing.
                location->updateWidget();
            } else if (const int index = locationHook(QString(), QVariant(), location->value(), QVariant(), 1).toInt()) {
                // What the list's combo box does when it moves from "Automatic" to the stored one.
                on_cmbDataServer_currentIndexChanged(index);
            }
        }

        QString link;
        int width = 0;
        int height = 0;
        splitHowToUrl(Xps::instance()->hvUrl(), link, width, height);
        emit SignalGotHVUrl(link, width, height);
    }
    // The room page's own request for the list tests nothing.
    if (context == RoomPageContext)
        return;
    const long hr = Xps::instance()->startConnectivityTest(context, this);
    if (KR_FAILED(hr)) {
        // No test server to ask: the test has failed.
        bool keep = false;
        // A test that cannot start is reported through the slot for test results, so it is handled
        // like one that ran and failed.
        SlotXpsTestNetwork(false, QString(), context, keep);
    }
}

void Setup::fillDataServerList()
{
    const bool filled = m_listFilled;
    // Clearing and adding items moves the current row, which must not count as a choice. The
    // former value is put back afterwards: still false during a rebuild, true when an existing
    // list is shown again.
    m_listFilled = false;
    m_ui->cmbDataServer->clear();
    // The map is walked in key order, so row n of the box is server n of the map.
    for (const CServer &server : qAsConst(m_locationServers))
        m_ui->cmbDataServer->addItem(server.description);
    m_listFilled = filled;
}

// Nonzero direction turns a stored name into its row, with 0 for a name not in the list. Zero
// turns a row into the name to store, and also stores the server's id and description and sets the
// data server; an unknown row gives an empty name and changes nothing else.
QVariant Setup::locationHook(const QString &, const QVariant &, const QVariant &value, const QVariant &, int direction)
{
    if (direction) {
        const QString name = value.toString();
        for (auto it = m_locationKeys.constBegin(); it != m_locationKeys.constEnd(); ++it) {
            if (it.value() == name)
                return it.key();
        }
        return 0;
    }
    const int index = value.toInt();
    if (!m_locationServers.contains(index))
        return QString();
    const CServer server = m_locationServers.value(index);
    Pref::set(networkKey("pref_locationId"), server.id, false);
    Pref::set(networkKey("pref_locationDesc"), server.description, false);
    Xps::instance()->setDataServer(server);
    return server.name;
}

void Setup::on_cmbDataServer_currentIndexChanged(int index)
{
    if (!m_listFilled || !m_locationServers.contains(index))
        return;
    const CServer server = m_locationServers.value(index);
    Pref::set(networkKey("pref_locationId"), server.id, false);
    Pref::set(networkKey("pref_locationDesc"), server.description, false);
    // The user's information is sent only when the data server was accepted, which a result of 0
    // means.
    if (Xps::instance()->setDataServer(server) == 0)
        sendMyInfo();
}

void Setup::on_radioUdpPortRandom_toggled(bool checked)
{
    // Zero is the value voipPortHook shows as random. The button being unchecked writes nothing,
    // leaving that to its partner.
    if (checked)
        Pref::set(networkKey("pref_voipPort"), 0, false);
}

void Setup::on_radioUdpPortSpecific_toggled(bool checked)
{
    if (checked)
        Pref::set(networkKey("pref_voipPort"), 4444, false);
}

void Setup::on_cmbProxyType_currentIndexChanged(int index)
{
    // The addresses can be edited only with the third entry chosen; with another entry the fields
    // are greyed but keep their text.
    for (QLineEdit *e : {ui()->editProxyHttpAddress, ui()->editProxyHttpPort, ui()->editProxyHttpsAddress,
                         ui()->editProxyHttpsPort})
        e->setEnabled(index == 2);
}

// Eight bits to the byte and 1024 to the unit, rounded down: 16000 gives 125, and anything below
// 128 gives 0.
qint64 Setup::uploadSpeedKbps() const { return m_uploadSpeed * 8 / 1024; }

// Indexes 1 to 3 are a fixed choice; any other index falls back on the measured speed.
int Setup::speedClass(int index) const
{
    switch (index) {
    case 1:
        return SpeedSlow;
    case 2:
        return SpeedMedium;
    case 3:
        return SpeedFast;
    default:
        break;
    }
    const qint64 kbps = uploadSpeedKbps();
    // Zero, as when nothing has been measured, and values of 2^32 or more are not used as a
    // measurement and count as fast. In between, 55 is slow, 56 and 127 are medium and 128 is
    // fast.
    if (kbps == 0 || kbps >= (qint64(1) << 32))
        return SpeedFast;
    if (kbps < 56)
        return SpeedSlow;
    if (kbps < 128)
        return SpeedMedium;
    return SpeedFast;
}

Setup::ESpeed Setup::networkSpeed() const { return ESpeed(speedClass(Pref::getInt(networkKey("pref_networkSpeedIndex")))); }

void Setup::scheduleNetworkInit(bool pending, int ms)
{
    m_networkInitPending = pending;
    QTimer::singleShot(ms, this, &Setup::SlotNetworkInit);
}

// Slashes go first and the scheme next, since the colon after the scheme would otherwise be taken
// for the one before the port. What then reads "http:proxy1:8080" becomes "proxy1" and 8080.
void Setup::splitProxyAddress(QString &text, int &port)
{
    text.remove(QLatin1Char('/'));
    text.remove(QLatin1Char('\\'));
    if (text.startsWith(QLatin1String("https:"), Qt::CaseInsensitive))
        text.remove(0, 6);
    if (text.startsWith(QLatin1String("http:"), Qt::CaseInsensitive))
        text.remove(0, 5);
    const int colon = text.indexOf(QLatin1Char(':'));
    // Without a colon the caller's port stands, so the separate port preference applies. With one,
    // the text after it wins, and "proxy1:abc" gives port 0.
    if (colon >= 0) {
        bool ok = false;
        const int n = text.mid(colon + 1).toInt(&ok, 10);
        port = ok ? n : 0;
        text.truncate(colon);
    }
}

// Carries the preferences to the proxy list. The addresses are split on local copies, so the
// preferences keep the text as it was entered.
void Setup::applyProxySettings()
{
    QString http = Pref::getString(networkKey("pref_proxyHttpAddress"), false);
    int httpPort = Pref::getInt(networkKey("pref_proxyHttpPort"), false);
    QString https = Pref::getString(networkKey("pref_proxyHttpsAddress"), false);
    int httpsPort = Pref::getInt(networkKey("pref_proxyHttpsPort"), false);
    splitProxyAddress(http, httpPort);
    splitProxyAddress(https, httpsPort);
    const int mode = Pref::getInt(networkKey("pref_proxyConfig"), false);
    KrLog::log(QStringLiteral("(%1)  http://%2:%3  https://%4:%5").arg(mode).arg(http).arg(httpPort).arg(https).arg(httpsPort),
               0);
    KrProxyList::setSpecific(mode, http, httpPort, https, httpsPort);
    emit SignalNewProxy();
}

// The opposite way to applyProxySettings: the proxy list's values are copied into the preferences.
void Setup::loadProxySettings()
{
    int mode = 0;
    if (KR_SUCCEEDED(KrProxyList::proxyMode(&mode)))
        Pref::set(networkKey("pref_proxyConfig"), mode, false);
    const char *hosts[] = {"pref_proxyHttpAddress", "pref_proxyHttpsAddress"};
    const char *ports[] = {"pref_proxyHttpPort", "pref_proxyHttpsPort"};
    for (int i = 0; i < 2; ++i) {
        KrProxyInfo *info = nullptr;
        // Index 1 asks for the https proxy, 0 for the http one, matching the order of the two key
        // arrays. If there is none, both its preferences keep their values.
        if (KR_SUCCEEDED(KrProxyList::specificProxy(i == 1, &info)) && info) {
            Pref::set(networkKey(hosts[i]), info->effectiveHost(), false);
            Pref::set(networkKey(ports[i]), int(info->effectivePort()), false);
        }
    }
    emit SignalNewProxy();
}
