#include "app/network/TablePath.h"

#include "engine/core/Json.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(TablePath, LeadsToTheFirstMatchDepthFirst) {
    const Json table = Json::parse(R"({"a": {"b": {"id": 7}, "c": 8}, "id": 7, "z": 9})");
    EXPECT_EQ(getTablePathByValue(table, 7), "a.b.id");
    EXPECT_EQ(getTablePathByValue(table, 9), "z");
    EXPECT_EQ(getTablePathByValue(table, 1), std::nullopt);
    EXPECT_EQ(getTablePathByKey(table, "id"), "a.b.id");
    EXPECT_EQ(getTablePathByKey(table, "b"), "a.b");
    EXPECT_EQ(getTablePathByKey(table, ""), std::nullopt);
}

} // namespace
} // namespace zq
