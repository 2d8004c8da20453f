#pragma once
// Every record type of the web-service replies, and the two enumerations that travel with them.

#include "service/caccountinfo.h"
#include "service/cactivesession.h"
#include "service/carchive.h"
#include "service/cclientlogininfo.h"
#include "service/ccredentials.h"
#include "service/cfileinfo.h"
#include "service/cfour11.h"
#include "service/cplannedsession.h"
#include "service/cprogressinfo.h"
#include "service/crecordedsession.h"
#include "service/cserver.h"
#include "service/cvoiceparticipant.h"
#include "service/cvoipqueue.h"

// Kinds of account the sharing client reports with its active session.
enum EAccountType { AccountUnknown = 0, AccountGuest = 1, AccountHost = 2, AccountPremiumHost = 3 };

Q_DECLARE_METATYPE(CServerMap)
Q_DECLARE_METATYPE(EAccountType)
