/*
 * Sends a filled sample of the catalogued classes through the real writer and reader and compares
 * what comes back. `Probe` takes the place of a reader or writer in a class's own `serialize`, so
 * it meets the fields without a second list of them: once to fill and note them, later only to
 * note those of the copy. `samplesOf` turns the class list into samples that hide their type
 * behind a function pointer. The tests then check that the values survive, that a cut frame is
 * refused and which commands have no class.
 */
#include "app/msg/Catalogue.h"
#include "app/msg/MsgUtil.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>
#include <set>

namespace zq {
namespace {

using Values = std::vector<std::string>;

/// Walks a field list and notes every value. One that fills first gives each field a value of its own.
class Probe {
public:
    static constexpr bool reading = false;

    explicit Probe(bool fills) : fills_(fills) {}

    // The comma fold visits the fields from left to right. Filling and listing therefore note
    // values in the same order, which the comparison of two lists relies on.
    void operator()(auto&&... fields) { (visit(fields), ...); }
    void bareList(auto& items) { visit(items); }
    const WireSettings& settings() const { return settings_; }

    // Visits the header, then the body, and notes `roomID` last, when nothing can overwrite it any
    // more.
    template <class T>
    void message(T& msg) {
        (*this)(msg.m_flag, msg.m_s_mdkey, msg.unused0, msg.unused1, msg.unused2, msg.unused3, msg.unused4,
                msg.unused5);
        // A body's own `roomID` is filled again below, so only the final value counts.
        if (fills_)
            msg.roomID = next();
        msg.serialize(*this);
        note(msg.roomID);
    }

    Values values;

private:
    int next() { return ++serial_; }
    void note(const auto& value) { values.push_back(fmt::to_string(value)); }
    // `type_identity_t` keeps `value` out of deduction, so an `int` expression converts to the
    // field's type. The argument is computed even when the probe does not fill; `next()` then
    // counts on without touching a field.
    template <class T>
    void leaf(T& field, std::type_identity_t<T> value) {
        if (fills_)
            field = value;
        note(field);
    }

    // Chosen for constants that a class writes in place of a field. They are noted but cannot be
    // filled.
    void visit(const int& constant) { note(constant); }
    // The first value is 0x01020301: the bytes differ from one another, so a wrong byte order or
    // width changes the number.
    void visit(int& value) { leaf(value, 0x01020300 + next()); }
    // The top bit is set, so a byte that is wrongly sign-extended comes back different.
    void visit(std::uint8_t& value) { leaf(value, 0x80 | next()); }
    void visit(float& value) { leaf(value, next() + 0.25f); }
    // 0.1 has no exact binary form, so a detour through `float` would alter the noted text.
    void visit(double& value) { leaf(value, next() + 0.1); }
    // The sign takes three bytes in UTF-8, which exposes a length counted in characters.
    void visit(std::string& text) { leaf(text, fmt::format("₹{}", next())); }
    // Lies above 2^40 and does not fit in 32 bits.
    void visit(wire::Long wide) { leaf(wide.value, (std::int64_t{1} << 40) + next()); }
    void visit(wire::NarrowAmount amount) { leaf(amount.value, -next()); }
    // Braces evaluate from left to right, so the pair is n and -(n + 1), for example 5 and -6.
    void visit(wire::NarrowAmounts amounts) { leaf(amounts.values, {next(), -next()}); }
    void visit(wire::CharBuf buffer) { visit(buffer.text); }
    void visit(wire::Binary binary) { visit(binary.bytes); }
    // The holder could contain different classes, so `CardDown` is used throughout. The probe
    // works on a copy and has to store it back. If another class comes back from the wire, a blank
    // `CardDown` is listed and the values differ.
    void visit(AnyRecord& any) {
        CardDown record = any.as<CardDown>() ? *any.as<CardDown>() : CardDown{};
        visit(record);
        any = record;
    }
    template <class T>
    void visit(std::optional<T>& record) {
        // An absent record notes nothing, so one that is lost on the way makes the list shorter.
        if (fills_)
            record.emplace();
        if (record)
            visit(*record);
    }
    template <class T>
    void visit(std::vector<T>& items) {
        // Two items show whether the reader finds the start of the second. Element types with no
        // server name member, such as `int`, count as readable; records whose name is empty stay
        // out, or the frame could not be read back.
        if (fills_ && kReadable<T>)
            items.resize(2);
        note(items.size());
        for (T& item : items)
            visit(item);
    }
    template <class T>
    void visit(T& record) {
        record.serialize(*this);
    }

    /// A record that the server has no name for can be written but never read.
    template <class T>
    static constexpr bool kReadable = !requires {
        requires T::s_server_class_name.empty();
    };

