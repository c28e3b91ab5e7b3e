/*
 * Owns one ODBC handle together with its type and frees it on destruction. A moved-from handle
 * holds null, so each handle is freed once. `newOdbcEnvironment` makes an environment set to ODBC
 * 3. `checkOdbc` turns a failed call into a `DataSourceError` that carries the action and every
 * diagnostic record of the handle.
 */
#include "datasource/odbc/odbc_handle.h"

#include <sqlext.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "datasource/data_set.h"
#include "datasource/odbc/odbc_wide_text.h"

namespace labrix::datasource {

OdbcHandle::OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
    if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle_))) {
        handle_ = SQL_NULL_HANDLE;
        throw DataSourceError("ODBC handle could not be allocated");
    }
}

OdbcHandle::~OdbcHandle() { release(); }

OdbcHandle::OdbcHandle(OdbcHandle&& other) noexcept
    : type_(other.type_), handle_(std::exchange(other.handle_, nullptr)) {}

OdbcHandle& OdbcHandle::operator=(OdbcHandle&& other) noexcept {
    if (this != &other) {
        // The handle held so far is freed before the other's is taken over.
        release();
        type_ = other.type_;
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

void OdbcHandle::release() noexcept {
    if (handle_ != SQL_NULL_HANDLE) SQLFreeHandle(type_, handle_);
    handle_ = SQL_NULL_HANDLE;
}

OdbcHandle newOdbcEnvironment() {
    OdbcHandle environment(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    // The ODBC version must be set on an environment before connection handles are allocated from
    // it.
    checkOdbc(SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION,
                            reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
              environment, "choosing ODBC 3");
    return environment;
}

void checkOdbc(SQLRETURN result, const OdbcHandle& handle, std::string_view action) {
    if (SQL_SUCCEEDED(result)) return;
    std::string text(action);
    std::array<SQLWCHAR, 6> state{};
    std::array<SQLWCHAR, 1024> message{};
    SQLINTEGER nativeError = 0;
    SQLSMALLINT length = 0;
    // Diagnostic records are numbered from 1, and the loop ends at the first one that cannot be
    // read.
    for (SQLSMALLINT record = 1; SQL_SUCCEEDED(
             SQLGetDiagRecW(handle.type(), handle.get(), record, state.data(), &nativeError,
                            message.data(), static_cast<SQLSMALLINT>(message.size()), &length));
         ++record) {
        const auto shown =
            std::min<std::size_t>(static_cast<std::size_t>(length), message.size() - 1);
        // The state is five characters, giving text such as "connecting: [08001] " followed by the
        // driver's message, once per record.
        text += ": [" + fromOdbcText(state.data(), 5) + "] " + fromOdbcText(message.data(), shown);
    }
    throw DataSourceError(text);
}

}  // namespace labrix::datasource
