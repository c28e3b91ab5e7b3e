/*
 * Checks processSettingsStore: a factory that returns null throws invalid_argument, and eight
 * threads asking at once all receive the same store while the factory runs exactly once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "app/memory_settings_backend.h"
#include "app/process_settings_store.h"

namespace labrix::app {
namespace {

// The store is process-wide, so this is the only test that creates it.
TEST(ProcessSettingsStore, ThreadsAskingAtOnceGetOneStore) {
    // The null factory is refused without creating a store, so the factory below is still the one
    // that makes it.
    EXPECT_THROW(processSettingsStore([] { return nullptr; }), std::invalid_argument);

    std::atomic<int> backendsMade = 0;
    const SettingsBackendFactory factory = [&] {
        ++backendsMade;
        return std::make_unique<MemorySettingsBackend>();
    };
    std::vector<TFormPosReg*> stores(8);
    std::vector<std::thread> threads;
    for (TFormPosReg*& store : stores) {
        // Each thread writes only its own element of stores, so the vector needs no lock.
        threads.emplace_back([&] { store = &processSettingsStore(factory); });
    }
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(backendsMade, 1);
    for (TFormPosReg* store : stores) EXPECT_EQ(store, stores.front());
}

}  // namespace
}  // namespace labrix::app
