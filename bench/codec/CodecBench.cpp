// Our codec beside cereal and protobuf, on the same fields, header included. Every contender encodes into a new buffer
// and decodes into a new object.

#include "Messages.pb.h"
#include "app/msg/LinkMsgs.h"
#include "app/msg/MsgUtil.h"
#include "app/msg/TableMsgs.h"
#include "app/msg/WalletMsgs.h"

#include <benchmark/benchmark.h>
#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <array>
#include <istream>
#include <ostream>

namespace zq {
namespace {

// compare also puts this key into the message, so that each contender carries the same header
// text.
constexpr WireSettings kSettings{.headerKey = "0123456789abcdef0123456789abcdef"};

LoginMsgAck loginAnswer() {
    LoginMsgAck ack{.player = GamePlayerVO{.playerID = "5f0c2a9e7b3d4e61a8c47d12e9b06f33",
                                           .account = "919876543210",
                                           .playerName = "Asha Verma",
                                           .machineCode = "c1d2e3f405162738495a6b7c8d9eafb0",
                                           .headImg = 7,
                                           .gold = 1'254'050,
                                           .sex = 1,
                                           .wons = 212,
                                           .loses = 187,
                                           .playerIndex = 482'913,
                                           .player_items = {{5001, 2}, {5002, 1}},
                                           .inviteCode = 654'321,
                                           .userPackge = "com.example.zelqorix",
                                           .userChannel = "organic",
                                           .chargeCount = 3},
                    .result = 1,
                    .noticeTitle = "Welcome back! Play responsibly.",
                    .phoneNumber = "919876543210"};
    // Twenty records of uneven size: `i % 4` is 0 for 0, 4, 8, 12 and 16, so five carry the JSON
    // text and fifteen an empty string.
    for (int i = 0; i < 20; ++i)
        ack.clientParma.push_back({.paraID = 80'000 + i,
                                   .valueInt = i % 2,
                                   .pro_1 = 100 * i,
                                   .isclient = 1,
                                   .valueStr = i % 4 ? "" : R"({"minMoney":100,"maxMoney":50000,"times":3})"});
    return ack;
}

// The small case: a few numbers, two short lists and one string.
PlayerOperationNotifyMsg turnNotice() {
    return {.player_table_pos = 2,
            .chi_card_value = 30,
            .target_card = 0x1d,
            .tingList = {0x31, 0x0a, 0x24, 0x1d},
            .newoperations = {272, 276},
            .handLinkCards = "49-50-51=36-37-38-39=2-18-34=11-12-65"};
}

MsgGoldDetailLogMsgAck ledgerPage() {
    MsgGoldDetailLogMsgAck page{.page = 1, .pSize = 50, .totalCount = 730};
    // Starting at 10 keeps the seconds at two digits, from 10 to 59, so all fifty times have the
    // same length. Amounts alternate in sign: 500, -625, 750.
    for (int i = 0; i < page.pSize; ++i)
        page.goldList.push_back({.createTime = "2024-03-18 21:40:" + std::to_string(10 + i),
                                 .project = i % 3 ? "Teen Patti" : "Rummy",
                                 .opType = 3 + i % 2,
                                 .opGold = (i % 2 ? -1 : 1) * (500 + 125 * i)});
    return page;
}

/// Hands a message's header and field list to another library, which `Self::field` speaks to.
template <class Self>
struct Adapter {
    // Stays false even when cereal decodes, as both directions go through the same field calls.
    static constexpr bool reading = false;

    // The fold runs from left to right, so fields reach the library in the order the message lists
    // them. The cast picks the overloads of the derived class.
    void operator()(auto&&... fields) { (static_cast<Self*>(this)->field(fields), ...); }
    void bareList(auto& items) { (*this)(items); }
    static const WireSettings& settings() { return kSettings; }

