#include "platform/control/CBasicEvent.h"

namespace {

int findTaxpayerId(CppSQLite3DB& db, const CString& sin, CString* name) {
    CppSQLite3Statement stmt = db.compileStatement("select id, name from tb_taxpayers where sin=? order by id");
    stmt.bind(1, sin);
    CppSQLite3Query q = stmt.execQuery();
    if (q.eof()) return 0;
    if (name) *name = q.getTextField(1);
    return q.getIntField(0);
}

const char* filingEventLabel(int eventId) {
    switch (eventId) {
    case CBasicEvent::kReturnAccepted: return "Return accepted";
    case CBasicEvent::kReturnRefused: return "Return refused";
    case CBasicEvent::kReturnNotSent: return "Return not sent";
    default: return "Return sent";
    }
}

}  // namespace

std::vector<CBasicEvent> CBasicEvent::findByEventID(CppSQLite3DB& db, int eventId) {
    CppSQLite3Statement stmt =
        db.compileStatement("select id, uid, eventid, msg, event_time from tb_history where eventid=? order by id");
    stmt.bind(1, eventId);
    std::vector<CBasicEvent> events;
    for (CppSQLite3Query q = stmt.execQuery(); !q.eof(); q.nextRow()) {
        CBasicEvent e;
        e.m_id = q.getIntField(0);
        e.m_uid = q.getIntField(1);
        e.m_eventId = q.getIntField(2);
        e.m_msg = q.getTextField(3);
        e.m_eventTime = q.getTextField(4);
        events.push_back(std::move(e));
    }
    return events;
}

int CBasicEvent::saveUniqueEvent(CppSQLite3DB& db, int uid, int eventId, const CString& msg, bool matchUser,
                                 bool matchEvent, bool stampTime) {
    if (matchUser || matchEvent) {
        CppSQLite3Statement find = db.compileStatement(
            "select id from tb_history where (?1=0 or uid=?2) and (?3=0 or eventid=?4) order by id limit 1");
        find.bind(1, matchUser ? 1 : 0);
        find.bind(2, uid);
        find.bind(3, matchEvent ? 1 : 0);
        find.bind(4, eventId);
        CppSQLite3Query q = find.execQuery();
        if (!q.eof()) return q.getIntField(0);
    }
    CppSQLite3Statement insert = db.compileStatement(
        stampTime ? "insert into tb_history (uid, eventid, msg, event_time) values (?,?,?,datetime('now','localtime'))"
                  : "insert into tb_history (uid, eventid, msg) values (?,?,?)");
    insert.bind(1, uid);
    insert.bind(2, eventId);
    insert.bind(3, msg);
    insert.execDML();
    return static_cast<int>(db.lastRowId());
}

int CBasicEvent::findUserIDAndUpdateUser(CppSQLite3DB& db, const CString& sin, const CString& name,
                                         const CString& phone, const CString& email) {
    if (const int id = findTaxpayerId(db, sin, nullptr); id > 0) {
        CppSQLite3Statement update = db.compileStatement(
            "update tb_taxpayers set name=?, phone=case when ?2='' then phone else ?2 end,"
            " email=case when ?3='' then email else ?3 end where id=?4");
        update.bind(1, name);
        update.bind(2, phone);
        update.bind(3, email);
        update.bind(4, id);
        update.execDML();
        return id;
    }
    CppSQLite3Statement insert =
        db.compileStatement("insert into tb_taxpayers (name, sin, phone, email) values (?,?,?,?)");
    insert.bind(1, name);
    insert.bind(2, sin);
    insert.bind(3, phone);
    insert.bind(4, email);
    insert.execDML();
    return static_cast<int>(db.lastRowId());
}

int CBasicEvent::findFilingStatusFromUserID(CppSQLite3DB& db, const CString& sin, CString& name, CString& status) {
    CString foundName;
    const int uid = findTaxpayerId(db, sin, &foundName);
    if (uid == 0) return 0;
    name = foundName;
    CppSQLite3Statement stmt = db.compileStatement(
        "select eventid, msg, event_time from tb_history where uid=? and eventid in (?,?,?,?) order by id desc");
    stmt.bind(1, uid);
    stmt.bind(2, kReturnSent);
    stmt.bind(3, kReturnAccepted);
    stmt.bind(4, kReturnRefused);
    stmt.bind(5, kReturnNotSent);
    CString lines;
    int count = 0;
    for (CppSQLite3Query q = stmt.execQuery(); !q.eof(); q.nextRow()) {
        if (count++ > 0) lines += "\r\n";
        const CString when = q.getTextField(2);
        const CString msg = q.getTextField(1);
        if (!when.IsEmpty()) lines += when + " ";
        lines += filingEventLabel(q.getIntField(0));
        if (!msg.IsEmpty()) lines += ": " + msg;
    }
    status = lines;
    return count;
}
