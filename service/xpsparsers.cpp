// The reply parsers: records out of one reply body. Every list walks its items with one reader
// whose position only moves forward, so a reply is read in time linear in its size.

#include "service/xps.h"

#include <QtCore/QUuid>
#include <QtCore/QXmlStreamReader>

#include "platform/krhresult.h"
#include "service/xpsreader.h"

QString Xps::readText(const QString &name, const QString &text, const QString &def)
{
    return XpsReader(text).text(name, def);
}

// Unlike readText, this keeps entities and inner tags as they stand, which is what a caller needs
// when the result is to be parsed again.
QString Xps::readRawText(const QString &name, const QString &text, const QString &def)
{
    return XpsReader(text).raw(name, def);
}

// Returns the first element's trimmed content and cuts the text after its closing tag, so whatever
// stood before the element goes too. With the name "a", the text "x<a>1</a>y" yields "1" and
// becomes "y".
QString Xps::takeText(const QString &name, QString &text)
{
    XpsReader reader(text);
    const QString item = reader.take(name);
    // An empty element also yields an empty string, but it has been consumed. The shorter
    // remainder tells it from a missing element, for which the caller's text must stay untouched.
    if (!item.isEmpty() || reader.remaining().size() != text.size())
        text = reader.remaining();
    return item;
}

// "true" in any letter case and "1" mean true, and other non-empty text means false. The default
// applies to a missing element and to an empty one.
bool Xps::readBool(const QString &name, const QString &text, bool def)
{
    return XpsReader(text).boolean(name, def);
}

// Besides decimal numbers, "true" reads as 1 and "false" as 0. Text that is no number gives the
// default.
int Xps::readInt(const QString &name, const QString &text, int def)
{
    return XpsReader(text).integer(name, def);
}

// The default covers a missing element only. One that is present but empty, malformed or out of
// range reads as 0, so "70000" gives 0 and not def.
quint16 Xps::readU16(const QString &name, const QString &text, quint16 def)
{
    return XpsReader(text).u16(name, def);
}

// As with readU16, the default stands in for a missing element only, and unreadable content gives
// 0.
qint64 Xps::readI64(const QString &name, const QString &text, qint64 def)
{
    return XpsReader(text).i64(name, def);
}

quint64 Xps::readU64(const QString &name, const QString &text, quint64 def)
{
    return XpsReader(text).u64(name, def);
}

namespace {
// HTML entity names (&nbsp; and the like) that the reply never declares stand for nothing.
class SkipUndeclaredEntities : public QXmlStreamEntityResolver
{
public:
    QString resolveUndeclaredEntity(const QString &) override { return QLatin1String(""); }
};
} // namespace

