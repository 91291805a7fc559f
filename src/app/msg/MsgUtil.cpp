/*
 * Turns messages into frames and back by looking up the command in msg_map and letting the class
 * found there encode or decode. Both public ways of writing end in write, and failures are logged
 * and returned as an empty optional.
 */
#include "app/msg/MsgUtil.h"

#include "app/msg/msg_map.h"
#include "engine/core/Log.h"

namespace zq {

std::optional<MsgObj> MsgUtil::serializeMsgObg(const Message& message, const WireSettings& settings,
                                               std::int64_t nowSeconds) {
    // Without a body, header() returns a bare BaseMsg, which is not an object of the command's
    // class and must not reach encode.
    if (message.hasBody())
        return write(message.cmd(), message.header(), settings, nowSeconds);
    logError("{} has no body to write", cmdLabel(message.cmd()));
    return std::nullopt;
}

std::optional<MsgObj> MsgUtil::write(Cmd cmd, const BaseMsg& message, const WireSettings& settings,
                                     std::int64_t nowSeconds) {
    std::optional<MsgObj> frame(std::in_place, MSG_WRITE_MODE);
    const MsgClass* type = msg_map::getMsgByCmd(cmd);
    if (type && type->encode(message, settings, *frame)) {
        frame->fix_size();
        // Seconds become milliseconds: 1700 is stamped as 1700000.
        frame->fix_md5(nowSeconds * 1000);
    } else {
        logError("{} cannot be written", cmdLabel(cmd));
        // Drops whatever encode had already written, so no caller receives half a frame.
        frame.reset();
    }
    return frame;
}

std::optional<Message> MsgUtil::deSerializeMsgObg(const MsgObj& frame, const WireSettings& settings) {
    const Cmd cmd{frame.getCmd()};
    const MsgClass* type = msg_map::getMsgByCmd(cmd, settings.constantName);
    // An unregistered command is no error: it comes back without a body, while a malformed frame
    // gives nothing.
    if (!type)
        return Message(cmd);
    auto message = type->decode(frame.bytes(), settings);
    if (!message)
        logError("dropped a malformed {} of {} bytes", cmdLabel(cmd), frame.bytes().size());
    return message;
}

} // namespace zq
