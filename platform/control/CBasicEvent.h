#pragma once
// The event store: taxpayers (tb_taxpayers) and what happened to their
// returns (tb_history). Every operation throws CppSQLite3Exception on a
// database failure; callers catch.

#include <vector>

#include "platform/control/CppSQLite3.h"
#include "platform/mfc/CString.h"

class CBasicEvent {
public:
    int m_id = 0;
    int m_uid = 0;  // tb_taxpayers row id, 0 for the program itself
    int m_eventId = 0;
    CString m_msg;
    CString m_eventTime;  // "YYYY-MM-DD HH:MM:SS" local time, empty when not stamped

    // Every event of that id, oldest first.
    static std::vector<CBasicEvent> findByEventID(CppSQLite3DB& db, int eventId);

    // Records an event and answers its row id. An earlier row counts as the
    // same event when it has the same user id (matchUser) and the same event
    // id (matchEvent); when one exists nothing is written and its id is
    // answered, so the first occurrence is kept. With neither match option
    // every call adds a row. stampTime puts the local time into event_time.
    static int saveUniqueEvent(CppSQLite3DB& db, int uid, int eventId, const CString& msg, bool matchUser,
                               bool matchEvent, bool stampTime);

    // The taxpayer row of a social insurance number, created when missing;
    // the name, and the phone and e-mail when given, are brought up to date.
    static int findUserIDAndUpdateUser(CppSQLite3DB& db, const CString& sin, const CString& name,
                                       const CString& phone, const CString& email);

    // The filing history of a social insurance number: the taxpayer's name,
    // and one status line per filing event (1018 sent, 1019 accepted, 1020
    // refused, 1021 not sent), newest first. Answers the number of filing events; 0 leaves name and status
    // untouched when the number is unknown.
    static int findFilingStatusFromUserID(CppSQLite3DB& db, const CString& sin, CString& name, CString& status);

    static constexpr int kFirstStart = 1001;
    static constexpr int kReturnSent = 1018;
    static constexpr int kReturnAccepted = 1019;
    static constexpr int kReturnRefused = 1020;
    static constexpr int kReturnNotSent = 1021;
};
