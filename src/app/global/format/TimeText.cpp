#include "app/global/format/TimeText.h"

#include "app/global/format/Strings.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <utility>

namespace zq {

std::int64_t getTimeStampByString(std::string_view text) {
    std::tm time{.tm_isdst = -1};
    const std::pair<const char*, int*> parts[] = {{"year", &time.tm_year},  {"month", &time.tm_mon},
                                                  {"day", &time.tm_mday},   {"hour", &time.tm_hour},
                                                  {"minute", &time.tm_min}, {"second", &time.tm_sec}};
    const char* next = text.data();
    const char* const end = next + text.size();
    for (const auto& [name, value] : parts) {
        const auto read = std::from_chars(std::find_if(next, end, is_number), end, *value);
        if (read.ec != std::errc()) {
            logInfo("{} == 0", name);
            return 0;
        }
        next = read.ptr;
    }
    time.tm_year -= 1900;
    time.tm_mon -= 1;
    return std::mktime(&time);
}

std::string getTimesecToHour(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string getTimesecToDay(std::int64_t seconds) {
    return getTimesecToHour(seconds % 86'400);
}

} // namespace zq
