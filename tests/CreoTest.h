// What the tests of the adapter and of the plug-in share.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CreoSession.h"
#include "Morvane/Objects.h"

using Texts = std::vector<std::string>;

inline std::string Repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

namespace creo {
inline void PrintTo(const Resources& alive, std::ostream* out) {
    *out << alive.arrays << " arrays, " << alive.selections << " selections, " << alive.elementPaths
         << " element paths, " << alive.tessellations << " tessellations";
}
}  // namespace creo

// Every test also checks that the TOOLKIT was not misused, and got back all that it handed out.
class CreoTest : public testing::Test {
protected:
    ~CreoTest() override {
        EXPECT_EQ(creo.misuses, Texts{});
        EXPECT_EQ(creo.Alive(), leftAlive);
    }

    // The calls that the action makes, as far as their names begin with the prefix.
    Texts CallsOf(const std::function<void()>& action, std::string_view prefix = {}) {
        recorded.clear();
        creo.record = &recorded;
        action();
        creo.record = nullptr;
        std::erase_if(recorded, [&](const std::string& call) { return !call.starts_with(prefix); });
        return recorded;
    }

    // From now on these calls fail, and no others.
    void Fail(const std::set<std::string_view>& calls) {
        creo.fails = [calls](std::string_view call) { return calls.contains(call); };
    }

    creo::Session creo;
    creo::Resources leftAlive;
    Texts recorded;
};

namespace tq::Morvane {

template <class T>
std::vector<const T*> Items(CADObjCollection<T>* collection) {
    std::vector<const T*> items;
    for (collection->First(); !collection->IsDone(); collection->Next()) {
        items.push_back(collection->CurrentItem());
    }
    return items;
}

template <class T>
const T& Item(CADObjCollection<T>* collection, std::size_t index = 0) {
    return *Items(collection).at(index);
}

// "id name" of every item.
template <class T>
Texts Labels(CADObjCollection<T>* collection) {
    Texts labels;
    for (const T* item : Items(collection)) {
        EXPECT_EQ(item->GetUniqueId().toStdString(), item->GetId().toStdString());
        labels.push_back(item->GetId().toStdString() + ' ' + item->GetName().toStdString());
    }
    return labels;
}

inline void PrintTo(const Point3d& point, std::ostream* out) {
    *out << '(' << point.x << ' ' << point.y << ' ' << point.z << ')';
}

inline testing::AssertionResult IsNear(const Point3d& actual, const Point3d& expected) {
    constexpr double kRounding = 1e-14;
    if (std::abs(actual.x - expected.x) < kRounding &&
        std::abs(actual.y - expected.y) < kRounding &&
        std::abs(actual.z - expected.z) < kRounding) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is " << testing::PrintToString(actual);
}

}  // namespace tq::Morvane
