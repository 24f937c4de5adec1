#pragma once
// Groups the statements of one change to the database: unless Release is
// reached, the destructor rolls back to the savepoint, so a statement that
// fails half-way leaves the rows as they were. Savepoints nest, so a step
// may run inside a larger one.

#include <string>

#include "platform/control/CppSQLite3.h"

class DatabaseSavepoint {
public:
    DatabaseSavepoint(CppSQLite3DB& db, const char* name) : m_db(db), m_name(name) {
        m_db.execDML(("savepoint " + m_name).c_str());
    }
    ~DatabaseSavepoint() {
        if (m_released) return;
        try {
            m_db.execDML(("rollback to " + m_name).c_str());
            m_db.execDML(("release " + m_name).c_str());
        } catch (const CppSQLite3Exception&) {
            // the connection refuses even the rollback: nothing more to do here
        }
    }
    DatabaseSavepoint(const DatabaseSavepoint&) = delete;
    DatabaseSavepoint& operator=(const DatabaseSavepoint&) = delete;

    // Keeps the changes (throws when the database refuses).
    void Release() {
        m_db.execDML(("release " + m_name).c_str());
        m_released = true;
    }

private:
    CppSQLite3DB& m_db;
    std::string m_name;
    bool m_released = false;
};
