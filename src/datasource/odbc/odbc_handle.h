#pragma once

#include <sql.h>

#include <string_view>

namespace labrix::datasource {

// One ODBC handle (environment, connection or statement), freed with its owner.
class OdbcHandle {
public:
    // Allocates a handle of the type below its parent; throws DataSourceError when it cannot.
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent);
    ~OdbcHandle();
    OdbcHandle(OdbcHandle&& other) noexcept;
    OdbcHandle& operator=(OdbcHandle&& other) noexcept;
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    SQLHANDLE get() const { return handle_; }
    SQLSMALLINT type() const { return type_; }

private:
    void release() noexcept;

    SQLSMALLINT type_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

// An environment handle for ODBC 3 behaviour; throws DataSourceError when it cannot be made.
OdbcHandle newOdbcEnvironment();

// Throws DataSourceError naming the action and the handle's diagnostics unless result is a
// success (with or without information).
void checkOdbc(SQLRETURN result, const OdbcHandle& handle, std::string_view action);

}  // namespace labrix::datasource
