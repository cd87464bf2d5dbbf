#include "framework/core/Service.h"

#include <algorithm>
#include <vector>

namespace QX {

namespace {

std::vector<ServiceList::ReleaseFunc>& Entries() {
    static auto& entries = *new std::vector<ServiceList::ReleaseFunc>();
    return entries;
}

}  // namespace

void ServiceList::Add(ReleaseFunc release) {
    Remove(release);
    Entries().push_back(release);
}

void ServiceList::Remove(ReleaseFunc release) {
    auto& entries = Entries();
    entries.erase(std::remove(entries.begin(), entries.end(), release), entries.end());
}

void ReleaseAllServices() {
    auto& entries = Entries();
    while (!entries.empty()) {
        // Taken off before it runs, so the loop ends even if a release does
        // not find its own entry.
        const ServiceList::ReleaseFunc release = entries.back();
        entries.pop_back();
        release();
    }
}

}  // namespace QX
