#pragma once

#include "app/msg/BaseMsg.h"

#include <memory>

namespace zq {

/// A record whose class the sender chooses, or none. Copies share the record.
class AnyRecord {
public:
    AnyRecord() = default;

    template <RecordClass T>
    AnyRecord(T record) : className_(T::s_server_class_name), record_(std::make_shared<const T>(std::move(record))) {}

    explicit operator bool() const { return record_ != nullptr; }

    /// The server's name for the record's class.
    [[nodiscard]] std::string_view className() const { return className_; }

    /// Null when the record is of another class.
    template <RecordClass T>
    [[nodiscard]] const T* as() const {
        static_assert(!T::s_server_class_name.empty(), "classes are told apart by their names");
        return className_ == T::s_server_class_name ? static_cast<const T*>(record_.get()) : nullptr;
    }

private:
    std::string_view className_;
    std::shared_ptr<const void> record_;
};

/// All of one class, since the wire names the class once for the whole list.
using AnyRecords = std::vector<AnyRecord>;

} // namespace zq