    template <class T>
    void header(T& msg) {
        // A local copy, because field needs something it can write to. On decoding, the command is
        // read into it and dropped.
        auto cmd = static_cast<int>(T::m_cmd);
        (*this)(msg.m_flag, cmd, msg.m_s_mdkey, msg.unused0, msg.unused1, msg.unused2, msg.unused3, msg.unused4,
                msg.unused5, msg.roomID);
    }
};

// Picks out the types whose own serialize must be walked field by field, rather than handed to the
// library whole.
template <class T>
concept HasFields = RecordClass<T> || std::same_as<T, PlayerItem>;

template <class Archive>
struct CerealIo : Adapter<CerealIo<Archive>> {
    // Its type sets the direction: the same call writes with an output archive and reads with an
    // input one.
    Archive archive;

    void field(auto& value) { archive(value); }
    void field(wire::NarrowAmount amount) { archive(amount.value); }
    void field(wire::CharBuf buffer) { archive(buffer.text); }
    // Only a length is carried and no elements, so the list has to be empty.
    void field(AnyRecords& empty) { length(empty); }
    template <HasFields T>
    void field(std::optional<T>& record) {
        // The flag goes first. Encoding writes whether there is a record; decoding overwrites the
        // flag and creates the record if needed. A false flag does not clear an existing record,
        // so decode into a new object.
        bool present = record.has_value();
        archive(present);
        if (present)
            (record ? *record : record.emplace()).serialize(*this);
    }
    template <HasFields T>
    void field(std::vector<T>& records) {
        // Must come before the loop: when decoding it resizes the list, and the loop then fills
        // the new elements.
        length(records);
        for (T& record : records)
            record.serialize(*this);
    }
    void length(auto& items) {
        // When encoding, the size comes back unchanged and the resize does nothing; when decoding,
        // the archive replaces it with the stored one.
        cereal::size_type size = items.size();
        archive(cereal::make_size_tag(size));
        items.resize(size);
    }
};

/// A reused stream over plain memory, so that cereal does not pay for building a string stream each time.
class CerealCodec : std::streambuf {
public:
    std::string encode(auto& msg) {
        // Starts again at the front of the scratch buffer. A message must encode to at most 8192
        // bytes: the buffer does not grow, and cereal throws on a short write.
        setp(scratch_.data(), scratch_.data() + scratch_.size());
        run<cereal::PortableBinaryOutputArchive>(msg);
        // Copies out just the written part, which gives each run its own new buffer and frees the
        // scratch for the next.
        return {pbase(), pptr()};
    }
    void decode(std::string& bytes, auto& msg) {
        // Reads straight from the caller's bytes without a copy, so they must stay alive during
        // the call.
        setg(bytes.data(), bytes.data(), bytes.data() + bytes.size());
        run<cereal::PortableBinaryInputArchive>(msg);
    }

private:
    template <class Archive>
    void run(auto& msg) {
        // A new archive for each message, because cereal's portable format writes or reads its
        // byte-order mark on construction. The buffer must therefore be set up before this.
        CerealIo<Archive> io{.archive = Archive(stream_)};
        io.header(msg);
        msg.serialize(io);
    }

    std::array<char, 8192> scratch_{};
    // Reads and writes through this very object, so a codec cannot be copied; compare shares it by
    // pointer.
    std::iostream stream_{this};
};

/// Copies a field list into the protobuf message of the same shape. Not timed.
class ProtoFiller : public Adapter<ProtoFiller> {
public:
    // The target is borrowed and must outlive the filler.
    explicit ProtoFiller(google::protobuf::Message* target) : target_(target), access_(target->GetReflection()) {}

    // Uses up one field of the parent and returns a filler that starts at the first field of the
    // nested message.
    ProtoFiller child() { return ProtoFiller(access_->MutableMessage(target_, next())); }

