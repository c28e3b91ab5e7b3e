/*
 * Looks up drivers in the order they were added and sends opening and table listing to the first
 * driver that takes a link.
 */
#include "datasource/driver.h"

namespace labrix::datasource {

void DriverRegistry::add(std::unique_ptr<Driver> driver) { drivers_.push_back(std::move(driver)); }

const Driver* DriverRegistry::driverFor(const DatabaseLink& link) const {
    // The first match wins, so the order of add() calls decides between drivers that take the same
    // link.
    for (const auto& driver : drivers_)
        if (driver->takes(link)) return driver.get();
    return nullptr;
}

namespace {

const Driver& requireDriver(const DatabaseLink& link, const DriverRegistry& drivers) {
    const Driver* driver = drivers.driverFor(link);
    // The error names the link's numeric source kind.
    if (driver == nullptr)
        throw DataSourceError("no driver for source kind " + std::to_string(link.sourceKind));
    return *driver;
}

}  // namespace

std::unique_ptr<DataSet> openDataSet(const DatabaseLink& link, const DriverRegistry& drivers) {
    return requireDriver(link, drivers).open(link);
}

std::vector<std::string> listTables(const DatabaseLink& link, const DriverRegistry& drivers) {
    return requireDriver(link, drivers).tableNames(link);
}

}  // namespace labrix::datasource
