#pragma once
// sipp scenarios the SIP engine tests use.

#include <QtCore/QString>

namespace SipScenarios {

// Answers the INVITE with 'code' at once. 401 and 407 carry a challenge, and the retry with the
// caller's credentials is refused the same way.
inline QString answerWithCode(int code, const QString &reason)
{
    QString challenge;
    if (code == 401)
        challenge = QStringLiteral("WWW-Authenticate: Digest realm=\"test\", nonce=\"0123456789abcdef\"\n");
    else if (code == 407)
        challenge = QStringLiteral("Proxy-Authenticate: Digest realm=\"test\", nonce=\"0123456789abcdef\"\n");
    const QString answer = QStringLiteral(R"(  <recv request="INVITE"/>
  <send><![CDATA[
SIP/2.0 %1 %2
[last_Via:]
[last_From:]
[last_To:];tag=[pid]SIPpTag01[call_number]
[last_Call-ID:]
[last_CSeq:]
%3Content-Length: 0

]]></send>
  <recv request="ACK"/>
)").arg(code).arg(reason, challenge);
    return QStringLiteral(R"(<?xml version="1.0" encoding="ISO-8859-1" ?>
<scenario name="code">
%1</scenario>
)").arg(challenge.isEmpty() ? answer : answer + answer + answer);
}

// Rings, answers 200 with audio sent to rtpPort (PCMU, and telephone events when asked), takes
// 'infos' INFO requests, then waits for the caller's BYE.
inline QString answerCall(int rtpPort, bool telephoneEvents, int infos)
{
    QString infoSteps;
    for (int i = 0; i < infos; ++i)
        infoSteps += QStringLiteral(R"(  <recv request="INFO"/>
  <send><![CDATA[
SIP/2.0 200 OK
[last_Via:]
[last_From:]
[last_To:]
[last_Call-ID:]
[last_CSeq:]
Content-Length: 0

]]></send>
)");
    // Telephone events answered with the number the offer gave them, as a real peer does.
    const QString media = telephoneEvents ? QStringLiteral("m=audio %1 RTP/AVP 0 [$te]\na=rtpmap:0 PCMU/8000\n"
                                                           "a=rtpmap:[$te] telephone-event/8000\na=fmtp:[$te] 0-15")
                                                .arg(rtpPort)
                                          : QStringLiteral("m=audio %1 RTP/AVP 0\na=rtpmap:0 PCMU/8000").arg(rtpPort);
    return QStringLiteral(R"(<?xml version="1.0" encoding="ISO-8859-1" ?>
<scenario name="answer">
  <recv request="INVITE" rrs="true">
    <action>
      <ereg regexp="a=rtpmap:([0-9]+) telephone-event/8000" search_in="body" check_it="false" assign_to="all,te"/>
    </action>
  </recv>
  <Reference variables="all,te"/>
  <send><![CDATA[
SIP/2.0 180 Ringing
[last_Via:]
[last_From:]
[last_To:];tag=[pid]SIPpTag01[call_number]
[last_Call-ID:]
[last_CSeq:]
Contact: <sip:[local_ip]:[local_port];transport=[transport]>
Content-Length: 0

]]></send>
  <send retrans="500"><![CDATA[
SIP/2.0 200 OK
[last_Via:]
[last_From:]
[last_To:];tag=[pid]SIPpTag01[call_number]
[last_Call-ID:]
[last_CSeq:]
Contact: <sip:[local_ip]:[local_port];transport=[transport]>
Content-Type: application/sdp
Content-Length: [len]

v=0
o=peer 1 1 IN IP4 127.0.0.1
s=-
c=IN IP4 127.0.0.1
t=0 0
%1

]]></send>
  <recv request="ACK"/>
%2  <recv request="BYE"/>
  <send><![CDATA[
SIP/2.0 200 OK
[last_Via:]
[last_From:]
[last_To:]
[last_Call-ID:]
[last_CSeq:]
Content-Length: 0

]]></send>
</scenario>
)").arg(media, infoSteps);
}

// A peer's INVITE to the service, with audio (PCMU), and the provisional answers it may get.
inline QString peerInvite()
{
    return QStringLiteral(R"(  <send retrans="500"><![CDATA[
INVITE sip:[service]@[remote_ip]:[remote_port] SIP/2.0
Via: SIP/2.0/[transport] [local_ip]:[local_port];branch=[branch]
From: "Peer Caller" <sip:5551234567@[local_ip]:[local_port]>;tag=[pid]SIPpTag00[call_number]
To: <sip:[service]@[remote_ip]:[remote_port]>
Call-ID: [call_id]
CSeq: 1 INVITE
Contact: <sip:5551234567@[local_ip]:[local_port]>
Max-Forwards: 70
Content-Type: application/sdp
Content-Length: [len]

v=0
o=peer 1 1 IN IP4 127.0.0.1
s=-
c=IN IP4 127.0.0.1
t=0 0
m=audio [media_port] RTP/AVP 0
a=rtpmap:0 PCMU/8000

]]></send>
  <recv response="100" optional="true"/>
)");
}