    void field(int value) { access_->SetInt32(target_, next(), value); }
    void field(float value) { access_->SetFloat(target_, next(), value); }
    void field(const std::string& text) { access_->SetString(target_, next(), text); }
    void field(const Bytes& bytes) { field(std::string(bytes.begin(), bytes.end())); }
    void field(wire::NarrowAmount amount) { field(static_cast<int>(amount.value)); }
    void field(wire::CharBuf buffer) { field(buffer.text); }
    // Adds nothing but still steps past the field, or all later values would land one place too
    // early.
    void field(AnyRecords&) { next(); }
    void field(const std::vector<int>& values) {
        // The field is looked up once, before the loop, so that an empty list takes its place too.
        for (const auto* list = next(); const int value : values)
            access_->AddInt32(target_, list, value);
    }
    template <HasFields T>
    void field(std::optional<T>& record) {
        auto filler = child();
        // An absent record throws here, so the samples must fill in each optional record they
        // have.
        record.value().serialize(filler);
    }
    template <HasFields T>
    void field(std::vector<T>& records) {
        for (const auto* list = next(); T & record : records) {
            ProtoFiller filler(access_->AddMessage(target_, list));
            record.serialize(filler);
        }
    }

private:
    // Goes by order of declaration, not by field number. The protobuf message must therefore
    // declare its fields in the order in which the field list visits them.
    const google::protobuf::FieldDescriptor* next() { return target_->GetDescriptor()->field(index_++); }

    google::protobuf::Message* target_;
    const google::protobuf::Reflection* access_;
    int index_ = 0;
};

/// `work` returns whether it succeeded.
void measure(const std::string& name, auto work) {
    // Only registers the work, to be run later, so the closure must own or share all that it uses.
    // It is mutable because the cereal cases change what they hold.
    benchmark::RegisterBenchmark(name.c_str(), [work](benchmark::State& state) mutable {
        for (auto _ : state) {
            // A failed run ends the case with an error instead of giving a time for work that was
            // not done.
            if (!work()) {
                state.SkipWithError("failed");
                break;
            }
        }
    });
}

bool kept(const auto& result, bool succeeded = true) {
    // Without this the compiler could drop work whose result nobody reads.
    benchmark::DoNotOptimize(result);
    return succeeded;
}

template <class Proto, class T>
void compare(const std::string& name, T msg) {
    msg.m_s_mdkey = kSettings.headerKey;
    Proto proto;
    ProtoFiller filler(&proto);
    // The header fills the first field as a nested message; the body then goes on from the second.
    filler.child().header(msg);
    msg.serialize(filler);
    // Shared because the benchmark closures must be copyable and the codec is not.
    const auto cereal = std::make_shared<CerealCodec>();

    measure("encode " + name + "/zelqorix", [msg] {
        const auto frame = MsgUtil::serializeMsgObg(msg, kSettings, 0);
        return kept(frame, frame.has_value());
    });
    measure("encode " + name + "/cereal", [msg, cereal]() mutable { return kept(cereal->encode(msg)); });
    measure("encode " + name + "/protobuf", [proto] { return kept(proto.SerializeAsString()); });

    // Encoded once at registration, so that only decoding is timed; value() throws if that
    // encoding failed.
    measure("decode " + name + "/zelqorix", [frame = MsgUtil::serializeMsgObg(msg, kSettings, 0).value()] {
        const auto copy = MsgUtil::deSerializeMsgObg(frame, kSettings);
        // A result without a body counts as a failure too, so a decoder that stopped after the
        // header would not pass as fast.
        return kept(copy, copy && copy->hasBody());
    });
    measure("decode " + name + "/cereal", [cereal, bytes = cereal->encode(msg)]() mutable {
        T copy;
        cereal->decode(bytes, copy);
        return kept(copy);
    });
    measure("decode " + name + "/protobuf", [bytes = proto.SerializeAsString()] {
        Proto copy;
        return kept(copy, copy.ParseFromString(bytes));
    });
}

// The lambda is called during static initialisation, which registers the cases before main runs;
// the value itself has no use.
[[maybe_unused]] const bool registered = [] {
    compare<pb::LoginMsgAck>("login answer", loginAnswer());
    compare<pb::PlayerOperationNotifyMsg>("turn notice", turnNotice());
    compare<pb::MsgGoldDetailLogMsgAck>("ledger page", ledgerPage());
    return true;
}();

} // namespace
} // namespace zq