// Read as a stream rather than built into a tree: a reply nested however deep costs no stack,
// and it is still refused as a whole when it is not well-formed.
QString Xps::readDocumentText(const QString &name, const QString &text, const QString &def)
{
    QXmlStreamReader xml(text);
    // Names are compared as written, prefix included, and a prefix that the reply never declares
    // does not count as an error.
    xml.setNamespaceProcessing(false);
    SkipUndeclaredEntities entities;
    // The reader does not own the resolver and keeps a pointer to it, so the object has to outlive
    // the loop below.
    xml.setEntityResolver(&entities);
    QString found;
    bool have = false;
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // Only a child of the document element counts; its text is that of all it contains.
            if (++depth == 2 && !have && xml.qualifiedName() == name) {
                // This call reads on through the element's own end tag, so the EndElement case
                // never sees it. The depth has to be lowered by hand here, or later siblings would
                // be counted one level too deep and the document's end would not bring it back to
                // 0.
                found = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                have = true;
                --depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // The loop goes on to the end after a match because a later error must still discard the
    // value: "<r><a>x</a></s>" gives def although "a" was read. An element that is present but
    // empty gives an empty string, not def.
    return !xml.hasError() && have ? found : def;
}

// Appends to the list without clearing it and adds each queue to the account's queueCount, which
// readAccount sets back to 0. Returns KR_S_FALSE when no queue was found, which is still a success
// code, so test for KR_S_OK to learn whether there were some.
long Xps::readVoiceQueues(const QString &text, CVoipQueueList &out)
{
    long result = KR_S_FALSE;
    // The search is confined to the content of "qs", so a "q" element elsewhere in the reply is
    // not taken for a queue. Without a "qs" the inner reader is empty and the callback never runs.
    XpsReader(XpsReader(text).raw(QStringLiteral("qs"))).forEach(QStringLiteral("q"), [&](const QString &item) {
        const XpsReader r(item);
        CVoipQueue q;
        ++m_account.queueCount;
        q.i = r.text(QStringLiteral("i"));
        q.d = r.text(QStringLiteral("d"));
        q.n = r.text(QStringLiteral("n"));
        q.ac = r.integer(QStringLiteral("ac"), 0);
        q.vm = r.text(QStringLiteral("vm"));
        q.l = r.boolean(QStringLiteral("l"), false);
        q.vc = r.integer(QStringLiteral("vc"), 0);
        q.vco = r.integer(QStringLiteral("vco"), 0);
        q.hc = r.integer(QStringLiteral("hc"), 0);
        out.append(q);
        result = KR_S_OK;
    });
    return result;
}

void Xps::announceVoiceQueues(const QString &text)
{
    CVoipQueueList list;
    readVoiceQueues(text, list);
    // The signal goes out even when the list is empty, and after the reading, so the account it
    // carries has the updated queueCount.
    emit SignalXpsVoiceQueues(m_account, list);
}

// Takes the "r" elements straight from the body, with no enclosing list element. The walk ends at
// the first empty one, so records after it are not read.
CPlannedSessionVector Xps::readMeetings(const QString &body)
{
    CPlannedSessionVector out;
    XpsReader(body).forEach(QStringLiteral("r"), [&out](const QString &item) {
        const XpsReader r(item);
        CPlannedSession m;
        m.i = r.u64(QStringLiteral("i"), 0);
        m.n = r.text(QStringLiteral("n"));
        m.p = r.text(QStringLiteral("p"));
        m.cd = r.boolean(QStringLiteral("cd"), false);
        m.ce = r.boolean(QStringLiteral("ce"), false);
        m.pn = r.boolean(QStringLiteral("pn"), false);
        m.v = r.boolean(QStringLiteral("v"), false);
        m.vtn = r.integer(QStringLiteral("vtn"), 0);
        m.unmuteSelf = r.boolean(QStringLiteral("unmuteSelf"), false);
        m.vi = r.integer(QStringLiteral("vi"), 0);
        m.vf = r.text(QStringLiteral("vf"));
        m.vp = r.text(QStringLiteral("vp"));
        m.vn = r.text(QStringLiteral("vn"));
        m.vg = r.text(QStringLiteral("vg"));
        m.l = r.boolean(QStringLiteral("l"), false);
        m.pr = r.boolean(QStringLiteral("pr"), false);
        m.pu = r.boolean(QStringLiteral("pu"), false);
        m.s = r.integer(QStringLiteral("s"), 0);
        m.o = r.boolean(QStringLiteral("o"), false);
        m.open = r.boolean(QStringLiteral("open"), false);
        m.d = r.text(QStringLiteral("d"));
        m.cvn = r.text(QStringLiteral("cvn"));
        m.cvg = r.text(QStringLiteral("cvg"));
        // Goes through toInt instead of integer(), so "true" gives 0 here rather than 1, as does
        // missing or non-numeric text.
        m.curSeat = r.text(QStringLiteral("curSeat")).toInt();
        m.curMod = r.text(QStringLiteral("curMod"));
        // It is enough that "true" occurs somewhere in the text: "True,false" counts as recording,
        // whereas boolean() would reject it.
        m.curRec = r.text(QStringLiteral("curRec")).contains(QLatin1String("true"), Qt::CaseInsensitive);
        // Receives the whole record, so it has to come after the fields have been filled.
        CPlannedSession::updateDialInText(m);
        out.append(m);
    });
    return out;
}

CRecordedSessionVector Xps::readRecordings(const QString &body)
{
    CRecordedSessionVector out;
    // raw() keeps the inner tags of "records"; text() would drop them as markup and leave no
    // "record" to walk through.
    XpsReader(XpsReader(body).raw(QStringLiteral("records")))
        .forEach(QStringLiteral("record"), [&out](const QString &item) {
            const XpsReader r(item);
            CRecordedSession s;
            s.h = r.text(QStringLiteral("h"));
            s.n = r.text(QStringLiteral("n"));
            s.t = r.i64(QStringLiteral("t"), 0);
            s.pw = r.text(QStringLiteral("pw"));
            s.d = r.text(QStringLiteral("d"));
            s.u = r.text(QStringLiteral("u"));
            s.ac = r.text(QStringLiteral("ac"));
            s.trash = r.boolean(QStringLiteral("trash"), false);
            s.locked = r.boolean(QStringLiteral("locked"), false);
            // This flag and the next count as set when the reply leaves them out, unlike the other
            // flags of the record.
            s.hd = r.boolean(QStringLiteral("hd"), true);
            s.hv = r.boolean(QStringLiteral("hv"), true);
            s.au = r.boolean(QStringLiteral("au"), false);
            s.cr = r.text(QStringLiteral("cr"));
            s.o = r.boolean(QStringLiteral("o"), false);
            s.mp = r.boolean(QStringLiteral("mp"), false);
            // "a,b" gives two entries. A missing or empty element gives a list holding one empty
            // string, not an empty list, so its size alone does not tell whether there are shares.
            s.shares = r.text(QStringLiteral("shares")).split(QLatin1Char(','));
            out.append(s);
        });
    return out;
}

// Works like readRecordings, with one more list nested inside each record. Numeric ids that are
// missing or unreadable come out as 0.
CArchiveList Xps::readArchives(const QString &body)
{
    CArchiveList out;
    XpsReader(XpsReader(body).raw(QStringLiteral("records")))
        .forEach(QStringLiteral("record"), [&out](const QString &item) {
            const XpsReader r(item);
            CArchive a;
            a.id = r.u64(QStringLiteral("id"), 0);
            a.h = r.text(QStringLiteral("h"));
            a.oid = r.u64(QStringLiteral("oid"), 0);
            a.gid = r.u64(QStringLiteral("gid"), 0);
            a.on = r.text(QStringLiteral("on"));
            a.of = r.text(QStringLiteral("of"));
            a.ou = r.text(QStringLiteral("ou"));
            a.n = r.text(QStringLiteral("n"));
            a.fn = r.text(QStringLiteral("fn"));
            a.s = r.i64(QStringLiteral("s"), 0);
            a.desc = r.text(QStringLiteral("desc"));
            a.date = r.text(QStringLiteral("date"));
            // The nested list gets a reader of its own, which leaves the record's reader where it
            // is. Each entry is stored trimmed but with its entities undecoded.
            XpsReader(r.raw(QStringLiteral("ms"))).forEach(QStringLiteral("mac"), [&a](const QString &mac) {
                a.ms.append(mac);
            });
            out.append(a);
        });
    return out;
}

CVoiceParticipantList Xps::readVoiceParticipants(const QString &body)
{
    CVoiceParticipantList out;
    XpsReader(body).forEach(QStringLiteral("p"), [&out](const QString &item) {
        const XpsReader r(item);
        CVoiceParticipant p;
        p.c = r.text(QStringLiteral("c"));
        p.i = r.text(QStringLiteral("i"));
        p.n = r.text(QStringLiteral("n"));
        p.m = r.boolean(QStringLiteral("m"), false);
        // Missing or malformed text gives a null QUuid, which the test below relies on.
        p.g = QUuid::fromString(r.text(QStringLiteral("g")));
        if (p.g.isNull()) {
            // A participant without a usable "g" may carry its GUID as the name. The GUID then
            // becomes the identity and the name is replaced by the marker "$:". A name that is no
            // GUID is kept, and "g" stays null.
            const QUuid fromName = QUuid::fromString(p.n);
            if (!fromName.isNull()) {
                p.g = fromName;
                p.n = QStringLiteral("$:");
            }
        }
        out.append(p);
    });
    return out;
}

// The body is itself the record, not a list. Absent elements leave empty strings and nothing
// reports a failure, so the caller has to judge from the fields whether there was a result.
CFour11 Xps::readFour11(const QString &body)
{
    const XpsReader r(body);
    CFour11 f;
    f.id = r.text(QStringLiteral("id"));
    f.cnam = r.text(QStringLiteral("cnam"));
    f.number = r.text(QStringLiteral("number"));
    f.company = r.text(QStringLiteral("company"));
    f.fname = r.text(QStringLiteral("fname"));
    f.lname = r.text(QStringLiteral("lname"));
    f.type = r.text(QStringLiteral("type"));
    f.city = r.text(QStringLiteral("city"));
    f.state = r.text(QStringLiteral("state"));
    f.zip = r.text(QStringLiteral("zip"));
    f.country = r.text(QStringLiteral("country"));
    f.show = r.text(QStringLiteral("show"));
    return f;
}

// Overwrites the fields named below and leaves the others alone. In particular accessCode and
// encrypted are not read from the reply: handleSessionGuid sets the first before this call and the
// second after it.
void Xps::readActiveSession(const QString &body, CActiveSession &s)
{
    const XpsReader r(body);
    const auto t = [&r](const char *name) { return r.text(QLatin1String(name)); };
    const auto b = [&r](const char *name, bool def = false) { return r.boolean(QLatin1String(name), def); };
    const auto i = [&r](const char *name) { return r.integer(QLatin1String(name), 0); };
    s.pin = t("pin");
    s.title = t("title");
    s.fm = b("fm");
    s.cid = b("cid");
    s.v = b("v");
    s.vt = i("vt");
    s.lvRecordUserId = t("lvRecordUserId");
    s.ar = b("ar");
    s.rec = b("rec");
    // Absent elements keep the record's own defaults: no known duration, the full speed class.
    s.recduration = r.integer(QStringLiteral("recduration"), -1);
    s.vf = t("vf");
    s.moj = b("moj");
    s.unmuteSelf = b("unmuteSelf");
    s.cvn = t("cvn");
    s.cvn2 = t("cvn2");
    s.cvnCustom = t("cvnCustom");
    s.cvnAll = t("cvnAll");
    s.cvg = t("cvg");
    s.vp = t("vp");
    s.l = b("l");
    s.pr = b("pr");
    s.prlm = b("prlm");
    s.pu = b("pu");
    s.s = r.integer(QStringLiteral("s"), 2);
    s.app = t("app");
    s.ipdns = t("ipdns");
    s.ip = t("ip");
    s.natip = t("natip");
    s.ip2 = t("ip2");
    s.port = i("port");
    s.adv = b("adv");
    s.voipdns = t("voipdns");
    s.voipip = t("voipip");
    s.voippin = t("voippin");
    s.guid = t("guid");
    s.host = b("host");
    s.mod = b("mod");
    s.modLim = b("modLim");
    s.valGuest = b("valGuest");
    s.clientGuid = t("clientGuid");
    s.userType = i("userType");
    s.alias = t("alias");
    s.msg = t("msg");
    s.recLimitControl = b("recLimitControl");
    // This permission and the three after it are granted when the element is absent. Text other
    // than "true" or "1", such as "no", withdraws them.
    s.canSupAsk = b("canSupAsk", true);
    s.canSupOffer = b("canSupOffer", true);
    s.canRC = b("canRC", true);
    s.canMakePresenter = b("canMakePresenter", true);
    // A missing or malformed id is replaced by a new random one, so clientGuid always parses as a
    // GUID afterwards. Reading the same reply twice can therefore give two different ids.
    if (QUuid::fromString(s.clientGuid).isNull())
        s.clientGuid = QUuid::createUuid().toString();
    s.replyFlag = false;
    // Read from the same element as userType, so the two start out equal.
    s.userTypeCopy = i("userType");
}

// Fills the record from a sign-in reply without clearing it first. The validated flag, server and
// skinName are not set here; handleValidation provides them around this call.
void Xps::readAccount(const QString &body, CAccountInfo &a)
{
    const XpsReader r(body);
    const auto t = [&r](const char *name) { return r.text(QLatin1String(name)); };
    const auto b = [&r](const char *name, bool def = false) { return r.boolean(QLatin1String(name), def); };
    a.createAdhoc = b("createAdhoc");
    // The meaning is inverted: a reply without "guestaccount" describes a host.
    a.isHost = !b("guestaccount");
    a.id = t("id");
    a.fm = b("fm");
    a.mid = t("mid");
    a.ge = b("ge");
    // Falls back to "ge", which therefore has to be read first. With ge true and no "sal" element,
    // sal becomes true.
    a.sal = b("sal", a.ge);
    a.username = t("username");
    a.email = a.username;
    a.password = t("password");
    a.st = b("st");
    a.firstname = t("firstname");
    a.lastname = t("lastname");
    a.company = t("company");
    a.title = t("title");
    a.phone = t("phone");
    // "tq" replaces a missing element only. An empty one leaves the skin empty, and
    // handleValidation deals with that case.
    a.skin = r.text(QStringLiteral("skin"), QStringLiteral("tq"));
    a.voipdns = t("voipdns");
    a.voipip = t("voipip");
    a.voipEnabled = b("voipEnabled");
    a.voipTelephone = b("voipTelephone");
    a.voipToll = b("voipToll");
    a.voipTollfree = b("voipTollfree");
    a.voipMailbox = b("voipMailbox");
    a.voipUser = t("voipUser");
    a.voipPassword = t("voipPassword");
    a.voipCallerid = t("voipCallerid");
    // readVoiceQueues counts upwards from here, so the queues must be read after the account.
    a.queueCount = 0;
    a.alias = t("alias");
    a.fixedAlias = t("fixedAlias");
    a.isActive = b("isActive");
    a.seats = r.integer(QStringLiteral("seats"), 0);
    a.premium = b("premium");
    a.wb = b("wb");
    // Needs a direct child of the document element, with the text of everything nested in it. A
    // body that is not well-formed XML leaves this field empty, while the other fields are still
    // read by literal tag.
    a.urlsync_snr = readDocumentText(QStringLiteral("urlsync_snr"), body);
    a.basic = t("basic");
    a.toll = t("toll");
    a.tollfree = t("tollfree");
    a.backup = t("backup");
    a.s = r.integer(QStringLiteral("s"), 0);
    a.pr = b("pr");
    a.l = b("l");
    a.pu = b("pu");
    a.optJoinNoVoip = b("optJoinNoVoip");
    a.locationId = r.integer(QStringLiteral("OS_ID"), 0);
    a.sesurl = t("sesurl");
    a.msg = t("msg");
    a.account = t("account");
}

// The order of the reads matters. take() moves the reader past the element it returns, while
// text() searches from the current position without moving, so "url" is looked for after
// "filename" and the two version limits after "size". A missing element does not move the
// position.
void Xps::readModuleInfo(const QString &body, CFileInfo &info)
{
    XpsReader r(body);
    info.module = r.text(QStringLiteral("module"));
    info.filename = r.take(QStringLiteral("filename"));
    info.url = r.text(QStringLiteral("url"));
    info.version = r.take(QStringLiteral("version"));
    info.lastModified = r.take(QStringLiteral("last-modified"));
    // Missing or non-numeric text gives a size of 0.
    info.size = r.take(QStringLiteral("size")).toLongLong();
    info.minversion = r.text(QStringLiteral("minversion"));
    info.recversion = r.text(QStringLiteral("recversion"));
}