    bool fills_;
    int serial_ = 0;
    WireSettings settings_;
};

/// A filled instance of one class, and the way to list the values of a copy.
struct Sample {
    std::string name;
    Message message;
    Values values;
    // A plain pointer is enough, because the lambdas below capture nothing and know their class
    // from the template.
    Values (*valuesOf)(const Message&);
};

template <MessageClass T>
void addSample(std::vector<Sample>& samples) {
    T msg;
    Probe filler(true);
    filler.message(msg);
    samples.push_back({cmdLabel(T::m_cmd), msg, filler.values, [](const Message& message) {
                           // Copied because the probe visits fields through non-const references.
                           T copy = *message.as<T>();
                           Probe probe(false);
                           probe.message(copy);
                           return probe.values;
                       }});
}

/// A record rides in a message that takes records of any class.
template <RecordClass T>
void addSample(std::vector<Sample>& samples) {
    // Without a name the reader could not choose the class, so such a record gets no sample.
    if constexpr (!T::s_server_class_name.empty()) {
        T record;
        Probe filler(true);
        filler(record);
        samples.push_back({std::string(T::s_server_class_name), GetVipRoomListMsgAck{.roomRecords = {record}},
                           filler.values, [](const Message& message) {
                               T copy = *message.as<GetVipRoomListMsgAck>()->roomRecords.at(0).as<T>();
                               Probe probe(false);
                               probe(copy);
                               return probe.values;
                           }});
    }
}

// The concepts on the two `addSample` overloads decide for each class whether it is sent by itself
// or inside a carrier message.
template <class... Classes>
std::vector<Sample> samplesOf(ClassList<Classes...>) {
    std::vector<Sample> samples;
    (addSample<Classes>(samples), ...);
    return samples;
}

MsgObj written(const Sample& sample) {
    return MsgUtil::serializeMsgObg(sample.message, {}, 0).value();
}

TEST(Catalogue, EveryClassSurvivesARoundTrip) {
    // Reading these rewrites a field; each has a test of its own.
    const std::set<Cmd> asymmetric{Cmd::MSG_GAME_VIP_ROOM_CLOSE, Cmd::MSG_GET_PLAYER_GAME_LOG,
                                   Cmd::MSG_SHOW_APPLY_LIST_ACK};
    for (const Sample& sample : samplesOf(msgStructs{})) {
        const auto copy = MsgUtil::deSerializeMsgObg(written(sample), {});
        ASSERT_TRUE(copy && copy->hasBody()) << sample.name;
        // The exempt commands must still be read successfully; only their values go uncompared.
        if (!asymmetric.contains(copy->cmd())) {
            EXPECT_EQ(sample.valuesOf(*copy), sample.values) << sample.name;
        }
    }
}

TEST(Catalogue, EveryClassIsDroppedWhenCutAtAnyByte) {
    constexpr std::size_t kEndOfCommand = 12;
    const auto quiet = redirectLog([](std::string_view) {});
    for (const Sample& sample : samplesOf(msgStructs{})) {
        if (sample.message.cmd() == Cmd::MSG_GET_PLAYER_GAME_LOG)
            continue; // Its tail is optional.
        const MsgObj whole = written(sample);
        // A frame of 20 bytes is tried at lengths 12 to 19. The full length is left out, since
        // that one is valid.
        for (auto cut = whole.bytes().begin() + kEndOfCommand; cut != whole.bytes().end(); ++cut)
            ASSERT_FALSE(MsgUtil::deSerializeMsgObg(MsgObj({whole.bytes().begin(), cut}), {})) << sample.name;
    }
}

TEST(Catalogue, EveryCommandHasAClassExceptThoseThatCarryNone) {
    std::set<std::string> classless{
#define ZQ_CMD(key, id) #key,
#include "app/msg/Commands.def"
#undef ZQ_CMD
    };
    // Erasing a name that is not in the set, such as a record's class name, does nothing.
    for (const Sample& sample : samplesOf(msgStructs{}))
        classless.erase(sample.name);
    // Works in both directions: a new command without a class fails here, and so does a class
    // added for one of these.
    EXPECT_EQ(classless, (std::set<std::string>{"MSG_BIND_AGENT_MSG_ASK", "MSG_GAME_OTHERLOGIN_ACK",
                                                "MSG_GROUP_SYSTEM_MAINTAIN_START", "MSG_LINK_BROKEN",
                                                "MSG_LOBBY_CLIENT_LINK_RECONNECT", "MSG_PHONE_LOGIN_ACK",
                                                "MSG_PLAYER_OFFLINE", "MSG_SERVER_STATUS_UPDATE"}));
}

} // namespace
} // namespace zq
