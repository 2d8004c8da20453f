/*
 * Shows one web page in a small fixed-size window and lets it dial. setUrl starts a load; when the
 * page's window object is made, BrowserEvents has the bridge attached, and a dial signal from the
 * bridge goes through SlotDialNowCalled to the host. Authentication requests from the network
 * manager are answered by m_credentials, whose counter a successful load clears. When there is no
 * engine, m_view is a plain label and m_web is null, so each engine call is guarded by m_web.
 */
#include "qmlui/web/krsplashscreen.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtNetwork/QAuthenticator>
#include <QtNetwork/QNetworkReply>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "app/core/kr.h"
#include "qmlui/web/ikrpagebridgehost.h"
#include "qmlui/web/krnetworkmanager.h"
#include "qmlui/web/krwebengine.h"
#include "qmlui/web/webviewbridgeobject.h"

namespace {
const QString ShowAtStartKey = QStringLiteral("pref_splashShowAtStart");
}

// Passes the browser's reports on to the window; it holds a bare pointer, which stays valid
// because the window owns this object.
struct KrSplashScreen::BrowserEvents final : IKrWebBrowserEvents
{
    explicit BrowserEvents(KrSplashScreen *screen) : m_screen(screen) {}
    void windowObjectCleared() override { m_screen->SlotJavaScriptWindowObjectCleared(); }
    void loadFinished(bool ok) override
    {
        // A failed load keeps the count, so repeated refusals still add up to the limit.
        if (ok)
            m_screen->m_credentials.reset();
    }

    KrSplashScreen *const m_screen;
};

KrSplashScreen::KrSplashScreen(QWidget *mainWindow) : QWidget(mainWindow, Qt::Window | Qt::BypassGraphicsProxyWidget)
{
    m_layout = new QGridLayout(this);
    // Without the web engine (its module missing or refused: the loader logged why) the window
    // tells so in the page's place.
    m_web = KrWebEngine::engine();
    // Made before the browser, which is given the pointer at creation and reports to it from then
    // on.
    m_events = std::make_unique<BrowserEvents>(this);
    if (m_web) {
        m_view = m_web->createBrowser(this, m_events.get());
    } else {
        auto *notice = new QLabel(KrWebEngine::unavailableText(), this);
        notice->setAlignment(Qt::AlignCenter);
        notice->setWordWrap(true);
        notice->setMargin(24);
        m_view = notice;
    }
    m_showAtStart = new QCheckBox(tr("Show At Start"), this);
    m_close = new QPushButton(this);
    m_bridge.reset(new WebViewBridgeObject);

    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo2.png")));

    m_network = new KrNetworkManager(this);
    if (m_web) {
        m_web->setPage(m_view, KrWebEngine::PageKind::Plain);
        m_web->setNetwork(m_view, m_network);
        m_web->setHtml(m_view, QStringLiteral("Loading..."));
    }

    m_close->setIcon(QIcon(QStringLiteral(":/Images/Resources/cross-remove.png")));
    m_close->setFlat(true);
    // Must come before the window's size is set, which reads this height.
    m_close->setFixedSize(24, 24);
    setFixedSize(612, m_close->height() + 412);

    // Set before toggled is connected, so restoring the stored choice does not write it back to
    // the settings.
    m_showAtStart->setChecked(showsAtStart());

    m_layout->setContentsMargins(6, 6, 6, 6);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_view, 0, 0, 1, 2);
    m_layout->addWidget(m_showAtStart, 1, 0, Qt::AlignLeft);
    m_layout->addWidget(m_close, 1, 1, Qt::AlignRight);

    connect(m_showAtStart, &QCheckBox::toggled, this, &KrSplashScreen::SlotCheckShowAtStart);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_network, &QNetworkAccessManager::authenticationRequired, this, &KrSplashScreen::SlotAuthenticationRequired);
    connect(m_bridge.get(), &WebViewBridgeObject::SignalDialCode, this, &KrSplashScreen::SlotDialNowCalled);

    m_view->setContextMenuPolicy(Qt::NoContextMenu);
}

// The members are destroyed before QWidget deletes its children, so without the explicit delete
// the view would outlive both m_events and m_bridge.
KrSplashScreen::~KrSplashScreen()
{
    // The page goes before the bridge it may still call.
    delete m_view;
}

QWebView *KrSplashScreen::webView() const { return m_web ? m_web->view(m_view) : nullptr; }

void KrSplashScreen::setUrl(const QString &address)
{
    // Recorded even when the check below skips the load, so currentUrl() can differ from the page
    // on show.
    m_currentUrl = address;
    if (address.contains(QLatin1String("undefined")))
        return;
    if (m_web)
        m_web->load(m_view, QUrl(address));
    // The bridge is added when the new page's window object is made (a trusted page only).
}

// Adds the 6-pixel margins on both sides and the 24-pixel button row: a 600 by 400 page gives a
// 612 by 436 window, the size the constructor sets.
void KrSplashScreen::setContentSize(int width, int height) { setFixedSize(width + 12, height + m_close->height() + 12); }

void KrSplashScreen::hideControls()
{
    m_showAtStart->hide();
    m_close->hide();
}

bool KrSplashScreen::isShowAtStart() const { return m_showAtStart->isChecked(); }

bool KrSplashScreen::showsAtStart() { return Kr::settingBool(ShowAtStartKey, true); }

void KrSplashScreen::SlotCheckShowAtStart(bool on) { Kr::setSetting(ShowAtStartKey, on); }

void KrSplashScreen::SlotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // Nothing given (not signed in, another origin, too many refusals): the page gets the refusal.
    m_credentials.answer(reply, authenticator);
}

void KrSplashScreen::SlotJavaScriptWindowObjectCleared()
{
    // The frame is fetched anew and the bridge attached again each time, because a fresh window
    // object has lost the properties added to the old one.
    if (m_web)
        m_bridge->attachTo(m_web->mainFrame(m_view));
}

void KrSplashScreen::SlotDialNowCalled(const QString &code)
{
    // The signal is callable from any script that holds the bridge: check the page again.
    if (!m_bridge->pageTrusted() || !WebViewBridgeObject::host())
        return;
    // Hidden before the call, since browserDial may put a question to the user.
    hide();
    WebViewBridgeObject::host()->browserDial(code);
}

void KrSplashScreen::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Measured from the frame, which move() places: the pointer keeps its spot on the window.
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void KrSplashScreen::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void KrSplashScreen::mouseMoveEvent(QMouseEvent *event)
{
    // With the frame at (100,100) and a press at (130,140) the offset is (30,40); a pointer at
    // (230,190) then moves the frame to (200,150).
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
    else
        QWidget::mouseMoveEvent(event);
}

// Places the window at each show, so an earlier drag is not kept. The main window's centre counts
// only if it lies on the virtual desktop, which spans the screens. For example, with a 1920 by
// 1080 desktop at the origin and a main window centred at (2500,500), the desktop's centre
// (959,539) is used, and a 612 by 436 window goes to (653,321).
void KrSplashScreen::showEvent(QShowEvent *event)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    QPoint centre = desktop.center();
    if (QWidget *main = parentWidget()) {
        const QPoint mainCentre = main->geometry().center();
        if (desktop.contains(mainCentre))
            centre = mainCentre;
    }
    move(centre - QPoint(width() / 2, height() / 2));
    QWidget::showEvent(event);
    m_shownOnce = true;
}

#include "moc_krsplashscreen.cpp"
