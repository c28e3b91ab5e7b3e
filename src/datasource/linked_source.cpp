/*
 * Keeps the one data set a label window has open. It also reports a missing source to the user
 * through the message port.
 */
#include "datasource/linked_source.h"

#include "datasource/source_messages.h"

namespace labrix::datasource {

bool LinkedSource::openLink(const DatabaseLink& link) {
    close();
    if (link.databaseName.empty()) return false;
    try {
        dataSet_ = openDataSet(link, drivers_);
    } catch (const std::exception&) {
        // Any `std::exception` from opening leaves the source closed instead of propagating.
        dataSet_.reset();
    }
    return isOpen();
}

void LinkedSource::open(const DatabaseLink& link) {
    // The new data set is opened before the old one is closed, so a throw here leaves the current
    // data set untouched.
    auto opened = openDataSet(link, drivers_);
    close();
    dataSet_ = std::move(opened);
}

void LinkedSource::close() {
    if (dataSet_) dataSet_->close();
    dataSet_.reset();
}

bool requireOpenSource(const LinkedSource& source, base::MessagePort& messages) {
    if (source.isOpen()) return true;
    messages.show(base::MessageKind::Error, kNoSourceDefined, base::Buttons::Ok);
    return false;
}

bool reportSourceAfterLoad(const DatabaseLink& link, const LinkedSource& source,
                           base::MessagePort& messages) {
    if (source.isOpen()) return true;
    // A label that names no database lacks a source by design, so nothing is shown.
    if (!link.databaseName.empty())
        messages.show(base::MessageKind::Information, kLoadedWithoutSource, base::Buttons::Ok);
    return false;
}

}  // namespace labrix::datasource
