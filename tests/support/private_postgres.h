#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/command_output.h"

namespace labrix::testing {

// A PostgreSQL server of the test's own (private_postgres.sh beside this file), on loopback in
// a temporary directory, reached through unixODBC with private odbcinst.ini and odbc.ini files.
// The driver manager reads its ini files once per process: start() must come before the
// process's first ODBC call, and only once.
class PrivatePostgres {
public:
    // Starts the server and defines the data source `dataSource` for it in odbc.ini, after the
    // drivers registered on the machine and `moreDrivers` (odbcinst.ini sections) and followed
    // by `moreDataSources` (odbc.ini sections). Empty on success, else the reason.
    std::string start(const std::string& dataSource, const std::string& moreDrivers,
                      const std::string& moreDataSources) {
        const char* fixtures = std::getenv("LABRIX_FIXTURES");
        if (fixtures == nullptr) return "LABRIX_FIXTURES is not set";
        script_ = std::filesystem::path(fixtures).parent_path() / "support" / "private_postgres.sh";
        std::string pattern =
            (std::filesystem::temp_directory_path() / "labrix-postgres-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return "no temporary directory";
        dir_ = pattern;
        auto port =
            commandOutput(shellQuote(script_.string()) + " start " + shellQuote(dir_->string()));
        if (!port) return "the server did not start; see " + dir_->string();
        running_ = true;
        port->erase(port->find_last_not_of('\n') + 1);

        const std::filesystem::path ini = *dir_ / "odbc";
        std::filesystem::create_directories(ini);
        std::filesystem::copy_file("/etc/odbcinst.ini", ini / "odbcinst.ini");
        std::ofstream(ini / "odbcinst.ini", std::ios::app) << "\n" << moreDrivers;
        std::ofstream(ini / "odbc.ini")
            << "[" << dataSource << "]\n"
            << "Driver=PostgreSQL Unicode\nServername=127.0.0.1\nPort=" << *port
            << "\nDatabase=postgres\nUsername=postgres\nSSLmode=disable\n"
            << "UseDeclareFetch=1\nFetch=100\n\n"
            << moreDataSources;
        ::setenv("ODBCSYSINI", ini.c_str(), 1);
        ::setenv("ODBCINI", (ini / "odbc.ini").c_str(), 1);
        return {};
    }

    // Runs SQL in the server's database "postgres" as its superuser; false when it fails.
    bool runSql(const std::string& sql) const {
        return running_ &&
               commandOutput("printf '%s' " + shellQuote(sql) + " | " +
                             shellQuote(script_.string()) + " sql " + shellQuote(dir_->string()))
                   .has_value();
    }

    // Stops the server started here and removes its directory.
    void stop() {
        if (running_)
            commandOutput(shellQuote(script_.string()) + " stop " + shellQuote(dir_->string()));
        running_ = false;
        if (dir_) std::filesystem::remove_all(*dir_);
        dir_.reset();
    }

private:
    std::filesystem::path script_;
    std::optional<std::filesystem::path> dir_;
    bool running_ = false;
};

}  // namespace labrix::testing