// Calls the service; expects 'finalCode'. With 200 it acknowledges, stays 'holdMs' and hangs up.
inline QString placeCall(int finalCode, int holdMs)
{
    const QString invite = peerInvite() + QStringLiteral("  <recv response=\"180\" optional=\"true\"/>\n");
    if (finalCode != 200)
        return QStringLiteral(R"(<?xml version="1.0" encoding="ISO-8859-1" ?>
<scenario name="caller">
%1  <recv response="%2"/>
  <send><![CDATA[
ACK sip:[service]@[remote_ip]:[remote_port] SIP/2.0
[last_Via:]
From: "Peer Caller" <sip:5551234567@[local_ip]:[local_port]>;tag=[pid]SIPpTag00[call_number]
[last_To:]
Call-ID: [call_id]
CSeq: 1 ACK
Max-Forwards: 70
Content-Length: 0

]]></send>
</scenario>
)").arg(invite).arg(finalCode);
    return QStringLiteral(R"(<?xml version="1.0" encoding="ISO-8859-1" ?>
<scenario name="caller">
%1  <recv response="200" rrs="true"/>
  <send><![CDATA[
ACK [next_url] SIP/2.0
Via: SIP/2.0/[transport] [local_ip]:[local_port];branch=[branch]
From: "Peer Caller" <sip:5551234567@[local_ip]:[local_port]>;tag=[pid]SIPpTag00[call_number]
[last_To:]
Call-ID: [call_id]
CSeq: 1 ACK
Max-Forwards: 70
Content-Length: 0

]]></send>
  <pause milliseconds="%2"/>
  <send retrans="500"><![CDATA[
BYE [next_url] SIP/2.0
Via: SIP/2.0/[transport] [local_ip]:[local_port];branch=[branch]
From: "Peer Caller" <sip:5551234567@[local_ip]:[local_port]>;tag=[pid]SIPpTag00[call_number]
[last_To:]
Call-ID: [call_id]
CSeq: 2 BYE
Max-Forwards: 70
Content-Length: 0

]]></send>
  <recv response="200"/>
</scenario>
)").arg(invite).arg(holdMs);
}

// Answers the call through a proxy (the route it recorded goes back, so the caller's
// acknowledgement comes the same way), waits settleMs after the acknowledgement (an answer sent
// again before it arrived is acknowledged again), then asks the caller 'requests' times (OPTIONS
// within the call, each after a random 200 to 900 ms) and hangs up. Every request waits for its
// 200.
inline QString answerThenAsk(int settleMs, int requests)
{
    const QString farEnd = QStringLiteral(R"(Via: SIP/2.0/[transport] [local_ip]:[local_port];branch=[branch]
[routes]
From: [$callee];tag=[pid]SIPpTag01[call_number]
To: [$caller]
Call-ID: [call_id]
Max-Forwards: 70
Content-Length: 0
)");
    QString asks;
    for (int i = 0; i < requests; ++i)
        asks += QStringLiteral(R"(  <pause distribution="uniform" min="200" max="900"/>
  <send retrans="500"><![CDATA[
OPTIONS [next_url] SIP/2.0
%1CSeq: %2 OPTIONS

]]></send>
  <recv response="200"/>
)").arg(farEnd).arg(i + 1);
    return QStringLiteral(R"(<?xml version="1.0" encoding="ISO-8859-1" ?>
<scenario name="asking callee">
  <recv request="INVITE" rrs="true">
    <action>
      <ereg regexp=".*" search_in="hdr" header="From:" check_it="true" assign_to="caller"/>
      <ereg regexp=".*" search_in="hdr" header="To:" check_it="true" assign_to="callee"/>
    </action>
  </recv>
  <send retrans="500"><![CDATA[
SIP/2.0 200 OK
[last_Via:]
[last_Record-Route:]
[last_From:]
[last_To:];tag=[pid]SIPpTag01[call_number]
[last_Call-ID:]
[last_CSeq:]
Contact: <sip:[local_ip]:[local_port];transport=[transport]>
Content-Type: application/sdp
Content-Length: [len]

v=0
o=callee 1 1 IN IP4 127.0.0.1
s=-
c=IN IP4 127.0.0.1
t=0 0
m=audio [media_port] RTP/AVP 0
a=rtpmap:0 PCMU/8000

]]></send>
  <recv request="ACK"/>
  <label id="1"/>
  <recv request="ACK" timeout="%1" ontimeout="2" next="1"/>
  <label id="2"/>
%2  <send retrans="500"><![CDATA[
BYE [next_url] SIP/2.0
%3CSeq: %4 BYE

]]></send>
  <recv response="200"/>
</scenario>
)").arg(settleMs).arg(asks, farEnd).arg(requests + 1);
}

// Calls the service; once it rings, hangs up before an answer (through a proxy, the proxy answers
// the CANCEL itself; the callee ends the INVITE with 487).
inline QString ringThenCancel(int ringMs)
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="ISO-8859-1" ?>
<scenario name="ringing caller">
%1  <recv response="180"/>
  <pause milliseconds="%2"/>
  <send><![CDATA[
CANCEL sip:[service]@[remote_ip]:[remote_port] SIP/2.0
Via: SIP/2.0/[transport] [local_ip]:[local_port];branch=[branch-4]
From: "Peer Caller" <sip:5551234567@[local_ip]:[local_port]>;tag=[pid]SIPpTag00[call_number]
To: <sip:[service]@[remote_ip]:[remote_port]>
Call-ID: [call_id]
CSeq: 1 CANCEL
Max-Forwards: 70
Content-Length: 0

]]></send>
  <recv response="200"/>
  <recv response="487"/>
  <send><![CDATA[
ACK sip:[service]@[remote_ip]:[remote_port] SIP/2.0
Via: SIP/2.0/[transport] [local_ip]:[local_port];branch=[branch-7]
From: "Peer Caller" <sip:5551234567@[local_ip]:[local_port]>;tag=[pid]SIPpTag00[call_number]
[last_To:]
Call-ID: [call_id]
CSeq: 1 ACK
Max-Forwards: 70
Content-Length: 0

]]></send>
</scenario>
)").arg(peerInvite()).arg(ringMs);
}

} // namespace SipScenarios
