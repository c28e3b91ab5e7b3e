#pragma once

#include <memory>

#include "base/message_port.h"
#include "datasource/data_set.h"
#include "datasource/database_link.h"
#include "datasource/driver.h"

namespace labrix::datasource {

// The current data set of one label window: what its link opened, if anything.
class LinkedSource {
public:
    explicit LinkedSource(const DriverRegistry& drivers) : drivers_(drivers) {}

    // Opening a stored link (while a label is loaded): closes what is open and, when the link
    // names a database, opens it. Every failure is swallowed and leaves the source closed.
    // Returns isOpen().
    bool openLink(const DatabaseLink& link);

    // Opens the link in place of the current data set. When it fails the current data set
    // stays as it was and DataSourceError is thrown.
    void open(const DatabaseLink& link);

    void close();
    bool isOpen() const { return dataSet_ != nullptr && dataSet_->isOpen(); }
    // The open data set, or null.
    DataSet* dataSet() const { return isOpen() ? dataSet_.get() : nullptr; }
    const DriverRegistry& drivers() const { return drivers_; }

private:
    const DriverRegistry& drivers_;
    std::unique_ptr<DataSet> dataSet_;
};

// "Sätze wählen" and the database prints need an open source: without one the error
// "Es wurde noch keine Datenbank definiert!" is shown. Returns whether the source is open.
bool requireOpenSource(const LinkedSource& source, base::MessagePort& messages);

// After a label was loaded: a label that names a database whose source did not open is
// reported ("Fehler der Datenbank! ..."). Returns whether the source is open.
bool reportSourceAfterLoad(const DatabaseLink& link, const LinkedSource& source,
                           base::MessagePort& messages);

}  // namespace labrix::datasource
